# Under a real window manager: every window's client area holds its layout, each title bar offers
# what the window allows, frames stand where the layout places them, the about box is centred with
# its frame, a drag commits, and Alt+F4 ends the run with the settings saved.
# usage: window_managers.sh metacity|kwin|xfwm4
. "$E2E_LIB"
WM=$1

# What each window manager publishes on a window that asked for no title-bar buttons and can still
# be resized: KWin offers maximise on any resizable window, xfwm4 offers close on every window.
# KWin and xfwm4 (which reads its settings through xfconf) need a session bus: each gets its own,
# since the test machine may have none and nothing may be there to start one.
case "$WM" in
metacity) metacity --replace >wm.log 2>&1 & kept_on_sizeable="" ;;
kwin) dbus-run-session -- kwin_x11 --replace >wm.log 2>&1 & kept_on_sizeable="MAXIMIZE_HORZ MAXIMIZE_VERT" ;;
xfwm4) dbus-run-session -- xfwm4 >wm.log 2>&1 & kept_on_sizeable="CLOSE" ;;
*) fail "unknown window manager $WM" ;;
esac
WM_PID=$!
trap 'kill "$WM_PID" 2>/dev/null' EXIT
for _ in $(seq 1 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id" || { cat wm.log >&2; fail "$WM did not start"; }

# Frame of a framed window: sets L T (frame top-left), W H (client size) and ACTIONS.
read_frame() {
    read -r left right top bottom <<EOF2
$(wait_framed "$1" || fail "$WM never framed window $1")
EOF2
    read -r W H <<EOF2
$(client_size "$1")
EOF2
    set -- $(client_origin "$1")
    L=$(($1 - left)); T=$(($2 - top))
    FW=$((W + left + right)); FH=$((H + top + bottom))
}

# Polls until the window's frame stands at x, y (the window manager places it after mapping).
expect_frame_at() {
    for _ in $(seq 1 60); do
        read_frame "$1"
        [ "$L $T" = "$2 $3" ] && return 0
        sleep 0.05
    done
    fail "$4: frame at $L,$T, expected $2,$3"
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
        for _ in $(seq 1 60); do
            read_frame "$id"
            dx=$((2 * L + FW - 1024)); dy=$((2 * T + FH - 768))
            [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] && break
            sleep 0.05
        done
        [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] || fail "$1: frame $L,$T ${FW}x$FH is not centred"
    else
        expect_frame_at "$id" ${3%,*} ${3#*,} "$1"
    fi
    [ "$H" -ge "$2" ] || fail "$1: client area ${W}x$H under $WM cuts its controls (needs $2)"
    forbidden="MINIMIZE MAXIMIZE_HORZ MAXIMIZE_VERT CLOSE"
    [ "$4" = sizeable ] && for kept in $kept_on_sizeable; do forbidden=$(echo "$forbidden" | sed "s/$kept//"); done
    [ "$WM" = xfwm4 ] && forbidden=$(echo "$forbidden" | sed "s/CLOSE//")
    expect_no_actions "$id" "$1" "$forbidden"
    echo "$WM: $1: frame $left $right $top $bottom, client ${W}x$H, actions $(allowed_actions "$id")"
}

# Opens an item of a menu of the menu bar: the first menu opens on a click; Left and Right move
# to a neighbour menu with its first item highlighted.
open_menu_item() {
    xdotool windowfocus --sync "$MAIN_WINDOW"
    VISIBLE_BEFORE=$(visible_windows)
    xdotool mousemove "$((MX + 15))" "$((MY + 10))" click 1
    poll 15 menu_open || fail "the game menu did not open under $WM"
    xdotool key $1
    for _ in $(seq 1 "$2"); do xdotool key Down; done
    xdotool key Return
}

# A real drag, closed with Alt+F4, on a run of its own.
(. "$(dirname "$E2E_LIB")/drag.sh") || fail "the drag scenario failed under $WM"

# An empty records table: the records window opens with its header row alone.
: >rekord4.res
start_game
expect_frame_at "$MAIN_WINDOW" 235 41 "main window"
MX=$((L + left)); MY=$((T + top))
for action in MINIMIZE MAXIMIZE_HORZ CLOSE; do
    case " $(allowed_actions "$MAIN_WINDOW") " in *" $action "*) ;; *) fail "main window lacks $action" ;; esac
done
# The box and its bevel end above the client area's last row, which shows the window's green.
poll 15 pixel_is $((MX + 200)) $((MY + H - 1)) "#008000" ||
    fail "main window's last client row is $(screen_pixel $((MX + 200)) $((MY + H - 1))), not background: the box is cut"
screenshot "wm-$WM-main"
echo "$WM: main: frame $left $right $top $bottom, client ${W}x$H, actions $(allowed_actions "$MAIN_WINDOW")"

xdotool windowfocus --sync "$MAIN_WINDOW"
xdotool key F1
check_secondary "Помощь" 273 281,142 sizeable
open_menu_item Left 1
check_secondary "Zorbalex" 173 260,121 sizeable
open_menu_item Left 2
check_secondary "О программе" 182 centre fixed
open_menu_item "Left Right" 1
check_secondary "Таблица рекордов в режиме  4 x 4" 223 237,156 sizeable
screenshot "wm-$WM-windows"
close_game
[ "$(wc -c <vekso15.cfg)" -eq 20 ] || fail "Alt+F4 under $WM did not write the 20-byte settings"
