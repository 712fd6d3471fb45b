#!/bin/sh
# A stored settings file: drawn in its colours at start, written back unchanged at Alt+F4.
# shellcheck source-path=SCRIPTDIR source=lib.sh
. "$E2E_LIB"

# 10 x 10, pure blue background, red box, white tiles, black numbers.
printf '\012\000\000\000\000\000\377\000\377\000\000\000\377\377\377\000\000\000\000\000' >vekso15.cfg
stored=$(od -An -tx1 vekso15.cfg)
start_game
# Left of the box, below the banner, lies the window background: blue once the window is painted.
read_origin "$MAIN_WINDOW"
x=$((ORIGIN_X + 3)) y=$((ORIGIN_Y + 300))
poll 20 pixel_is "$x" "$y" "#0000FF" || fail "background drawn as $(screen_pixel "$x" "$y")"
screenshot settings_stored
close_game
[ "$(od -An -tx1 vekso15.cfg)" = "$stored" ] || fail "stored settings came back as: $(od -An -tx1 vekso15.cfg)"
