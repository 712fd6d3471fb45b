#!/bin/sh
# The web start-up bench: the game's site against the web floor (an empty Qt window with a menu,
# the same Qt and link options), both as the web command built them, in headless Chromium in the
# Debian 13 tree; figures printed, never asserted. Run tools/web-build.sh first.
# usage: bench/web-startup.sh [runs]   (as yourself: entering the tree asks for root)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-web"
for site in "$build/site" "$build/floor-site"; do
    [ -d "$site" ] || { echo "bench: $site missing: run tools/web-build.sh first" >&2; exit 1; }
    "$root/tools/web/tree.sh" "$root/tools/web/site-size.sh" "$site"
done
"$root/tools/web/tree.sh" env NODE_PATH="$build/web-test-deps/node_modules" \
    node "$root/bench/web-startup.js" "$build/site" "$build/floor-site" "${1:-5}"
