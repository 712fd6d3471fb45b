#!/bin/sh
# shellcheck disable=SC2016 # the scripts given to sh -c expand their arguments in the tree
# The game for web browsers from Debian alone: in a Debian 13 tree (made once, kept in a cache)
# builds or reuses Qt for WebAssembly, builds the game with the web preset, writes the site to
# build-web/site, compresses what a server can send compressed, prints the site's download size
# and runs the web tests in headless Chromium. Run as yourself: the game is built and tested as
# you, and root is asked for (tools/as-root.sh) to make and enter the tree and to build or unpack
# its Qt into the machine-wide cache.
# usage: tools/web-build.sh
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
tree="$root/tools/web/tree.sh"
started=$(date +%s)
"$tree" --root "$root/tools/install-packages.sh" packages-web-site.txt
qt=$("$tree" --root "$root/tools/web/qt.sh" | tail -n 1)
echo "Qt for WebAssembly: $qt ($(( $(date +%s) - started )) s)"

# The web preset finds Qt through VEKSO_WEB_QT; its build directory is build-web. A tree configured
# against another Qt (its options changed) starts again: CMake reads a toolchain file only once.
cache="$root/build-web/CMakeCache.txt"
if [ -f "$cache" ] && ! grep -q "^Qt6_DIR:PATH=$qt/" "$cache"; then
    rm -rf "$cache" "$root/build-web/CMakeFiles"
fi
"$tree" sh -c 'cd "$1" && export VEKSO_WEB_QT="$2" && . tools/web/env.sh &&
    cmake --preset web >/dev/null && cmake --build --preset web -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"' sh "$root" "$qt"
"$tree" "$root/tools/web/site-size.sh" "$root/build-web/site"

# Playwright's library from npm, at the version the lock file pins, beside the build.
deps="$root/build-web/web-test-deps"
mkdir -p "$deps"
cp "$root/tests/web/package.json" "$root/tests/web/package-lock.json" "$deps/"
# npm in the tree trusts the host's certificate authorities (a host behind a proxy of its own).
cafile=$(mktemp /tmp/vekso15-web-ca.XXXXXX)
trap 'rm -f "$cafile"' EXIT
cp /etc/ssl/certs/ca-certificates.crt "$cafile" 2>/dev/null || true
"$tree" sh -c 'cd "$1" && npm ci --no-audit --no-fund --loglevel=error ${2:+--cafile "$2"}' sh "$deps" \
    "$([ -s "$cafile" ] && echo "$cafile")"
"$tree" sh -c 'cd "$1" && ctest --preset web -j 4' sh "$root"
echo "Web command: $(( $(date +%s) - started )) s"
