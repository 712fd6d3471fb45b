# Drags the tile left of the blank into it with real pointer input, then closes with Alt+F4.
. "$E2E_LIB"
start_game
# The client area starts below the menu bar; find it from the box's teal bevel-free interior:
# the blank is the bottom-right cell of the 4 x 4 board (box at 8, 72 of the client, cell 90).
# Polled until the window is painted, the origin read again each time: a window manager may show
# the window at 0,0 before it moves it into its frame. The 41 pixels of the column are read at
# once, since on a loaded machine each read of the screen takes about a second.
find_teal() {
    set -- $(main_origin)
    blank_x=$(($1 + 8 + 4 + 3 * 90 + 45))
    blank_y=$(($2 + 72 + 4 + 3 * 90 + 45))
    client_dy=$(import -window root -crop "1x41+$blank_x+$blank_y" -depth 8 txt:- 2>/dev/null |
        awk -F'[,:]' '/#008080/ { print $2; exit }')
    [ -n "$client_dy" ]
}
poll 20 find_teal || { screenshot drag-before; fail "no teal blank cell on the board"; }
blank_y=$((blank_y + client_dy))
tile_x=$((blank_x - 90))
drag_into_blank
poll 10 moved_into_blank || { screenshot drag-after; fail "the tile did not move into the blank"; }
screenshot drag-after
close_game
