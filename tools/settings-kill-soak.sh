#!/bin/sh
# A longer run of the settings kill test than the test command allows: its 300 kills, repeated.
# usage: tools/settings-kill-soak.sh <settings_write test executable> [repeats, default 20]
set -eu
test_binary=$1
repeats=${2:-20}
for _ in $(seq 1 "$repeats"); do
    "$test_binary" aKillNeverLeavesAShortFile | grep -E '^(QINFO|FAIL|Totals)' || exit 1
done | awk '
    /QINFO/ { kills += $4; over += $6; stray += $16 }
    /FAIL/ { failed++ }
    { print }
    END { printf "total: %d kills, %d after a replace, %d stray files, %d failures\n", kills, over, stray, failed + 0; exit failed > 0 }'
