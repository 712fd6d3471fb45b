#!/bin/sh
# Start-up time (process start to main window mapped) and resident memory 1 s later, in one
# Xvfb run, interleaved: the game, an empty Qt window built the same way (the floor), and the
# sliding-tile peers Debian ships (sgt-puzzles "fifteen", gnome-taquin). Then the in-process figures.
# usage: bench/startup.sh [runs]     (default 10; the bench preset's build in ./build-bench, made here)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-10}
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

results=$(mktemp)
# The script runs in the Xvfb session's shell, with its own arguments.
# shellcheck disable=SC2016
"$root/tests/e2e/with-xvfb.sh" sh -c '
    results=$1; runs=$2; build=$3; fifteen=$4; taquin=$5
    export NO_AT_BRIDGE=1 GSETTINGS_BACKEND=memory
    for i in $(seq 1 "$runs"); do
        for name in game floor fifteen taquin; do
            case $name in
                game) cmd=$build/vekso15 ;;
                floor) cmd=$build/bench/vekso15_floor ;;
                fifteen) cmd=$fifteen ;;
                taquin) cmd=$taquin ;;
            esac
            [ -n "$cmd" ] || continue
            dir=$(mktemp -d); cd "$dir"
            echo "$name $("$build/bench/vekso15_mapwatcher" "$cmd" 2>/dev/null || echo "-1 -1")" >>"$results"
            cd /; rm -rf "$dir"
        done
    done
' sh "$results" "$runs" "$build" "$fifteen" "$taquin"

median() { sort -n | awk '{v[NR]=$1} END{ if (NR==0) print "nan"; else if (NR%2) print v[(NR+1)/2]; else print (v[NR/2]+v[NR/2+1])/2 }'; }
printf '%-10s %12s %12s %14s %14s\n' program "start ms" "rss KiB" "start/floor" "rss/floor"
floor_ms=$(awk '$1=="floor" && $2>=0 {print $2}' "$results" | median)
floor_kb=$(awk '$1=="floor" && $3>=0 {print $3}' "$results" | median)
for name in game floor fifteen taquin; do
    ms=$(awk -v n=$name '$1==n && $2>=0 {print $2}' "$results" | median)
    kb=$(awk -v n=$name '$1==n && $3>=0 {print $3}' "$results" | median)
    [ "$ms" = nan ] && continue
    printf '%-10s %12s %12s %14s %14s\n' "$name" "$ms" "$kb" \
        "$(awk -v a="$ms" -v b="$floor_ms" 'BEGIN{printf "%.2f", a/b}')" \
        "$(awk -v a="$kb" -v b="$floor_kb" 'BEGIN{printf "%.2f", a/b}')"
done
game_ms=$(awk '$1=="game" && $2>=0 {print $2}' "$results" | median)
game_kb=$(awk '$1=="game" && $3>=0 {print $3}' "$results" | median)
printf 'game resident memory over the floor: %+.1f MB\n' "$(awk -v a="$game_kb" -v b="$floor_kb" 'BEGIN{print (a-b)/1024}')"
for peer in fifteen taquin; do
    ms=$(awk -v n=$peer '$1==n && $2>=0 {print $2}' "$results" | median)
    [ "$ms" = nan ] || printf 'game start-up / %s: %s\n' "$peer" "$(awk -v a="$game_ms" -v b="$ms" 'BEGIN{printf "%.2f", a/b}')"
done
rm -f "$results"
echo
"$build/bench/vekso15_bench"
