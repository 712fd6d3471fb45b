#!/bin/sh
# Runs the play command on the current X display, waits until the game's main window maps, ends the
# game with Alt+F4 and fails unless it exits with status 0. The fresh-machine check runs it under
# tests/e2e/with-xvfb.sh, on a display of its own.
# usage: tools/play-check.sh [seconds]   (deadline for the window, default 1800: the command builds first)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
E2E_LIB=${E2E_LIB:-$root/tests/e2e/lib.sh}
# shellcheck source-path=SCRIPTDIR source=../tests/e2e/lib.sh
. "$E2E_LIB"
# play.sh hands its process over to the launcher and the launcher to the game: one PID throughout.
run_game "$root/tools/play.sh"
wait_main_window "${1:-1800}"
echo "game window $MAIN_WINDOW mapped"
close_game
echo "Alt+F4 ended the game with status 0"
