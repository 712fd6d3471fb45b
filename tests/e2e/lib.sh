# The end-to-end library: the X server, window manager and compositor a scenario runs under, the
# game and its windows, its menus, its board, real pointer input.
# Sourced by with-xvfb.sh and by every scenario it runs; GAME is the game's executable.
# Nothing here waits a fixed time for a result: every wait polls its condition until a deadline.
# Functions work on their arguments. The state kept between them: GAME_PID (run_game), MAIN_WINDOW
# (wait_main_window) and the sessions start_session started, ended at exit.
# shellcheck shell=sh disable=SC2034 # the scenarios read what this sets

fail() { echo "FAIL: $*" >&2; exit 1; }

# poll <seconds> <command...>: runs the command every tenth of a second until it succeeds (status
# 0) or the deadline passes (status 1). Generous deadlines: a loaded machine can take seconds.
# The deadline is kept in poll's own arguments, so that a polled command may poll in its turn.
poll() {
    set -- "$(($(now_ms) + $1 * 1000))" "$@"
    until poll_try "$@"; do
        [ "$(now_ms)" -lt "$1" ] || return 1
        sleep 0.1
    done
}
poll_try() { shift 2; "$@"; }
now_ms() { echo $(($(date +%s%N) / 1000000)); }

# ---- Servers: Xvfb, a window manager, weston ----

# The screen every scenario runs on.
SCREEN_WIDTH=1024 SCREEN_HEIGHT=768

# Sessions started by start_session; each ends with everything it started, when the sourcing
# script exits (a script that sets an exit trap of its own calls end_sessions from it).
E2E_SESSIONS=""
trap end_sessions EXIT

# start_session <log> <command...>: starts the command in a session (and process group) of its
# own, its output appended to the log, so that it and whatever it starts (a bus, XWayland, a
# daemon the bus activates) end together when the scenario does. Sets SESSION to its id.
start_session() {
    in_new_session "$@" &
    SESSION=$!
    E2E_SESSIONS="$E2E_SESSIONS $SESSION"
}
# A background job of a shell without job control leads no process group, so setsid makes the new
# session in the job's own process: the session's id is the job's.
in_new_session() {
    exec >>"$1" 2>&1 </dev/null
    shift
    exec setsid "$@"
}

# Ends the sessions started here: TERM, then KILL for whatever outlives ten seconds.
end_sessions() {
    for session in $E2E_SESSIONS; do pkill -TERM -s "$session" 2>/dev/null || true; done
    poll 10 sessions_ended ||
        for session in $E2E_SESSIONS; do pkill -KILL -s "$session" 2>/dev/null || true; done
    E2E_SESSIONS=""
}
sessions_ended() {
    for session in $E2E_SESSIONS; do session_alive "$session" && return 1; done
    return 0
}
# Whether a process of the session lives (one ended and waiting to be reaped does not count).
session_alive() { pgrep -s "$1" -r R,S,D,T,t,I >/dev/null; }
# Whether the session's first process lives: the server or the window manager itself, counted
# from the start, before it has made the session.
first_alive() {
    case "$(ps -o stat= -p "$1" 2>/dev/null)" in '' | Z*) return 1 ;; esac
}

# start_xvfb <log>: starts Xvfb on a free display and exports DISPLAY.
# -noreset: without it the server resets whenever its last client leaves (setxkbmap, or an
# earlier window search), and a client connecting during the reset is refused: the game then
# exits with "could not connect to display" before it shows a window.
start_xvfb() {
    set -- "$1" "$(mktemp)"
    start_session "$1" Xvfb -displayfd 3 -noreset -screen 0 "${SCREEN_WIDTH}x${SCREEN_HEIGHT}x24" -nolisten tcp 3>"$2"
    # Xvfb writes its display's number once it takes connections.
    poll 30 written_or_ended "$2" "$SESSION" || true
    set -- "$1" "$2" "$(cat "$2")"
    rm -f "$2"
    [ -n "$3" ] || { cat "$1" >&2; fail "Xvfb did not start"; }
    export DISPLAY=":$3"
}
written_or_ended() { [ -s "$1" ] || ! first_alive "$2"; }

