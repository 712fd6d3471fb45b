#!/bin/sh
# Runs ctest again and again while stress-ng keeps every core busy, as on a loaded machine: a test
# that fails there is a fault of the test. Goes on after a failed run; prints one line per run
# (failed tests named, each run's output kept) and the count of failed runs. Not part of the test
# command: it takes long.
# usage: tools/suite-under-load.sh <runs> <build dir> <log dir> [ctest arguments, e.g. -L e2e]
set -eu
[ $# -ge 3 ] || { echo "usage: $0 <runs> <build dir> <log dir> [ctest arguments]" >&2; exit 2; }
runs=$1
build=$(cd "$2" && pwd)
mkdir -p "$3"
logs=$(cd "$3" && pwd)
shift 3
# shellcheck source-path=SCRIPTDIR source=cpu-load.sh
. "$(dirname "$0")/cpu-load.sh"

failed=0
for i in $(seq 1 "$runs"); do
    log="$logs/run-$i.log"
    begin=$(date +%s)
    if (cd "$build" && ctest --output-on-failure "$@") >"$log" 2>&1; then
        result=passed
    else
        failed=$((failed + 1))
        result="FAILED: $(sed -n '/tests FAILED/,$ s/^[[:space:]]*[0-9][0-9]* - \([^ ]*\) .*/\1/p' "$log" | tr '\n' ' ')"
    fi
    echo "run $i: $(grep -o '[0-9]*% tests passed.*' "$log" || echo 'no summary'); $(($(date +%s) - begin)) s; $result"
done
echo "$runs runs, $failed failed"
[ "$failed" -eq 0 ]
