#!/bin/sh
# Runs a command against a fresh Xvfb server, in a fresh empty working directory.
# usage: with-xvfb.sh <command> [args...]   (DISPLAY is set for the command; its status is returned)
set -eu
work=$(mktemp -d)
# Outside the working directory, which starts empty.
xvfb_log=$(mktemp)
xvfb=
cleanup() {
    [ -z "$xvfb" ] || { kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; }
    rm -rf "$work" "$xvfb_log"
}
trap cleanup EXIT INT TERM
fifo="$work/.display"
mkfifo "$fifo"
# -noreset: without it the server resets whenever its last client leaves (setxkbmap below, or an
# earlier window search), and a client connecting during the reset is refused: the game then
# exits with "could not connect to display" before it shows a window.
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" >"$xvfb_log" 2>&1 &
xvfb=$!
read -r number <"$fifo" || { cat "$xvfb_log" >&2; echo "FAIL: Xvfb did not start" >&2; exit 1; }
rm -f "$fifo"
export DISPLAY=":$number"
# Windows are found by their Russian titles, which Qt writes as UTF-8 only under a UTF-8 locale;
# a caller with no locale at all (a bare container) would otherwise see no window appear.
export LC_ALL=C.UTF-8
# Cyrillic typing with xdotool is reliable only with a Russian layout present.
setxkbmap -layout us,ru 2>/dev/null || true
cd "$work"
status=0
"$@" || status=$?
exit "$status"
