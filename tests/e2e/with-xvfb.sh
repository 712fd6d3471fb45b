#!/bin/sh
# Runs a command against a fresh Xvfb server, in a fresh empty working directory.
# usage: with-xvfb.sh <command> [args...]   (DISPLAY is set for the command; its status is returned)
#
# The display number is claimed through Xvfb's own lock file (/tmp/.X<n>-lock, made exclusively),
# from numbers well above the low ones that servers started with -displayfd count up from: those
# take no lock, and on a shared machine two of them can end up on one number, after which clients
# of one may reach the other or nothing ("could not connect to display").
set -eu
work=$(mktemp -d)
xvfb=""
cleanup() {
    [ -z "$xvfb" ] || { kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; }
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

# Starts Xvfb on the display and waits until it answers; fails when the number is taken.
start_xvfb() {
    Xvfb ":$1" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    deadline=$(( $(date +%s) + 30 ))
    until xdpyinfo -display ":$1" >/dev/null 2>&1; do
        kill -0 "$xvfb" 2>/dev/null && [ "$(date +%s)" -lt "$deadline" ] || { wait "$xvfb" 2>/dev/null || true; xvfb=""; return 1; }
        sleep 0.05
    done
}

number=""
for _ in $(seq 1 50); do
    candidate=$(( 100 + $(od -An -N2 -tu2 /dev/urandom) % 800 ))
    start_xvfb "$candidate" && { number=$candidate; break; }
done
[ -n "$number" ] || { echo "no free X display" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$number"
# Cyrillic typing with xdotool is reliable only with a Russian layout present.
setxkbmap -layout us,ru 2>/dev/null || true
cd "$work"
status=0
"$@" || status=$?
exit "$status"
