#!/bin/sh
# One fuzz target's run under ctest, in a scratch directory, from its committed seed corpus (only
# read: what the run finds goes to the scratch corpus); prints libFuzzer's final figures, and on a
# failure the log's tail, keeping the scratch directory with the input that failed.
# usage: run-target.sh <fuzz target> <seed corpus> <seconds>    (VEKSO_FUZZ_SECONDS overrides them)
set -eu
target=$1 seeds=$2 seconds=${VEKSO_FUZZ_SECONDS:-$3}
work=$(mktemp -d)
mkdir "$work/corpus"
echo "== $(basename "$target"): $seconds s"
status=0
(cd "$work" && "$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$work/" "$work/corpus" "$seeds" >"$work/log" 2>&1) || status=$?
grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb)|^#[0-9]+ +DONE|ERROR|SUMMARY' "$work/log" || true
if [ "$status" -ne 0 ]; then
    tail -n 40 "$work/log"
    echo "$(basename "$target") failed (status $status); inputs kept in $work"
    exit 1
fi
rm -rf "$work"
