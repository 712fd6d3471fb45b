#!/bin/sh
# The web drag bench: main-thread time a move of a tile's drag, at the designed size and on pages
# the game is scaled to fit, in headless Chromium in the Debian 13 tree; figures printed, never
# asserted. Run tools/web-build.sh first.
# usage: bench/web-drag.sh [rounds]   (as yourself: entering the tree asks for root)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-web"
[ -d "$build/site" ] || { echo "bench: $build/site missing: run tools/web-build.sh first" >&2; exit 1; }
"$root/tools/web/tree.sh" env NODE_PATH="$build/web-test-deps/node_modules" \
    node "$root/bench/web-drag.js" "$build/site" "${1:-15}"
