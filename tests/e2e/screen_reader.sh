#!/bin/sh
# A screen reader's view of the board over AT-SPI: the 15 tiles of the first deal, each named by
# its number, read in cell order; the blank and the pool's hidden tiles are not there.
# shellcheck source-path=SCRIPTDIR source=lib.sh
. "$E2E_LIB"
start_bus
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_game
/usr/bin/python3 "$(dirname "$E2E_LIB")/read_board.py" 15 || { close_game; fail "the board does not read as it should"; }
close_game
