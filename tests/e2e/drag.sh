#!/bin/sh
# Drags the tile left of the blank into it with real pointer input, then closes with Alt+F4.
# shellcheck source-path=SCRIPTDIR source=lib.sh
. "$E2E_LIB"
start_game
# Polled until the window is painted, its origin read again each time: a window manager may show
# the window at 0,0 before it moves it into its frame.
poll 20 find_blank "$MAIN_WINDOW" || { screenshot drag-before; fail "no teal blank cell on the board"; }
drag_into_blank "$BLANK_X" "$BLANK_Y"
poll 10 moved_into_blank "$BLANK_X" "$BLANK_Y" || { screenshot drag-after; fail "the tile did not move into the blank"; }
screenshot drag-after
close_game
