#!/bin/sh
# Start-up time (process start to main window mapped) and resident memory 1 s later, in one
# Xvfb run, interleaved: the game, an empty Qt window built the same way (the floor), and the
# sliding-tile peers Debian ships (sgt-puzzles "fifteen", gnome-taquin). Then the instructions each
# of the game and the floor runs up to its map request, and the in-process figures.
# usage: bench/startup.sh [rounds]   (default 60 start-ups of each program, each ended as soon as its
#        window maps, and 5 runs each for memory; the bench preset's build in ./build-bench, made here)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:-60}
build="$root/build-bench"

"$root/tools/install-packages.sh" packages-build.txt packages-test.txt packages-bench.txt
(cd "$root" && cmake --preset bench >/dev/null && cmake --build --preset bench -j "$(nproc)" >/dev/null)

# Prints the first of the named programs found on the PATH or in /usr/games, or nothing.
first_program() {
    for name in "$@"; do
        command -v "$name" && return
        [ -x "/usr/games/$name" ] && { echo "/usr/games/$name"; return; }
    done
    true
}
fifteen=$(first_program sgt-fifteen fifteen)
taquin=$(first_program gnome-taquin)

results=$(mktemp -d)
# The script runs in the Xvfb session's shell, with its own arguments. A single start on this kind
# of shared machine varies by 15 % either way, so start-up takes many short starts (each ended at
# its map), and memory, which varies little, a few full seconds. The instruction counts do not
# depend on the machine's load at all: callgrind stops each program's count at its first map request.
# shellcheck disable=SC2016
"$root/tests/e2e/with-xvfb.sh" sh -c '
    results=$1; rounds=$2; build=$3; fifteen=$4; taquin=$5
    export NO_AT_BRIDGE=1 GSETTINGS_BACKEND=memory
    command_of() {
        case $1 in
            game) echo "$build/vekso15" ;;
            floor) echo "$build/bench/vekso15_floor" ;;
            fifteen) echo "$fifteen" ;;
            taquin) echo "$taquin" ;;
        esac
    }
    # One program started in a scratch folder of its own: measure <name> <watcher options...>
    measure() {
        name=$1; shift
        cmd=$(command_of "$name")
        [ -n "$cmd" ] || return 0
        dir=$(mktemp -d); cd "$dir"
        echo "$name $("$build/bench/vekso15_mapwatcher" "$@" "$cmd" 2>/dev/null || echo "-1 -1")" >>"$results/$kind"
        cd /; rm -rf "$dir"
    }
    kind=start
    for i in $(seq 1 "$rounds"); do
        for name in game floor fifteen taquin; do measure "$name" --map-only; done
    done
    kind=memory
    for i in 1 2 3 4 5; do
        for name in game floor fifteen taquin; do measure "$name"; done
    done
    # Instructions from process start to the first map request, all threads: game and floor side by side.
    for name in game floor; do
        (
            dir=$(mktemp -d); cd "$dir"
            valgrind --tool=callgrind --dump-before=xcb_map_window --callgrind-out-file="$dir/count" \
                "$(command_of "$name")" >/dev/null 2>&1 &
            deadline=$(($(date +%s) + 120))
            until grep -q "^totals:" "$dir/count.1" 2>/dev/null || [ "$(date +%s)" -ge "$deadline" ]; do
                sleep 0.5
            done
            kill $! 2>/dev/null; wait
            echo "$name $(sed -n "s/^totals: //p" "$dir/count.1" 2>/dev/null)" >>"$results/instructions"
            cd /; rm -rf "$dir"
        ) &
    done
    wait
' sh "$results" "$rounds" "$build" "$fifteen" "$taquin"

median() { sort -n | awk '{v[NR]=$1} END{ if (NR==0) print "nan"; else if (NR%2) print v[(NR+1)/2]; else print (v[NR/2]+v[NR/2+1])/2 }'; }
# figure <file> <program> <column>: the median of that program's valid figures in that column.
figure() { awk -v n="$2" -v c="$3" '$1==n && $c>=0 {print $c}' "$results/$1" | median; }
# ratio <a> <b> [decimals]: a / b, or "-" when either is missing.
ratio() { awk -v a="$1" -v b="$2" -v d="${3:-2}" 'BEGIN{ if (a=="nan" || b=="nan" || b==0) print "-"; else printf "%.*f", d, a/b }'; }

printf '%-10s %12s %12s %14s %14s\n' program "start ms" "rss KiB" "start/floor" "rss/floor"
floor_ms=$(figure start floor 2)
floor_kb=$(figure memory floor 3)
for name in game floor fifteen taquin; do
    ms=$(figure start "$name" 2)
    kb=$(figure memory "$name" 3)
    [ "$ms" = nan ] && continue
    printf '%-10s %12s %12s %14s %14s\n' "$name" "$ms" "$kb" "$(ratio "$ms" "$floor_ms")" "$(ratio "$kb" "$floor_kb")"
done
echo "(start: medians of $rounds start-ups each; rss: medians of 5 runs, 1 s after start)"
printf 'game resident memory over the floor: %+.1f MB\n' \
    "$(awk -v a="$(figure memory game 3)" -v b="$floor_kb" 'BEGIN{print (a-b)/1024}')"
for peer in fifteen taquin; do
    ms=$(figure start "$peer" 2)
    [ "$ms" = nan ] || printf 'game start-up / %s: %s\n' "$peer" "$(ratio "$(figure start game 2)" "$ms")"
done
game_ir=$(figure instructions game 2)
floor_ir=$(figure instructions floor 2)
printf 'instructions to the map request: game %s, floor %s, game / floor %s\n' "$game_ir" "$floor_ir" \
    "$(ratio "$game_ir" "$floor_ir" 3)"
rm -rf "$results"
echo
"$build/bench/vekso15_bench"
