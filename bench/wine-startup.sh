#!/bin/sh
# Start-up under Wine (process start to main window mapped, as bench/startup.sh measures it on
# Linux) and resident memory 1 s later: the Windows game against the floor, the same empty window
# cross-built with the same Qt for MinGW-w64, interleaved in one Xvfb run. Both start from the
# release folder, with the DLLs and plugins a player's copy has, under one warm Wine server.
# usage: bench/wine-startup.sh [runs]   (default 10; needs the Qt for Windows that
# tools/windows-build.sh builds, and the start-up watcher bench/startup.sh builds in ./build-bench)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-10}
qt=$("$root/tools/windows/qt-prefix.sh")
[ -f "$qt/.ready" ] || { echo "no Qt for Windows in $qt: run tools/windows-build.sh first" >&2; exit 1; }
watcher="$root/build-bench/bench/vekso15_mapwatcher"
[ -x "$watcher" ] || { echo "no $watcher: run bench/startup.sh first" >&2; exit 1; }

build="$root/build-windows-bench"
(cd "$root" && VEKSO_QT_WINDOWS="$qt" cmake --preset windows -B "$build" -DBUILD_TESTING=OFF -DVEKSO_BENCH=ON >/dev/null)
cmake --build "$build" -j "$(nproc)" --target vekso15 vekso15_floor >/dev/null
release="$build/release/Vekso15"
rm -rf "$build/release"
cmake --install "$build" --prefix "$release" --strip >/dev/null
# Qt puts a Windows build's programs beside one another, at the top of the build directory.
cp "$build/vekso15_floor.exe" "$release/"

export WINEPREFIX="$build/wine-prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
results=$(mktemp)
# shellcheck disable=SC2016 # expanded by the shell under with-xvfb.sh
"$root/tests/e2e/with-xvfb.sh" sh -c '
    results=$1; runs=$2; watcher=$3; release=$4
    wine wineboot -i >/dev/null 2>&1
    # One Wine server for the whole run, as a Windows session has its services running: no start
    # pays for starting it.
    wineserver -p
    for i in $(seq 1 "$runs"); do
        for name in game floor; do
            case $name in
                game) exe=vekso15.exe ;;
                floor) exe=vekso15_floor.exe ;;
            esac
            dir=$(mktemp -d); cd "$dir"
            echo "$name $("$watcher" wine "$release/$exe" 2>/dev/null || echo "-1 -1")" >>"$results"
            cd /; rm -rf "$dir"
        done
    done
    wineserver -k
' sh "$results" "$runs" "$watcher" "$release"

median() { sort -n | awk '{v[NR]=$1} END{ if (NR==0) print "nan"; else if (NR%2) print v[(NR+1)/2]; else print (v[NR/2]+v[NR/2+1])/2 }'; }
figure() { awk -v n="$1" -v c="$2" '$1==n && $c>=0 {print $c}' "$results" | median; }
game_ms=$(figure game 2) floor_ms=$(figure floor 2) game_kb=$(figure game 3) floor_kb=$(figure floor 3)
rm -f "$results"
printf '%-10s %12s %12s\n' "under Wine" "start ms" "rss KiB"
printf '%-10s %12s %12s\n' game "$game_ms" "$game_kb" floor "$floor_ms" "$floor_kb"
printf 'game start-up / floor under Wine: %s\n' "$(awk -v a="$game_ms" -v b="$floor_ms" 'BEGIN{printf "%.2f", a/b}')"
printf 'game resident memory over the floor under Wine: %+.1f MB\n' "$(awk -v a="$game_kb" -v b="$floor_kb" 'BEGIN{print (a-b)/1024}')"
