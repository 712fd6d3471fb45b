#!/bin/sh
# Installs what is missing, builds the game and starts it in the player's own data directory,
# where it keeps its settings and records files.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-packages.sh" packages-build.txt
cmake -S "$root" -B "$root/build" -DBUILD_TESTING=OFF
cmake --build "$root/build" --target vekso15 -j "$(nproc)"
data="${XDG_DATA_HOME:-$HOME/.local/share}/vekso15"
mkdir -p "$data"
cd "$data"
exec "$root/build/vekso15"
