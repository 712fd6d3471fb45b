#!/bin/sh
# Makes the Windows release folder, the installer and the portable zip from a windows-preset build,
# each the same bytes from every build of one commit: every file dated SOURCE_DATE_EPOCH (the
# commit's time when unset), the installer's and the zip's entries in one sorted order, the zip's
# dates in UTC.
# usage: package.sh <build directory>   (prints the installer's and the zip's paths)
set -eu
build=$(cd "$1" && pwd)
root=$(cd "$(dirname "$0")/../.." && pwd)
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct 2>/dev/null || echo 0)
fi
# Stripping a Windows executable writes the time into its header: this time (binutils reads it).
export SOURCE_DATE_EPOCH
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
release="$build/release"
rm -rf "$release"
cmake --install "$build" --prefix "$release/Vekso15" --strip >/dev/null
find "$release" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
# The installer's files folder by folder, each folder's files by name (makensis's own File /r takes
# them in the order the file system lists them).
files="$build/release-files.nsh"
(cd "$release/Vekso15" && find . -type d | LC_ALL=C sort | while read -r dir; do
    sub=${dir#.}
    # printf, not echo: dash's echo would read the backslashes as escapes ("\t" in "\translations").
    # shellcheck disable=SC2016 # $INSTDIR is the installer's
    printf 'SetOutPath "$INSTDIR%s"\n' "$(printf '%s' "$sub" | tr / '\134')"
    find "$dir" -maxdepth 1 -type f | LC_ALL=C sort | while read -r file; do
        printf 'File "%s"\n' "$release/Vekso15/${file#./}"
    done
done) >"$files"
setup="$build/vekso15-$version-setup.exe"
makensis -V2 -INPUTCHARSET UTF8 -DRELEASE="$release/Vekso15" -DFILES="$files" -DOUTFILE="$setup" "$build/vekso15.nsi"
zip="$build/vekso15-$version-windows.zip"
rm -f "$zip"
(cd "$release" && find Vekso15 | LC_ALL=C sort | TZ=UTC zip -qX "$zip" -@)
echo "$setup"
echo "$zip"
