#!/bin/sh
# Unpacks the Debian source of a Qt package at the given version, with Debian's patches applied,
# into <folder>/src; adds a deb-src entry for the archive that ships it when apt has none.
# usage: tools/qt-source.sh <source package> <version> <folder>
set -eu
here=$(cd "$(dirname "$0")" && pwd)
package=$1
version=$2
folder=$3

if ! apt-cache showsrc "$package" 2>/dev/null | grep -qx "Version: $version"; then
    # The archive of the installed binary built from that source (qt6-base-dev for qt6-base).
    binary=$(dpkg-query -W -f='${source:Package} ${source:Version} ${Package}\n' |
        awk -v p="$package" -v v="$version" '$1 == p && $2 == v { print $3; exit }')
    [ -n "$binary" ] || { echo "no installed package is built from $package $version" >&2; exit 1; }
    line=$(apt-cache policy "$binary" | awk -v want="$(dpkg-query -W -f='${Version}' "$binary")" '
        { sub(/^ *\*\*\* /, "") } $1 == want { found = 1; next }
        found && $2 ~ /^[a-z]+:\/\// { split($3, s, "/"); print $2, s[1], s[2]; exit }')
    [ -n "$line" ] || { echo "no archive found for $package $version" >&2; exit 1; }
    keyring=/usr/share/keyrings/debian-archive-keyring.gpg
    options=""
    [ -f "$keyring" ] && options="[signed-by=$keyring] "
    echo "deb-src $options$line" | "$here/as-root.sh" tee "/etc/apt/sources.list.d/vekso15-$package-src.list" >/dev/null
    "$here/as-root.sh" env DEBIAN_FRONTEND=noninteractive apt-get update -q
fi
mkdir -p "$folder"
cd "$folder"
apt-get source -q --download-only "$package=$version"
dpkg-source -x "${package}_${version#*:}.dsc" src >/dev/null
