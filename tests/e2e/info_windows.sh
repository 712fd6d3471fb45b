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

# expect <window> <what> <screenshot> <dx> <dy> <check> [arguments...]: takes the screenshot and
# runs the check on it, at the point dx, dy from the window's origin, until the check passes: a
# window may take a while to be painted on a loaded machine. The origin is read again for each
# screenshot, so the check looks where the window is then. A failure says what the screen showed.
expect() {
    poll 15 shot_passes "$@" || fail "$3: $2 ($(shot_seen "$@" | tr "\n" " "))"
}

shot_passes() {
    window=$1 shot=$3 dx=$4 dy=$5 check=$6
    shift 6
    SHOT_TAKEN=no
    read_origin "$window" 2>/dev/null
    # A window gone has no origin: the check fails then, whatever the screen shows.
    [ -n "$ORIGIN_Y" ] && screenshot "$shot" || return 1
    SHOT_TAKEN=yes
    "$check" "$shot" "$((ORIGIN_X + dx))" "$((ORIGIN_Y + dy))" "$@"
}

# What the last try saw: the point's colour with the window's origin then, or why there was no
# screenshot to look at; whether the game still runs, and every window on the screen.
shot_seen() {
    if [ -z "$ORIGIN_Y" ]; then
        echo "the window has gone;"
    elif [ "$SHOT_TAKEN" = no ]; then
        echo "no screenshot could be taken;"
    else
        set -- "$3" "$((ORIGIN_X + $4))" "$((ORIGIN_Y + $5))"
        echo "$2,$3 shows $(pixel "$@") with the window's origin at $ORIGIN_X,$ORIGIN_Y;"
    fi
    if game_exited; then echo "the game has ended;"; else echo "the game runs;"; fi
    echo "windows, bottom first: $(visible_windows_described)"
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
# The client area starts below the menu bar; the bottom strip under the box is window background.
expect "$MAIN_WINDOW" "no green strip under the box" info-main 4 460 pixel_in "$BACKGROUND_GREEN"
# One cell of the 4 x 4 board is empty, so the teal box shows over at least a sixteenth of it.
expect "$MAIN_WINDOW" "box shows too little teal" info-main "$BOX_X" 90 share_in 368 368 "$BOX_TEAL" 0.04
expect "$MAIN_WINDOW" "the banner looks blank" info-main 2 21 drawn_in 373 67

xdotool windowfocus --sync "$MAIN_WINDOW"
xdotool key F1
find_info_window "Помощь"
[ "$X,$Y" = "$HELP_PLACE" ] || fail "help window at $X,$Y"
expect "$id" "no white text area" info-help 250 36 pixel_in "#FFFFFF"
# The icon's dark red frame at the top left of its picture.
expect "$id" "no icon frame" info-help $((16 + 1)) $((8 + 16)) pixel_in "#800000"

# The "?" menu is the last: Left wraps round to it.
choose_menu_item 1 Left
find_info_window "Zorbalex"
[ "$X,$Y" = "$PROJECT_PLACE" ] || fail "project window at $X,$Y"
expect "$id" "the picture looks blank" info-project 88 0 drawn_in 161 41

choose_menu_item 2 Left
find_info_window "О программе"
expect "$id" "the picture looks blank" info-about 24 24 drawn_in 65 57
xdotool key Return
poll 15 window_gone "О программе" || fail "Enter left the about box open"

close_game
