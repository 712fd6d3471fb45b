# Helpers for end-to-end scenarios: start the game, find its windows, drive real pointer input.
# Sourced by scenario scripts that run under with-xvfb.sh; GAME is the game's executable.
# Nothing here waits a fixed time for a result: every wait polls its condition until a deadline.

fail() { echo "FAIL: $*" >&2; exit 1; }

# poll <seconds> <command...>: runs the command every tenth of a second until it succeeds (status
# 0) or the deadline passes (status 1). Generous deadlines: a loaded machine can take seconds.
poll() {
    poll_deadline=$(( $(date +%s) + $1 ))
    shift
    while ! "$@"; do
        [ "$(date +%s)" -lt "$poll_deadline" ] || return 1
        sleep 0.1
    done
}

# Starts the game in the current directory and waits until its main window is mapped. Mapped is
# not yet painted: scenarios poll for what they look at.
start_game() {
    expect_no_key_held "before the game started"
    "$GAME" >game.log 2>&1 &
    GAME_PID=$!
    MAIN_WINDOW=$(wait_window "Вексо - 15") || fail "main window never appeared ($(game_state))"
}

# Whether the game still runs, and what it printed: for failure messages.
game_state() {
    if kill -0 "$GAME_PID" 2>/dev/null; then printf 'game running'; else printf 'game exited'; fi
    [ -s game.log ] && printf ', log: %s' "$(tail -n 3 game.log | tr '\n' ' ')"
}

# Waits for a visible window with exactly this title; prints its id.
wait_window() {
    poll 30 find_window "$1"
}

find_window() {
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || true
    [ -n "$id" ] && echo "$id"
}

# How many windows of the game are visible. A popup menu is one of them, unnamed: after a click
# on the menu bar, keys go to the menu once menu_open says it is up (VISIBLE_BEFORE counted first).
visible_windows() { xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null | wc -l; }
menu_open() { [ "$(visible_windows)" -gt "$VISIBLE_BEFORE" ]; }

# Whether no visible window has this title.
window_gone() {
    ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1
}

# Client-area origin of the main window on the screen: x y (the menu bar sits above the client).
main_origin() {
    client_origin "$MAIN_WINDOW"
}

# A window's origin on the screen: x y. xwininfo, since xdotool's answer is off by the frame's
# place under a reparenting window manager.
client_origin() {
    xwininfo -id "$1" | awk '/Absolute upper-left X:/{x=$4} /Absolute upper-left Y:/{y=$4} END{print x, y}'
}

# Colour of one screen pixel as #RRGGBB, read from the live screen.
screen_pixel() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n 1
}

pixel_is() { [ "$(screen_pixel "$1" "$2")" = "$3" ]; }
pixel_is_not() { [ "$(screen_pixel "$1" "$2")" != "$3" ]; }

# Drags the tile at tile_x, blank_y into the blank cell to its right at blank_x, blank_y (90 px
# on) with real pointer input.
drag_into_blank() {
    xdotool mousemove "$tile_x" "$blank_y" mousedown 1
    # The first movement with the button held grabs the tile. A short pause lets the game see it
    # apart from the next ones (Qt merges queued movements); if they merge anyway, the grab lands
    # further right and the last movement, 130 px on, still carries the tile past half a cell.
    xdotool mousemove $((tile_x + 1)) "$blank_y"
    sleep 0.1
    for dx in 40 80 130; do xdotool mousemove $((tile_x + dx)) "$blank_y"; done
    xdotool mouseup 1
}

# Whether the drag moved the tile: the blank's teal has moved to where the tile was.
moved_into_blank() { pixel_is_not "$blank_x" "$blank_y" "#008080" && pixel_is "$tile_x" "$blank_y" "#008080"; }

# Closes the game with Alt+F4 and waits for it; fails unless it exits with status 0 and leaves no
# key held. The keys go to the focused window, never with --window: xdotool sends an event to the
# window named whenever that window lacks the focus, so the releases after the game has gone fail
# (BadWindow) and Alt and F4 stay held for the next game in this server.
close_game() {
    xdotool windowfocus --sync "$MAIN_WINDOW" 2>/dev/null || true
    xdotool key alt+F4
    poll 30 game_exited || { kill "$GAME_PID"; fail "game still running after Alt+F4"; }
    wait "$GAME_PID" || fail "game exited with status $?"
    expect_no_key_held "after Alt+F4"
}

game_exited() { ! kill -0 "$GAME_PID" 2>/dev/null; }

# A key held in the server reaches the next window that takes the keyboard, the game's or the window
# manager's, as if the player held it.
expect_no_key_held() {
    held=$(python3 "$(dirname "$E2E_LIB")/keys-held.py") || fail "could not read the keyboard's state"
    [ -z "$held" ] || fail "keys held $1: $held"
}

# Saves a screenshot of the whole screen under the artefact directory.
screenshot() {
    mkdir -p "$ARTEFACTS"
    import -window root "$ARTEFACTS/$1.png"
}

# Client area of a window: width height.
client_size() {
    xdotool getwindowgeometry --shell "$1" | awk -F= '/^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print w, h}'
}

# Waits until a window manager has framed the window; prints the frame: left right top bottom.
wait_framed() {
    for _ in $(seq 1 200); do
        extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ',')
        [ -n "$extents" ] && { echo "$extents"; return 0; }
        sleep 0.05
    done
    return 1
}

# What the window manager lets the player do with the window, as in ALLOWED_ACTIONS without prefix.
allowed_actions() {
    xprop -id "$1" _NET_WM_ALLOWED_ACTIONS 2>/dev/null | sed 's/.* = //; s/_NET_WM_ACTION_//g; s/,//g'
}
