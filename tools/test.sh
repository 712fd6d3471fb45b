#!/bin/sh
# Installs what the tests need, builds everything and runs every test with ctest; then the same
# suite built with AddressSanitizer (with LeakSanitizer) and UndefinedBehaviorSanitizer, and a
# short fuzzing run.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-packages.sh" packages-build.txt packages-test.txt
jobs=$(nproc)

build="$root/build-tests"
cmake -S "$root" -B "$build" -DBUILD_TESTING=ON -DVEKSO_BENCH=ON -DVEKSO_WERROR=ON
cmake --build "$build" -j "$jobs"
(cd "$build" && ctest --output-on-failure -j "$jobs")

# Packaging checks look at files, not at code paths: they run once, in the plain build.
sanitized="$root/build-sanitizers"
cmake -S "$root" -B "$sanitized" -DBUILD_TESTING=ON -DVEKSO_BENCH=OFF -DVEKSO_WERROR=ON \
    -DVEKSO_SANITIZE=address,undefined
cmake --build "$sanitized" -j "$jobs"
(cd "$sanitized" && ctest --output-on-failure -j "$jobs" -E 'packag')

# A short fuzzing run of the records reader, the merge and the settings loader.
"$root/tools/fuzz.sh" 20

# The Windows build keeps compiling: where tools/windows-build.sh has built Qt for Windows here,
# the game and its tests are cross-compiled against it (they run under Wine in that command).
qt_windows=$("$root/tools/windows/qt-prefix.sh" 2>/dev/null) || qt_windows=""
if [ -n "$qt_windows" ] && [ -f "$qt_windows/.ready" ]; then
    "$root/tools/install-packages.sh" packages-windows.txt
    "$root/tools/windows/configure.sh" "$qt_windows" "$root/build-windows"
    cmake --build "$root/build-windows" -j "$jobs"
fi
