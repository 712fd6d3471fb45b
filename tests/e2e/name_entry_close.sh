#!/bin/sh
# The name entry under a window manager (metacity): Alt+F4 and the manager's close leave it open
# with its name, and OK still stores the result; closing the game while it waits ends the program
# without storing it. GAME here is the game with a solved game waiting in its name entry.
# shellcheck source-path=SCRIPTDIR source=lib.sh
. "$E2E_LIB"
start_wm metacity

# Sends a window the window manager's close request.
close_window() { python3 "$(dirname "$E2E_LIB")/wm-delete-window.py" "$1"; }

# 1. Close requests refused: what is typed after them still reaches the name entry, and OK stores it.
start_game
ENTRY=$(wait_window "Браво !") || fail "no name entry"
xdotool windowactivate --sync "$ENTRY" 2>/dev/null || true
xdotool type --delay 50 "Anna"
xdotool key alt+F4
close_window "$ENTRY" || fail "could not send WM_DELETE_WINDOW"
xdotool type --delay 50 "B"
xdotool key Return
poll 10 [ -s rekord4.res ] || { screenshot name-entry-close; fail "the result was never stored"; }
# 28 bytes: length 5, "AnnaB", and 42 seconds at offset 24.
expected="05 41 6e 6e 61 42 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 2a 00 00 00"
[ "$(od -An -tx1 -v rekord4.res | tr -s ' \n' ' ' | sed 's/^ //; s/ $//')" = "$expected" ] \
    || fail "stored: $(od -An -tx1 rekord4.res)"
wait_window "Таблица рекордов в режиме  4 x 4" >/dev/null || fail "no records window after OK"
poll 10 window_gone "Браво !" || fail "name entry still shown after OK"
screenshot name-entry-stored
find_window "Вексо - 15" >/dev/null || fail "the game's window went away"
close_game

# 2. The game's window closed by the window manager while the name entry waits: the program ends, the result is not stored.
rm -f rekord4.res vekso15.cfg
start_game
wait_window "Браво !" >/dev/null || fail "no name entry"
close_window "$MAIN_WINDOW" || fail "could not send WM_DELETE_WINDOW"
poll 10 game_exited || { screenshot name-entry-exit; kill "$GAME_PID"; fail "game still running with a name entry open"; }
wait "$GAME_PID" || fail "game exited with status $?"
[ ! -e rekord4.res ] || fail "a result was stored without OK"
[ "$(wc -c <vekso15.cfg)" -eq 20 ] || fail "settings not written at exit"
