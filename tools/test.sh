#!/bin/sh
# Installs what the tests need, builds everything and runs every test with ctest.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-packages.sh" packages-build.txt packages-test.txt
build="$root/build-tests"
cmake -S "$root" -B "$build" -DBUILD_TESTING=ON
cmake --build "$build" -j "$(nproc)"
cd "$build"
ctest --output-on-failure -j "$(nproc)"
