#!/bin/sh
# Installs what the tests need, then builds and runs every test three ways, each a preset of
# CMakePresets.json: the plain build (unit, gui, e2e and packaging tests; the benchmarks are built
# too), the same tests but the packaging checks under AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer, and a short run of each fuzz target. Prints each build's time.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-packages.sh" packages-build.txt packages-test.txt
cd "$root"
jobs=$(nproc)
for preset in tests sanitizers fuzz; do
    started=$(date +%s)
    cmake --preset "$preset"
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs"
    echo "== $preset: built and tested in $(( $(date +%s) - started )) s"
done
