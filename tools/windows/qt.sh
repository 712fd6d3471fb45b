#!/bin/sh
# Builds Qt 6 for x86_64-w64-mingw32 from Debian's own qt6-base sources, once per Qt version and
# options, into a cache outside the repository (or unpacks it from an archive in
# $VEKSO_QT_ARCHIVES); prints the Qt prefix on its last line.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
prefix=$("$here/qt-prefix.sh")
# One command at a time builds, restores or finishes the folder.
[ "${VEKSO_QT_LOCKED:-}" = "$prefix" ] || exec "$here/../qt-lock.sh" "$prefix" "$0" "$@"
# Progress goes to the error stream; the standard output carries only the prefix.
exec 3>&1 1>&2
jobs=$(nproc)

version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
cache=$(dirname "$prefix")
key=${prefix##*-}
# Qt's Russian catalogue is data, the same on every system: the host's copy, where Qt for Windows
# looks for it too (the tests of the Russian dialogs run against this Qt).
finish() {
    "$here/qtsvg.sh" "$prefix"
    # Copied only when it differs: a build of the game may be reading this Qt meanwhile.
    catalogue=/usr/share/qt6/translations/qtbase_ru.qm
    cmp -s "$catalogue" "$prefix/translations/qtbase_ru.qm" ||
        install -D -m 644 "$catalogue" "$prefix/translations/qtbase_ru.qm"
    touch "$prefix/.ready"
    echo "$prefix" >&3
}
[ -f "$prefix/.qtbase-built" ] || "$here/../qt-archive.sh" restore "$prefix" || [ $? -eq 3 ]
if [ -f "$prefix/.qtbase-built" ]; then
    finish
    exit 0
fi

# An interrupted build resumes where ninja stopped: the sources and the configured tree are only
# made again when the configure step never finished.
work="$cache/work-$key"
if [ ! -f "$work/.configured" ]; then
    rm -rf "$work" "$prefix"
    mkdir -p "$prefix"
    "$here/../qt-source.sh" qt6-base "$version" "$work"
    # Qt's toolchain file chain-loads the one it was built with: keep that copy beside the cached Qt.
    cp "$here/mingw-w64.cmake" "$prefix/mingw-w64.cmake"
    # One option a line of the file, each one argument to configure.
    set --
    while IFS= read -r option; do
        case $option in '#'* | '') ;; *) set -- "$@" "$option" ;; esac
    done <"$here/qtbase-options.txt"
    cmake -S "$work/src" -B "$work/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64.cmake" -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake "$@"
    touch "$work/.configured"
fi
cmake --build "$work/build" -j "$jobs"
cmake --install "$work/build" >/dev/null
# The release carries Qt's licences beside its DLLs.
cp -r "$work/src/LICENSES" "$prefix/LICENSES"
rm -rf "$work"
touch "$prefix/.qtbase-built"
finish
