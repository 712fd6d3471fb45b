#!/bin/sh
# A longer fuzzing run than the test command's: builds the fuzz preset and runs each fuzz target
# under ctest for the given seconds (default 600), printing libFuzzer's final figures.
# usage: tools/fuzz.sh [seconds]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-600}
cd "$root"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"
VEKSO_FUZZ_SECONDS=$seconds ctest --preset fuzz -j "$(nproc)" --verbose --timeout $((seconds + 300))
