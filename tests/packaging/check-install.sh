#!/bin/sh
# Installs the build into a throw-away root under prefix /usr and checks what lands there: the
# exact file list, a valid desktop entry and metainfo that point at each other, the icon at every
# size it claims, a metainfo release and a changelog entry for this version, a manual page for
# every program, and the licence text of the copyright file. Then installs it under /usr/local,
# where the same files land with the programs in bin/.
# usage: check-install.sh <build dir> <config> <expected file list> <version> <LICENSE file>
set -eu
build=$1 config=$2 expected=$3 version=$4 license=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
root="$work/root"
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$root" cmake --install "$build" --config "$config" --prefix /usr >/dev/null
(cd "$root" && find . -type f -o -type l) | sed 's|^\./||' | LC_ALL=C sort >"$work/installed.txt"
diff -u "$expected" "$work/installed.txt" || fail "installed files differ from $expected"

share="$root/usr/share"
desktop="$share/applications/vekso15.desktop"
desktop-file-validate "$desktop" || fail "desktop entry invalid"
appstreamcli validate-tree --no-net --pedantic "$root/usr" || fail "metainfo invalid or not matching the desktop entry"

# The first release listed is the newest one; it must be the version being installed.
newest=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$share/metainfo/io.github.vekso15.metainfo.xml" | head -n 1)
[ "$newest" = "$version" ] || fail "newest metainfo release is '$newest', the project is $version"

exec_name=$(sed -n 's/^Exec=//p' "$desktop")
[ -x "$root/usr/games/$exec_name" ] || fail "Exec=$exec_name is not an installed program"
icon=$(sed -n 's/^Icon=//p' "$desktop")
hicolor="$share/icons/hicolor"
grep -q '<svg' "$hicolor/scalable/apps/$icon.svg" || fail "scalable icon $icon.svg is not SVG"
for dir in "$hicolor"/*x*/; do
    size=$(basename "$dir")
    png="$dir/apps/$icon.png"
    [ -f "$png" ] || fail "no $size icon named $icon"
    # PNG: the 8-byte signature, then the IHDR chunk with big-endian width and height at byte 16.
    # shellcheck disable=SC2046 # one argument per byte
    set -- $(od -An -tu1 -N24 "$png")
    [ "$1 $2 $3 $4 $5 $6 $7 $8" = "137 80 78 71 13 10 26 10" ] || fail "$png is not a PNG"
    shift 16
    width=$(( ($1 << 24) | ($2 << 16) | ($3 << 8) | $4 ))
    height=$(( ($5 << 24) | ($6 << 16) | ($7 << 8) | $8 ))
    [ "${width}x$height" = "$size" ] || fail "$size icon is ${width}x$height"
done
# Every program has its page in section 6, in English and in Russian, that man finds by name for
# the locale and renders without a warning.
for program in "$root"/usr/games/*; do
    name=$(basename "$program")
    for locale in C:man6 ru_RU.UTF-8:ru/man6; do
        page=$(MANPATH="$share/man" man -L "${locale%%:*}" -w 6 "$name") \
            || fail "man finds no page for $name in ${locale%%:*}"
        [ "$page" = "$share/man/${locale#*:}/$name.6.gz" ] || fail "man shows $page for $name in ${locale%%:*}"
        warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
        [ -z "$warnings" ] || fail "manual page $page: $warnings"
    done
done

doc="$share/doc/vekso15"
zcat "$doc/changelog.gz" >"$work/changelog"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$version" ] \
    || fail "newest changelog entry is not for $version"

# The copyright file's stand-alone MIT paragraph (the last one naming the licence), unfolded from
# its indented form, holds the LICENSE file's text.
awk '/^License: MIT$/ { text = ""; next } { text = text $0 "\n" } END { printf "%s", text }' \
    "$doc/copyright" | sed 's/^ //; s/^\.$//' >"$work/copyright-text"
sed -n '/^Permission/,$p' "$license" | diff -u - "$work/copyright-text" \
    || fail "licence text of the copyright file differs from LICENSE"

# Under any other prefix the same files land, with the programs in bin/ beside each other.
local_root="$work/local"
DESTDIR="$local_root" cmake --install "$build" --config "$config" --prefix /usr/local >/dev/null
(cd "$local_root" && find . -type f -o -type l) | sed 's|^\./||' | LC_ALL=C sort >"$work/local.txt"
sed 's|^usr/games/|usr/local/bin/|; t; s|^usr/|usr/local/|' "$expected" | LC_ALL=C sort \
    | diff -u - "$work/local.txt" || fail "installed files under /usr/local differ"
echo "installed tree as expected"
