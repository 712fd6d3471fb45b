#!/bin/sh
# Start-up guard: the instructions the game runs from process start to its first map request,
# against those of an empty Qt window built the same way (the floor), both counted by callgrind.
# Fails when the game runs more than 5 % over the floor. A count of instructions, unlike a time,
# does not depend on how loaded the machine is.
# usage: startup-instructions.sh <game> <floor>   (run by tests/e2e/with-xvfb.sh, which sets E2E_LIB)
set -eu
# shellcheck source-path=SCRIPTDIR source=../e2e/lib.sh
. "$E2E_LIB"
game=$1 floor=$2
limit_percent=5
command -v valgrind >/dev/null || fail "valgrind is not installed (tools/packages-test.txt)"
# As bench/startup.sh runs them: no accessibility bus and no desktop settings service to wait for.
export NO_AT_BRIDGE=1 GSETTINGS_BACKEND=memory
scratch=$(mktemp -d)
trap 'kill "${game_pid:-}" "${floor_pid:-}" 2>/dev/null || true; rm -rf "$scratch"' EXIT

# under_callgrind <name> <program>: runs the program under callgrind in a folder of its own
# ($scratch/<name>); callgrind writes the count to count.1 there as the program asks for its first map.
under_callgrind() {
    cd "$scratch/$1"
    exec valgrind --tool=callgrind --dump-before=xcb_map_window --callgrind-out-file="$scratch/$1/count" \
        "$2" >"$scratch/$1/log" 2>&1
}
counted() { grep -q '^totals:' "$scratch/$1/count.1" 2>/dev/null; }
# count <name>: waits for that program's count and prints it.
count() {
    poll 300 counted "$1" || { cat "$scratch/$1/log" >&2; fail "$1 made no map request under callgrind"; }
    sed -n 's/^totals: //p' "$scratch/$1/count.1"
}

mkdir "$scratch/game" "$scratch/floor"
(under_callgrind game "$game") &
game_pid=$!
(under_callgrind floor "$floor") &
floor_pid=$!
game_ir=$(count game)
floor_ir=$(count floor)
# Both have shown their windows; nothing after that is counted.
kill "$game_pid" "$floor_pid" 2>/dev/null || true
wait
awk -v g="$game_ir" -v f="$floor_ir" -v l="$limit_percent" 'BEGIN {
    r = g / f
    printf "instructions to the first map request: game %d, floor %d, game / floor %.3f (limit %.2f)\n", g, f, r, 1 + l / 100
    if (r > 1 + l / 100) { print "FAIL: the game runs more than " l " % over the floor before its window maps"; exit 1 }
}'
