#!/bin/sh
# Installs what is missing, builds the game (the play preset) and starts it in the player's own
# data directory, where it keeps its settings and records files.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-packages.sh" packages-build.txt
cd "$root"
cmake --preset play
cmake --build --preset play -j "$(nproc)"
# The launcher the desktop entry runs, copied beside the built game: one place decides the directory.
exec "$root/build/vekso15-launch"
