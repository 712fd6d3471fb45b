#!/bin/sh
# Under a real window manager: every window's client area holds its layout, each title bar offers
# what the window allows, frames stand where the layout places them, the about box is centred with
# its frame, a drag commits, and Alt+F4 ends the run with the settings saved.
# usage: window_managers.sh metacity|kwin|xfwm4
# shellcheck source-path=SCRIPTDIR source=lib.sh
. "$E2E_LIB"
WM=$1

# What each window manager publishes on a window that asked for no title-bar buttons and can still
# be resized: KWin offers maximise on any resizable window, xfwm4 offers close on every window.
case "$WM" in
metacity) kept_on_sizeable="" ;;
kwin) kept_on_sizeable="MAXIMIZE_HORZ MAXIMIZE_VERT" ;;
xfwm4) kept_on_sizeable="CLOSE" ;;
esac
start_wm "$WM"

# Frame of a framed window: sets L T (frame top-left), W H (client size), FW FH (frame size) and
# left right top bottom (the frame's extents).
read_frame() {
    extents=$(wait_framed "$1") || fail "$WM never framed window $1"
    read -r left right top bottom <<EOF2
$extents
EOF2
    read_size "$1"
    W=$WIDTH H=$HEIGHT
    read_origin "$1"
    L=$((ORIGIN_X - left)) T=$((ORIGIN_Y - top))
    FW=$((W + left + right)) FH=$((H + top + bottom))
}

# Whether the window's frame stands at x,y.
frame_at() {
    read_frame "$1"
    [ "$L,$T" = "$2" ]
}

# Whether the window's frame is centred on the screen, give or take two pixels.
frame_centred() {
    read_frame "$1"
    dx=$((2 * L + FW - SCREEN_WIDTH)) dy=$((2 * T + FH - SCREEN_HEIGHT))
    [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ]
}

# expect_frame_at <window> <x,y> <what>: polled until the frame stands at x,y, since the window
# manager places it after mapping.
expect_frame_at() {
    poll 10 frame_at "$1" "$2" || fail "$3: frame at $L,$T, expected $2"
}

# Fails when the window offers any of the actions listed.
expect_no_actions() {
    actions=" $(allowed_actions "$1") "
    for action in $3; do
        case "$actions" in *" $action "*) fail "$2 offers $action under $WM:$actions" ;; esac
    done
}

# A secondary window: title, the client height its controls need, where its frame stands
# ("centre" for the about box) and whether it can be resized.
check_secondary() {
    id=$(wait_window "$1") || fail "window $1 never appeared"
    if [ "$3" = centre ]; then
        poll 10 frame_centred "$id" || fail "$1: frame $L,$T ${FW}x$FH is not centred"
    else
        expect_frame_at "$id" "$3" "$1"
    fi
    [ "$H" -ge "$2" ] || fail "$1: client area ${W}x$H under $WM cuts its controls (needs $2)"
    forbidden="MINIMIZE MAXIMIZE_HORZ MAXIMIZE_VERT CLOSE"
    [ "$4" = sizeable ] && for kept in $kept_on_sizeable; do forbidden=$(echo "$forbidden" | sed "s/$kept//"); done
    [ "$WM" = xfwm4 ] && forbidden=$(echo "$forbidden" | sed "s/CLOSE//")
    expect_no_actions "$id" "$1" "$forbidden"
    echo "$WM: $1: frame $left $right $top $bottom, client ${W}x$H, actions $(allowed_actions "$id")"
}

# A real drag, closed with Alt+F4, on a run of its own.
sh "$(dirname "$E2E_LIB")/drag.sh" || fail "the drag scenario failed under $WM"

# An empty records table: the records window opens with its header row alone.
: >rekord4.res
start_game
expect_frame_at "$MAIN_WINDOW" "$MAIN_PLACE" "main window"
for action in MINIMIZE MAXIMIZE_HORZ CLOSE; do
    case " $(allowed_actions "$MAIN_WINDOW") " in *" $action "*) ;; *) fail "main window lacks $action" ;; esac
done
# The box and its bevel end above the client area's last row, which shows the window's green.
x=$((L + left + 200)) y=$((T + top + H - 1))
poll 15 pixel_is "$x" "$y" "$BACKGROUND_GREEN" ||
    fail "main window's last client row is $(screen_pixel "$x" "$y"), not background: the box is cut"
screenshot "wm-$WM-main"
echo "$WM: main: frame $left $right $top $bottom, client ${W}x$H, actions $(allowed_actions "$MAIN_WINDOW")"

xdotool windowfocus --sync "$MAIN_WINDOW"
xdotool key F1
check_secondary "Помощь" "$HELP_HEIGHT" "$HELP_PLACE" sizeable
# The "?" menu is the last: Left wraps round to it; Right goes on from there to the first.
choose_menu_item 1 Left
check_secondary "Zorbalex" "$PROJECT_HEIGHT" "$PROJECT_PLACE" sizeable
choose_menu_item 2 Left
check_secondary "О программе" "$ABOUT_HEIGHT" centre fixed
choose_menu_item 1 Left Right
check_secondary "Таблица рекордов в режиме  4 x 4" "$RECORDS_HEIGHT" "$RECORDS_PLACE" sizeable
screenshot "wm-$WM-windows"
close_game
[ "$(wc -c <vekso15.cfg)" -eq 20 ] || fail "Alt+F4 under $WM did not write the 20-byte settings"
