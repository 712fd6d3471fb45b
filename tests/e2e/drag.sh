# Drags the tile left of the blank into it with real pointer input, then closes with Alt+F4.
. "$E2E_LIB"
start_game
set -- $(main_origin)
ox=$1; oy=$2
# The client area starts below the menu bar; find it from the box's teal bevel-free interior:
# the blank is the bottom-right cell of the 4 x 4 board (box at 8, 72 of the client, cell 90).
menu=$(( $(xdotool getwindowgeometry --shell "$MAIN_WINDOW" | awk -F= '/^HEIGHT=/{print $2}') - 495 ))
[ "$menu" -lt 0 ] && menu=0
pixel() { import -window root -crop "1x1+$1+$2" -depth 8 txt:- | awk 'NR==2{print $3}'; }
blank_x=$((ox + 8 + 4 + 3 * 90 + 45))
blank_y=$((oy + 72 + 4 + 3 * 90 + 45))
# Locate the client area's top: scan down the blank's column for the box's teal interior.
for dy in $(seq 0 40); do
    [ "$(pixel $blank_x $((blank_y + dy)))" = "#008080" ] && { client_dy=$dy; break; }
done
[ -n "${client_dy:-}" ] || { screenshot drag-before; fail "no teal blank cell on the board"; }
blank_y=$((blank_y + client_dy))
tile_x=$((blank_x - 90))
xdotool mousemove "$tile_x" "$blank_y" mousedown 1
xdotool mousemove $((tile_x + 1)) "$blank_y"
sleep 0.1
xdotool mousemove $((tile_x + 40)) "$blank_y"
xdotool mousemove $((tile_x + 80)) "$blank_y"
sleep 0.1
xdotool mouseup 1
sleep 0.3
screenshot drag-after
[ "$(pixel "$blank_x" "$blank_y")" != "#008080" ] || fail "the tile did not move into the blank"
[ "$(pixel "$tile_x" "$blank_y")" = "#008080" ] || fail "the tile's old cell is not empty"
close_game
