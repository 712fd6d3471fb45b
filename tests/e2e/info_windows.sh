#!/bin/sh
# Screenshots of the main window and of the three information windows, with a few pixel checks.
# shellcheck source-path=SCRIPTDIR source=lib.sh
. "$E2E_LIB"

# Colour of one screen pixel as #RRGGBB.
pixel() {
    convert "$ARTEFACTS/$1.png" -format '%[hex:p{'"$2,$3"'}]' info: | cut -c1-6 | sed 's/^/#/'
}

# Share (0 to 1) of the pixels in a w x h box at x, y that have the given colour.
share_of() {
    convert "$ARTEFACTS/$1.png" -crop "$4x$5+$2+$3" +repage -fill black +opaque "$6" -fill white -opaque "$6" \
        -format '%[fx:mean]' info:
}

# expect <what> <screenshot> <check...>: takes the screenshot and runs the check on it until the
# check passes; a window may take a while to be painted on a loaded machine.
expect() {
    what=$1 shot=$2
    shift 2
    poll 15 shot_passes "$shot" "$@" || fail "$shot: $what"
}

shot_passes() {
    shot=$1
    shift
    screenshot "$shot" && "$@"
}

pixel_in() { [ "$(pixel "$1" "$2" "$3")" = "$4" ]; }

# Succeeds when share $1 is at least $2.
at_least() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a >= b) }'; }

# Whether a picture covers a good part of its w x h box at x, y: the drawings leave their
# corners transparent, so the corner shows the background, which must not fill the box.
drawn_in() {
    corner=$(pixel "$1" "$2" "$3")
    background=$(share_of "$1" "$2" "$3" "$4" "$5" "$corner")
    ! at_least "$background" 0.9
}

# Whether the colour fills at least this share of a w x h box at x, y.
share_in() { at_least "$(share_of "$1" "$2" "$3" "$4" "$5" "$6")" "$7"; }

# Waits for the window with this title and sets X, Y to the window's origin.
find_info_window() {
    id=$(wait_window "$1") || fail "window $1 never appeared"
    read_origin "$id"
    X=$ORIGIN_X Y=$ORIGIN_Y
}

start_game
read_origin "$MAIN_WINDOW"
MAIN_X=$ORIGIN_X MAIN_Y=$ORIGIN_Y
# The client area starts below the menu bar; the bottom strip under the box is window background.
expect "no green strip under the box" info-main pixel_in info-main "$((MAIN_X + 4))" "$((MAIN_Y + 460))" "$BACKGROUND_GREEN"
# One cell of the 4 x 4 board is empty, so the teal box shows over at least a sixteenth of it.
expect "box shows too little teal" info-main share_in info-main "$((MAIN_X + BOX_X))" "$((MAIN_Y + 90))" 368 368 "$BOX_TEAL" 0.04
expect "the banner looks blank" info-main drawn_in info-main "$((MAIN_X + 2))" "$((MAIN_Y + 21))" 373 67

xdotool windowfocus --sync "$MAIN_WINDOW"
xdotool key F1
find_info_window "Помощь"
[ "$X,$Y" = "$HELP_PLACE" ] || fail "help window at $X,$Y"
expect "no white text area" info-help pixel_in info-help "$((X + 250))" "$((Y + 36))" "#FFFFFF"
# The icon's dark red frame at the top left of its picture.
expect "no icon frame" info-help pixel_in info-help "$((X + 16 + 1))" "$((Y + 8 + 16))" "#800000"

# The "?" menu is the last: Left wraps round to it.
choose_menu_item 1 Left
find_info_window "Zorbalex"
[ "$X,$Y" = "$PROJECT_PLACE" ] || fail "project window at $X,$Y"
expect "the picture looks blank" info-project drawn_in info-project "$((X + 88))" "$Y" 161 41

choose_menu_item 2 Left
find_info_window "О программе"
expect "the picture looks blank" info-about drawn_in info-about "$((X + 24))" "$((Y + 24))" 65 57
xdotool key Return
poll 15 window_gone "О программе" || fail "Enter left the about box open"

close_game
