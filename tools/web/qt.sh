#!/bin/sh
# Builds Qt 6 for WebAssembly from the Debian 13 tree's own qt6-base and qt6-svg sources, once per
# Qt version, Emscripten and options, into a cache outside the repository (or unpacks it from an
# archive in $VEKSO_QT_ARCHIVES); prints the Qt prefix on its last line. Also makes the folder
# that stands in for an Emscripten SDK (tools/web/env.sh points EMSDK at it).
# usage: tools/web/tree.sh tools/web/qt.sh
set -eu
here=$(cd "$(dirname "$0")" && pwd)
tools=$(dirname "$here")
prefix=$("$here/qt-prefix.sh")
# One command at a time builds, restores or finishes the folder.
[ "${VEKSO_QT_LOCKED:-}" = "$prefix" ] || exec "$tools/qt-lock.sh" "$prefix" "$0" "$@"
# Progress goes to the error stream; the standard output carries only the prefix.
exec 3>&1 1>&2
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
cache=$(dirname "$prefix")
key=${prefix##*-}

# Qt's configure and its toolchain file read the Emscripten SDK's layout: EMSDK/.emscripten names
# the folder below EMSDK that holds emcc. Debian's Emscripten stands in for it through a link.
# Written only when missing or different: another Qt's command or a game's build may read it now.
emsdk="$cache/emsdk"
mkdir -p "$emsdk/upstream"
[ "$(readlink "$emsdk/upstream/emscripten")" = /usr/share/emscripten ] ||
    ln -sfn /usr/share/emscripten "$emsdk/upstream/emscripten"
root_line="EMSCRIPTEN_ROOT = 'upstream/emscripten'"
[ "$(cat "$emsdk/.emscripten" 2>/dev/null)" = "$root_line" ] || echo "$root_line" >"$emsdk/.emscripten"
export EMSDK="$emsdk"

# A build's own folder goes once Qt is ready, also when a run was stopped while removing it.
work="$cache/work-$key"
[ -f "$prefix/.ready" ] || "$tools/qt-archive.sh" restore "$prefix" || [ $? -eq 3 ]
if [ -f "$prefix/.ready" ]; then
    rm -rf "$work"
    echo "$prefix" >&3
    exit 0
fi

# An interrupted build resumes where ninja stopped: the sources and the configured tree are only
# made again when the configure step never finished.
if [ ! -f "$work/.configured" ]; then
    rm -rf "$work" "$prefix"
    mkdir -p "$prefix"
    "$tools/qt-source.sh" qt6-base "$(dpkg-query -W -f='${source:Version}' qt6-base-dev)" "$work/qtbase"
    "$tools/qt-source.sh" qt6-svg "$(dpkg-query -W -f='${source:Version}' qt6-svg-dev)" "$work/qtsvg"
    # What Qt puts in every program (its fonts, icons and font modules, the hashes, the regular
    # expressions), cut to what the game uses.
    python3 "$here/qt-trim.py" "$work/qtbase/src" "$work/qtsvg/src" /usr/share/qt6/translations/qtbase_ru.qm
    # One option a line of the file, each one argument to configure.
    set --
    while IFS= read -r option; do
        case $option in '#'* | '') ;; *) set -- "$@" "$option" ;; esac
    done <"$here/qtbase-options.txt"
    cmake -S "$work/qtbase/src" -B "$work/qtbase/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
        -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake "$@"
    touch "$work/.configured"
fi
cmake --build "$work/qtbase/build" -j "$jobs"
cmake --install "$work/qtbase/build" >/dev/null
# Qt Svg with the same compilers, host tools and options, through Qt's own toolchain file.
cmake -S "$work/qtsvg/src" -B "$work/qtsvg/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$prefix/lib/cmake/Qt6/qt.toolchain.cmake" -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
cmake --build "$work/qtsvg/build" -j "$jobs"
cmake --install "$work/qtsvg/build" >/dev/null
# The site carries Qt's licences; Qt's dialogs speak Russian with the catalogue, which is data, the
# same on every system.
mkdir -p "$prefix/LICENSES/qtsvg"
cp -r "$work/qtbase/src/LICENSES/." "$prefix/LICENSES/"
cp -r "$work/qtsvg/src/LICENSES/." "$prefix/LICENSES/qtsvg/"
install -D -m 644 /usr/share/qt6/translations/qtbase_ru.qm "$prefix/translations/qtbase_ru.qm"
touch "$prefix/.ready"
rm -rf "$work"
echo "$prefix" >&3
