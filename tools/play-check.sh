#!/bin/sh
# Runs the play command on the current X display, waits until the game's main window maps, ends the
# game with Alt+F4 and fails unless it exits with status 0. Run under tests/e2e/with-xvfb.sh.
# usage: tools/play-check.sh [seconds]   (deadline for the window, default 1800: the command builds first)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
E2E_LIB="$root/tests/e2e/lib.sh"
. "$E2E_LIB"
deadline=${1:-1800}
# play.sh hands its process over to the launcher and the launcher to the game: one PID throughout.
"$root/tools/play.sh" >play.log 2>&1 &
GAME_PID=$!
window_or_exit() { find_window "Вексо - 15" >/dev/null || game_exited; }
poll "$deadline" window_or_exit || { kill "$GAME_PID"; fail "no game window within $deadline s"; }
MAIN_WINDOW=$(find_window "Вексо - 15") || { tail -n 30 play.log >&2; fail "the play command ended before the game's window mapped"; }
echo "game window $MAIN_WINDOW mapped"
close_game
echo "Alt+F4 ended the game with status 0"
