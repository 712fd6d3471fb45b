#!/bin/sh
# Resident memory of one game while help, about box, project window, name entry and records viewer
# are each opened and closed 200 times, under Xvfb as a player's X session would run them.
# usage: bench/windows-memory.sh      (the bench preset's build in ./build-bench, made here)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"

"$root/tools/install-packages.sh" packages-build.txt packages-test.txt
(cd "$root" && cmake --preset bench >/dev/null \
    && cmake --build --preset bench -j "$(nproc)" --target vekso15_windows_bench >/dev/null)
NO_AT_BRIDGE=1 "$root/tests/e2e/with-xvfb.sh" "$build/bench/vekso15_windows_bench"