# start_bus: starts a session bus of the scenario's own (which starts the accessibility bus when
# Qt asks for it) and exports its address. Its output goes to bus.log.
start_bus() {
    set -- "$(mktemp)"
    start_session bus.log dbus-daemon --session --nofork --print-address=3 3>"$1"
    poll 30 written_or_ended "$1" "$SESSION" || true
    set -- "$1" "$(head -n 1 "$1")"
    rm -f "$1"
    [ -n "$2" ] || { cat bus.log >&2; fail "the session bus did not start"; }
    export DBUS_SESSION_BUS_ADDRESS="$2"
}

# start_wm metacity|kwin|xfwm4: starts the window manager with a session bus of its own (KWin and
# xfwm4, which reads its settings through xfconf, need one, and the machine may have none) and
# waits until it manages the screen. Its output goes to wm.log.
start_wm() {
    case "$1" in
    metacity) set -- "$1" metacity --replace --sm-disable ;;
    kwin) set -- "$1" kwin_x11 --replace ;;
    xfwm4) set -- "$1" xfwm4 ;;
    *) fail "unknown window manager $1" ;;
    esac
    SESSION=
    poll 30 wm_manages "$@" || { cat wm.log >&2; fail "$1 did not start"; }
}
# wm_manages <name> <command...>: whether a window manager manages the screen; starts one when the
# last one started gave up, as it may when it finds a new server not ready on a loaded machine.
wm_manages() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    if [ -z "$SESSION" ] || ! first_alive "$SESSION"; then
        shift
        start_session wm.log dbus-run-session -- "$@"
    fi
    return 1
}

