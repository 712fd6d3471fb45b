#!/bin/sh
# Starts the real game many times on a loaded machine, each time in a fresh Xvfb as an end-to-end
# test does, and records per start: the time from fork to the main window mapped (the X server's
# own MapNotify, seen by bench's vekso15_mapwatcher), whether the end-to-end tests' own window
# search (wait_window of tests/e2e/lib.sh) found the window and after how long, and whether the
# game was still running when it was closed. Not part of the test command: it takes minutes.
# usage: tools/stress-start.sh [starts] [build dir] [log]
#   defaults: 300 starts, ./build-tests (configured with -DVEKSO_BENCH=ON), <build>/stress-start.log
#   The CPU burner is stress-ng with one worker per core; STRESS_LOAD=none runs without it.
#   XVFB_HARNESS names another with-xvfb.sh to start the servers with (to compare harnesses).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
starts=${1:-300}
build=$(cd "${2:-$root/build-tests}" && pwd)
log=${3:-$build/stress-start.log}
watcher="$build/bench/vekso15_mapwatcher"
[ -x "$watcher" ] || { echo "no $watcher: configure with -DVEKSO_BENCH=ON and build" >&2; exit 2; }
# shellcheck source-path=SCRIPTDIR source=cpu-load.sh
[ "${STRESS_LOAD:-cpu}" = none ] || . "$root/tools/cpu-load.sh"

# One start, inside with-xvfb.sh: prints "<map ms> <found 0/1> <search ms> <alive 0/1>"; when the
# window did not map, what the game and the watcher printed goes to the failures file.
# shellcheck disable=SC2016 # expanded by the shell under with-xvfb.sh
one_start='
    . "$E2E_LIB"
    begin=$(date +%s%N)
    "$WATCHER" --stay "$GAME" >watch.out 2>&1 &
    watcher=$!
    found=0
    wait_window "Вексо - 15" >/dev/null && found=1
    searched=$(( ($(date +%s%N) - begin) / 1000000 ))
    alive=0
    game=$(pgrep -P "$watcher" || true)
    [ -n "$game" ] && kill "$game" 2>/dev/null && alive=1
    wait "$watcher" || true
    map=$(grep -E "^-?[0-9]+\.[0-9]+$" watch.out | head -n 1)
    echo "${map:--1} $found $searched $alive"
    [ -n "$map" ] && [ "$map" != -1.0 ] || { echo "== start in $DISPLAY"; cat watch.out; } >>"$FAILURES"
'
: >"$log"
: >"$log.failures"
for i in $(seq 1 "$starts"); do
    result=$(GAME="$build/vekso15" WATCHER="$watcher" E2E_LIB="$root/tests/e2e/lib.sh" FAILURES="$log.failures" \
        "${XVFB_HARNESS:-$root/tests/e2e/with-xvfb.sh}" sh -c "$one_start")
    echo "$i $result" | tee -a "$log"
done

awk '{ n++; if ($2 >= 0) mapped++; if ($3) found++; if ($5) alive++; if ($2 >= 0 && !$3) missed++ }
    END { printf "starts %d, mapped %d, found by wait_window %d, alive at close %d, mapped but not found %d\n",
                 n, mapped, found, alive, missed }' "$log"
awk '$2 >= 0 { print $2 }' "$log" | sort -n | awk '{ v[NR] = $1 }
    END { if (NR) printf "ms to map: median %.1f, p95 %.1f, max %.1f\n", v[int((NR + 1) / 2)], v[int(NR * 0.95 + 0.999)], v[NR] }'
awk '{ print $4 }' "$log" | sort -n | awk '{ v[NR] = $1 }
    END { if (NR) printf "ms until wait_window returned: median %d, max %d\n", v[int((NR + 1) / 2)], v[NR] }'
