#!/bin/sh
# Checks the game's Debian package (beside it its source package and its debug symbols' package):
# its control fields, dependencies that cover what the game loads at run time, the exact file list
# with executable programs, and that apt could install it here.
# usage: check-deb.sh <directory holding the packages> <expected file list> <version>
set -eu
dir=$1 expected=$2 version=$3
fail() { echo "FAIL: $*" >&2; exit 1; }
deb=$dir/vekso15_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $(basename "$deb") in $dir: $(ls "$dir")"
[ -f "$dir/vekso15_$version.dsc" ] || fail "no source package vekso15_$version.dsc in $dir"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = vekso15 ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', the project is $version"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is '$(field Architecture)'"
field Maintainer | grep -Eq '^[^<]+ <[^@> ]+@[^> ]+>$' || fail "Maintainer '$(field Maintainer)' is not 'Name <address>'"
[ -n "$(field Description | head -n 1)" ] || fail "no synopsis line in Description"

# Names only: "a (>= 1), b | c" -> one name per line.
depends=$(field Depends | tr '|' ',' | tr ',' '\n' | sed 's/(.*)//; s/^ *//; s/ *$//')
# A library may carry its 64-bit-time name (libqt6core6t64 on Debian 13), which provides the old one.
for name in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 qt6-qpa-plugins \
            fonts-liberation fonts-dejavu-core qt6-translations-l10n; do
    echo "$depends" | grep -qxF -e "$name" -e "${name}t64" || fail "Depends lacks $name: $(field Depends)"
done

contents=$(dpkg-deb -c "$deb")
echo "$contents" | awk '$1 ~ /^[-l]/ { sub(/^\.\//, "", $6); print $6 }' | LC_ALL=C sort \
    | diff -u "$expected" - || fail "package files differ from $expected"
for program in vekso15 vekso15-launch; do
    echo "$contents" | grep -q "^-rwxr-xr-x .* \./usr/games/$program\$" || fail "usr/games/$program is not executable"
done

# Resolves every dependency against this machine's packages and archives; installs nothing.
apt-get install --simulate -o Debug::NoLocking=1 "$deb" >/dev/null || fail "apt cannot satisfy the dependencies"
echo "package $deb as expected"