# start_weston [--xwayland]: starts weston drawing into the test's X server, its output in
# weston.log, and exports what a Wayland client needs to find it.
start_weston() {
    export XDG_RUNTIME_DIR="$PWD/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    start_session weston.log weston --backend=x11-backend.so --use-pixman --socket=vekso-test \
        --width="$SCREEN_WIDTH" --height="$SCREEN_HEIGHT" "$@"
    poll 30 [ -S "$XDG_RUNTIME_DIR/vekso-test" ] || { cat weston.log >&2; fail "weston did not start"; }
    export WAYLAND_DISPLAY=vekso-test XDG_SESSION_TYPE=wayland
}
# The display of weston's XWayland, once weston's log says it listens.
xwayland_display() { sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' weston.log | grep .; }

# ---- The game and its windows ----

# Where the layout places the game's windows on that screen (the frame's top-left, or the window's
# without a window manager), and the client height each needs to show its controls whole.
MAIN_PLACE=235,41 MAIN_HEIGHT=459
HELP_PLACE=281,142 HELP_HEIGHT=273
PROJECT_PLACE=260,121 PROJECT_HEIGHT=173
ABOUT_HEIGHT=182
RECORDS_PLACE=237,156 RECORDS_HEIGHT=223
# The window's background where nothing is drawn over it.
BACKGROUND_GREEN='#008000'

# run_game <command...>: starts the game's command in the background, its output in game.log.
run_game() {
    "$@" >game.log 2>&1 &
    GAME_PID=$!
}

# Starts the game in the current directory and waits until its main window is mapped. Mapped is
# not yet painted: scenarios poll for what they look at.
start_game() {
    expect_no_key_held "before the game started"
    run_game "$GAME"
    wait_main_window 30
}

# wait_main_window <seconds>: waits until the game's main window is mapped; sets MAIN_WINDOW.
wait_main_window() {
    poll "$1" window_or_exit "Вексо - 15" || { kill "$GAME_PID"; game_failed "main window never appeared"; }
    MAIN_WINDOW=$(find_window "Вексо - 15") || game_failed "the game ended before its main window appeared"
}
window_or_exit() { find_window "$1" >/dev/null || game_exited; }

# Fails with the end of what the game printed.
game_failed() {
    tail -n 30 game.log >&2
    fail "$1"
}

game_exited() { ! kill -0 "$GAME_PID" 2>/dev/null; }

# Waits for a visible window with exactly this title; prints its id.
wait_window() { poll 30 find_window "$1"; }

find_window() {
    set -- "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)"
    [ -n "$1" ] && echo "$1"
}

# Whether no visible window has this title.
window_gone() { ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }

# How many windows are visible on the screen: a popup menu is one of them. All of them, since
# under Wine the game's windows belong to Wine's processes.
visible_windows() { xdotool search --onlyvisible --name '' 2>/dev/null | wc -l; }
visible_window_ids() { xdotool search --onlyvisible --name '' 2>/dev/null | sort; }
# Each visible window but the root as "title" at x,y wxh, in the order the X server stacks them
# (bottom first), for a failure's message.
visible_windows_described() (
    screen_root=$(printf '%d' "$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')")
    for window in $(xdotool search --onlyvisible --name '' 2>/dev/null | grep -vx "$screen_root"); do
        read_origin "$window" 2>/dev/null
        read_size "$window" 2>/dev/null
        printf '"%s" at %s,%s %sx%s; ' "$(xdotool getwindowname "$window" 2>/dev/null)" \
            "$ORIGIN_X" "$ORIGIN_Y" "$WIDTH" "$HEIGHT"
    done
)
# new_window_besides <ids>: whether a window is visible that is not one of these (one a line).
new_window_besides() { visible_window_ids | grep -qvxF "$1"; }
more_windows_than() { [ "$(visible_windows)" -gt "$1" ]; }
windows_at_most() { [ "$(visible_windows)" -le "$1" ]; }

# read_origin <window>: sets ORIGIN_X, ORIGIN_Y to the window's origin on the screen. xwininfo,
# since xdotool's answer is off by the frame's place under a reparenting window manager.
read_origin() {
    read -r ORIGIN_X ORIGIN_Y <<EOF
$(xwininfo -id "$1" | awk '/Absolute upper-left X:/{x=$4} /Absolute upper-left Y:/{y=$4} END{print x, y}')
EOF
}

# read_size <window>: sets WIDTH, HEIGHT to the size of the window's client area.
read_size() {
    read -r WIDTH HEIGHT <<EOF
$(xdotool getwindowgeometry --shell "$1" | awk -F= '/^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print w, h}')
EOF
}

# Prints a window's frame once a window manager has framed it: left right top bottom.
wait_framed() { poll 10 frame_extents "$1"; }
frame_extents() { xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ',' | grep .; }

# What the window manager lets the player do with the window, as in ALLOWED_ACTIONS without prefix.
allowed_actions() {
    xprop -id "$1" _NET_WM_ALLOWED_ACTIONS 2>/dev/null | sed 's/.* = //; s/_NET_WM_ACTION_//g; s/,//g'
}

# Closes the game with Alt+F4 and waits for it; fails unless it exits with status 0 and leaves no
# key held. The keys go to the focused window, never with --window: xdotool sends an event to the
# window named whenever that window lacks the focus, so the releases after the game has gone fail
# (BadWindow) and Alt and F4 stay held for the next game in this server.
close_game() {
    make_main_active
    xdotool windowfocus --sync "$MAIN_WINDOW" 2>/dev/null || true
    xdotool key alt+F4
    poll 30 game_exited || { kill "$GAME_PID"; fail "game still running after Alt+F4"; }
    wait "$GAME_PID" || fail "game exited with status $?"
    expect_no_key_held "after Alt+F4"
}

# Under a window manager that keeps an active window, makes the main window the active one, as the
# player's click on it would. The keyboard focus alone is not enough: KWin takes Alt+F4 itself once
# its shortcut service is up, and closes the window it holds active, which after a secondary window
# has been opened may still be that one. Without such a window manager, nothing to do.
make_main_active() {
    active=$(xdotool getactivewindow 2>/dev/null) || return 0
    [ "$active" = "$MAIN_WINDOW" ] && return 0
    xdotool windowactivate "$MAIN_WINDOW" 2>/dev/null || return 0
    poll 10 main_is_active || echo "note: the window manager kept $(xdotool getactivewindow getwindowname 2>&1) active" >&2
}
main_is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$MAIN_WINDOW" ]; }

# A key held in the server reaches the next window that takes the keyboard, the game's or the window
# manager's, as if the player held it.
expect_no_key_held() {
    held=$(python3 "$(dirname "$E2E_LIB")/keys-held.py") || fail "could not read the keyboard's state"
    [ -z "$held" ] || fail "keys held $1: $held"
}

# ---- Menus ----

# Opens the menu bar's first menu with a click on it and waits until its popup is up.
open_menu() {
    xdotool windowfocus --sync "$MAIN_WINDOW" 2>/dev/null || true
    read_origin "$MAIN_WINDOW"
    set -- "$(visible_windows)"
    xdotool mousemove "$((ORIGIN_X + 15))" "$((ORIGIN_Y + 10))" click 1
    poll 15 more_windows_than "$1" || { screenshot menu-not-open; fail "the game menu did not open"; }
}

# menu_bar_key <key>: presses a key that moves the open menu to its neighbour on the menu bar and
# waits until the neighbour's popup shows. A key pressed sooner can reach the popup that is closing,
# before the new one has the keyboard, and is lost: seen under KWin on a loaded machine.
menu_bar_key() {
    set -- "$1" "$(visible_window_ids)"
    xdotool key "$1"
    poll 15 new_window_besides "$2" || { screenshot menu-key; fail "$1 did not move to the next menu"; }
}

# choose_menu_item <item> [keys...]: opens the first menu, goes along the menu bar with the keys
# (Left wraps round to the last menu; Left and Right open a neighbour with its first item
# highlighted) and chooses the item that many places below the first.
choose_menu_item() {
    open_menu
    items=$1
    shift
    for key in "$@"; do menu_bar_key "$key"; done
    for _ in $(seq 1 "$items"); do xdotool key Down; done
    xdotool key Return
}

# ---- The board ----

# The board as the game lays it out: the box's top-left in the client area below the menu bar, its
# bevel, a cell's side, and the teal the box shows through the blank cell.
BOX_X=8 BOX_Y=72 BOX_BEVEL=4 CELL=90 BOX_TEAL='#008080'

# find_blank <window>: whether the blank, in the bottom-right cell of the first 4 x 4 deal, shows
# on the screen; sets BLANK_X, BLANK_Y to a point inside it. The window's origin is that of its
# menu bar, whose height depends on the font: the blank's teal is looked for in a column down
# from the cell's centre as it would be without the menu bar, where it shows 20 px lower down too.
# The column is read at once, since on a loaded machine each read of the screen takes a second.
find_blank() {
    read_origin "$1"
    set -- "$((ORIGIN_X + BOX_X + BOX_BEVEL + 3 * CELL + CELL / 2))" \
        "$((ORIGIN_Y + BOX_Y + BOX_BEVEL + 3 * CELL + CELL / 2))"
    set -- "$1" "$2" "$(import -window root -crop "1x101+$1+$2" -depth 8 txt:- 2>/dev/null |
        awk -F'[,:]' -v teal="$BOX_TEAL" 'index($0, teal) { seen[$2] = 1 }
            END { for (dy = 0; dy <= 80; dy++) if ((dy in seen) && ((dy + 20) in seen)) { print dy; exit } }')"
    [ -n "$3" ] || return 1
    BLANK_X=$1 BLANK_Y=$(($2 + $3))
}

# drag_into_blank <x> <y>: drags the tile left of the blank, at x, y inside it, into the blank
# with real pointer input.
drag_into_blank() {
    set -- "$(($1 - CELL))" "$2"
    xdotool mousemove "$1" "$2" mousedown 1
    # The first movement with the button held grabs the tile. A short pause lets the game see it
    # apart from the next ones (Qt merges queued movements); if they merge anyway, the grab lands
    # further right and the last movement, 130 px on, still carries the tile past half a cell.
    xdotool mousemove $(($1 + 1)) "$2"
    sleep 0.1
    for dx in 40 80 130; do xdotool mousemove $(($1 + dx)) "$2"; done
    xdotool mouseup 1
}

# moved_into_blank <x> <y>: whether that drag moved the tile: the blank's teal has moved to where
# the tile was.
moved_into_blank() { pixel_is_not "$1" "$2" "$BOX_TEAL" && pixel_is "$(($1 - CELL))" "$2" "$BOX_TEAL"; }

# ---- The screen ----

# Colour of one screen pixel as #RRGGBB, read from the live screen.
screen_pixel() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n 1
}

pixel_is() { [ "$(screen_pixel "$1" "$2")" = "$3" ]; }
pixel_is_not() { [ "$(screen_pixel "$1" "$2")" != "$3" ]; }

# Saves a screenshot of the whole screen under the artefact directory.
screenshot() {
    mkdir -p "$ARTEFACTS"
    import -window root "$ARTEFACTS/$1.png"
}
