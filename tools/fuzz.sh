#!/bin/sh
# Builds the libFuzzer targets with clang and runs each for the given seconds (default 20) from
# a copy of the committed seed corpus, in a scratch directory; prints libFuzzer's final figures.
# usage: tools/fuzz.sh [seconds]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-20}
build="$root/build-fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DBUILD_TESTING=OFF -DVEKSO_BENCH=OFF -DVEKSO_FUZZ=ON >/dev/null
targets="fuzz_records_read:records fuzz_records_merge:records fuzz_settings_load:settings"
for pair in $targets; do
    cmake --build "$build" -j "$(nproc)" --target "${pair%%:*}"
done
for pair in $targets; do
    target=${pair%%:*}
    work=$(mktemp -d)
    cp -r "$root/tests/fuzz/corpus/${pair#*:}" "$work/corpus"
    echo "== $target: $seconds s"
    status=0
    (cd "$work" && "$build/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$work/" "$work/corpus" >"$work/log" 2>&1) || status=$?
    grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb)|^#[0-9]+ +DONE|ERROR|SUMMARY' "$work/log" || true
    if [ "$status" -ne 0 ]; then
        tail -n 40 "$work/log"
        echo "$target failed (status $status); inputs kept in $work"
        exit 1
    fi
    rm -rf "$work"
done
