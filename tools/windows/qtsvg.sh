#!/bin/sh
# Adds Qt Svg, from the copy in third_party/qtsvg, to the cached Windows Qt at $1, once.
set -eu
prefix=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
tarball="$root/third_party/qtsvg/qtsvg-everywhere-src-6.4.2.tar.xz"
stamp="$prefix/.qtsvg-$(sha256sum "$tarball" | cut -c1-12)"
[ -f "$stamp" ] && exit 0

work=$(mktemp -d "$prefix.qtsvg.XXXXXX")
tar xJf "$tarball" -C "$work" --strip-components=1
# Qt's toolchain file builds the module with the same compilers, host tools and options.
cmake -S "$work" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$prefix/lib/cmake/Qt6/qt.toolchain.cmake" -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_BUILD_TYPE=Release -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
cmake --build "$work/build" -j "$(nproc)"
cmake --install "$work/build" >/dev/null
mkdir -p "$prefix/LICENSES/qtsvg"
cp "$root"/third_party/qtsvg/LICENSES/* "$prefix/LICENSES/qtsvg/"
rm -rf "$work"
touch "$stamp"
