#!/bin/sh
# A screen reader's view over AT-SPI of the menus, the records table and the information windows,
# against the table the browser's screen reader test reads too (its path the first argument).
# shellcheck source-path=SCRIPTDIR source=lib.sh
. "$E2E_LIB"
names=$(dirname "$E2E_LIB")/read_names.py
/usr/bin/python3 "$names" files "$1"
start_bus
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_game
/usr/bin/python3 "$names" read "$1" || { close_game; fail "the game does not read as the table says"; }
close_game
