#!/bin/sh
# Configures the source tree the ways a packager or an IDE does, without a preset, each in a fresh
# folder with no cache: CMake's defaults, a build type, Ninja and no tests. A list that reads a
# variable before it is defined passes a second configure, so only a first one shows it.
# usage: check-plain-configure.sh <source tree> <scratch folder>
set -eu
source=$1
scratch=$2
mkdir -p "$scratch"
failures=0
# One case a line: a name, then the options given to cmake.
while read -r name options; do
    dir="$scratch/$name"
    rm -rf "$dir"
    # shellcheck disable=SC2086 # one option a word
    if ! env -u CMAKE_GENERATOR -u CMAKE_BUILD_TYPE cmake -S "$source" -B "$dir" $options >"$dir.log" 2>&1; then
        echo "FAIL: cmake -S . -B <fresh> $options" >&2
        grep -A 8 'CMake Error' "$dir.log" >&2 || tail -n 20 "$dir.log" >&2
        failures=$((failures + 1))
    fi
done <<CASES
default
release -DCMAKE_BUILD_TYPE=Release
debug -DCMAKE_BUILD_TYPE=Debug
ninja -G Ninja
ninja-debug -G Ninja -DCMAKE_BUILD_TYPE=Debug
without-tests -DBUILD_TESTING=OFF
CASES
[ "$failures" -eq 0 ] || exit 1
echo "every plain configure passed on its first run"
