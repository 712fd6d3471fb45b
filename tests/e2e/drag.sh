# Drags the tile left of the blank into it with real pointer input, then closes with Alt+F4.
. "$E2E_LIB"
start_game
set -- $(main_origin)
ox=$1; oy=$2
# The client area starts below the menu bar; find it from the box's teal bevel-free interior:
# the blank is the bottom-right cell of the 4 x 4 board (box at 8, 72 of the client, cell 90).
blank_x=$((ox + 8 + 4 + 3 * 90 + 45))
blank_y=$((oy + 72 + 4 + 3 * 90 + 45))
# Locate the client area's top: scan down the blank's column for the box's teal interior, until
# the window is painted.
find_teal() {
    for dy in $(seq 0 40); do
        pixel_is "$blank_x" $((blank_y + dy)) "#008080" && { client_dy=$dy; return 0; }
    done
    return 1
}
poll 20 find_teal || { screenshot drag-before; fail "no teal blank cell on the board"; }
blank_y=$((blank_y + client_dy))
tile_x=$((blank_x - 90))
drag_into_blank
poll 10 moved_into_blank || { screenshot drag-after; fail "the tile did not move into the blank"; }
screenshot drag-after
close_game
