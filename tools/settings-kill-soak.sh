#!/bin/sh
# A longer run of the settings kill test than the test command allows: its 300 kills, repeated,
# with the kills and the stray new files the test reports added up.
# usage: tools/settings-kill-soak.sh [build dir, default ./build-tests] [repeats, default 20]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
test_binary="${1:-$root/build-tests}/tests/settings/settings_kill"
repeats=${2:-20}
[ -x "$test_binary" ] || { echo "no $test_binary: build the tests first (tools/test.sh)" >&2; exit 2; }
# Each run's report: "QINFO  : ...aKillNeverLeavesAShortFile() 300 kills, 4 stray new files left".
for _ in $(seq 1 "$repeats"); do
    "$test_binary" aKillNeverLeavesAShortFile | grep -E '^(QINFO|FAIL|Totals)' || exit 1
done | awk '
    { print }
    match($0, /[0-9]+ kills, [0-9]+ stray new files left/) {
        split(substr($0, RSTART, RLENGTH), n, " ")
        kills += n[1]; stray += n[3]; reports++
    }
    /^FAIL/ { failed++ }
    END {
        printf "total: %d kills, %d stray new files, %d failures\n", kills, stray, failed
        if (reports == 0) print "no kill count found in the test'\''s output"
        exit (failed > 0 || reports == 0)
    }'
