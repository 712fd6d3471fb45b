#!/bin/sh
# Under a Wayland compositor (weston, drawing into the test's X server): with XWayland the game
# runs on X11 and keeps its places and sizes; with Wayland alone it falls back to Wayland, draws
# and answers the keyboard. Alt+F4 ends every run with the settings saved; wayland_held closes
# the game under gdb, in the thread interleaving that hangs Qt's Wayland teardown.
# usage: weston.sh xwayland|wayland|wayland_held
# shellcheck source-path=SCRIPTDIR source=lib.sh
. "$E2E_LIB"
MODE=$1
# The test's own X server: XWayland's display replaces it below, a second run needs it again.
export X_DISPLAY="${X_DISPLAY:-$DISPLAY}"
if [ "$MODE" = xwayland ]; then start_weston --xwayland; else start_weston; fi
WESTON=$SESSION

# Weston 14 (Debian 13) now and then crashes by itself, in its desktop shell, and takes XWayland
# and the game's windows with it. A failure with weston gone says so and runs the scenario once
# more, afresh in a directory of its own; weston crashing again fails. A failure with weston
# alive is the game's.
fail() {
    if ! first_alive "$WESTON"; then
        echo "weston itself crashed ($*); its log ends:" >&2
        tail -n 15 weston.log >&2
        [ -z "${WESTON_CRASHED:-}" ] || { echo "FAIL: weston crashed in the second run too" >&2; exit 1; }
        for pid in ${gdb_pid:-} ${GAME_PID:-}; do kill "$pid" 2>/dev/null || true; done
        end_sessions
        mkdir second-run && cd second-run || exit 1
        echo "running the scenario once more" >&2
        export DISPLAY="$X_DISPLAY" WESTON_CRASHED=1
        exec sh "$0" "$MODE"
    fi
    echo "FAIL: $*" >&2
    exit 1
}

# A window's client area holds its controls; with a place given, it stands there below weston's
# title bar. Weston's own X11 window manager places a window that belongs to another one itself.
# Weston places a window after it is mapped, so the check is polled until it holds.
expect_window() {
    id=$(wait_window "$1") || fail "window $1 never appeared"
    poll 15 window_as_expected "$id" "$@" || fail "$1: $WHY"
    read_origin "$id"
    read_size "$id"
    echo "weston: $1: client at $ORIGIN_X,$ORIGIN_Y, ${WIDTH}x$HEIGHT"
}

# window_as_expected <window> <title> <height> <x,y|->: whether the window stands and is sized so;
# when not, WHY says how it is not.
window_as_expected() {
    read_origin "$1"
    read_size "$1"
    set -- "$@" "${4%,*}" "${4#*,}"
    if [ "$4" != - ] && ! { [ "$ORIGIN_X" -ge "$5" ] && [ "$ORIGIN_X" -le $(($5 + 20)) ] &&
        [ "$ORIGIN_Y" -ge "$6" ] && [ "$ORIGIN_Y" -le $(($6 + 60)) ]; }; then
        WHY="at $ORIGIN_X,$ORIGIN_Y: not placed at $4"
        return 1
    fi
    [ "$HEIGHT" -ge "$3" ] || { WHY="client height $HEIGHT cuts its controls (needs $3)"; return 1; }
}

# One real Alt+F4, then up to a second to see whether the game has gone; counts the presses.
alt_f4_ends_game() {
    presses=$((${presses:-0} + 1))
    xdotool key alt+F4
    poll 1 game_exited
}

# Share (0 to 1) of the screen that shows the game's green background.
green_share() {
    import -window root png:- 2>/dev/null |
        convert - -fill black +opaque "$BACKGROUND_GREEN" -fill white -opaque "$BACKGROUND_GREEN" -format '%[fx:mean]' info:
}
# Whether the game's window is drawn: weston shows its green background.
game_drawn() { awk -v g="$(green_share)" 'BEGIN { exit !(g > 0.01) }'; }

if [ "$MODE" = xwayland ]; then
    display=$(poll 15 xwayland_display) || fail "weston started no XWayland"
    # The game's windows are found on XWayland's display: the game chose X11 over Wayland.
    export DISPLAY="$display"
    start_game
    expect_window "Вексо - 15" "$MAIN_HEIGHT" "$MAIN_PLACE"
    xdotool windowfocus --sync "$MAIN_WINDOW"
    xdotool key F1
    expect_window "Помощь" "$HELP_HEIGHT" -
    # The help window has the keyboard now; a click on the banner gives it back to the main window.
    read_origin "$MAIN_WINDOW"
    xdotool mousemove $((ORIGIN_X + 300)) $((ORIGIN_Y + 50)) click 1
    close_game
else
    # No X server for the game: only Wayland is left to it. Its protocol log says, should the
    # deadline below run out, whether the keyboard and the keys ever reached it.
    run_game env -u DISPLAY WAYLAND_DEBUG=1 "$GAME"
    poll 30 game_drawn || { cat game.log >&2; fail "no game window drawn on Wayland"; }
    kill -0 "$GAME_PID" || fail "game ended before Alt+F4"
    if [ "$MODE" = wayland_held ]; then
        gdb -p "$GAME_PID" -batch -x "$(dirname "$E2E_LIB")/hold-wayland-exit.py" >gdb.log 2>&1 &
        gdb_pid=$!
        poll 60 grep -q '^waiting for F4' gdb.log || { cat gdb.log >&2; fail "gdb did not take the game"; }
    fi
    # Keys reach the game through weston's window on the test's X server, and only as real input.
    # Weston may give the new surface the keyboard a moment after it is drawn, so the key is
    # pressed again until the game ends.
    # The deadline only guards against a hang. Should it run out, the logs and the game's stacks
    # say where.
    first_press=$(date +%s)
    poll 60 alt_f4_ends_game || {
        screenshot weston-wayland-alt-f4
        # Where each of the game's threads stands, should it hang on its way out.
        if command -v gdb >/dev/null; then
            gdb -p "$GAME_PID" -batch -ex 'thread apply all bt' 2>/dev/null | grep '^#\|^Thread' >&2 || true
        fi
        kill "$GAME_PID"
        [ "$MODE" = wayland_held ] && grep -v '^\[' gdb.log | tail -n 5 >&2
        tail -n 20 weston.log >&2
        grep -v '^\[' game.log | tail -n 10 >&2
        grep -E 'wl_seat|wl_keyboard|xdg_toplevel' game.log | tail -n 30 >&2
        fail "game still running after $presses presses of Alt+F4"
    }
    if [ "$MODE" = wayland ]; then
        # How long weston took to pass the keys on, kept across runs: the figures behind the deadline.
        mkdir -p "$ARTEFACTS"
        echo "$(date -u +%FT%TZ) game gone $(($(date +%s) - first_press)) s after the first Alt+F4, $presses presses" \
            >>"$ARTEFACTS/weston-wayland-alt-f4.log"
    else
        # gdb writes its last lines as it ends, just after it has let the game go: read them then.
        wait "$gdb_pid" || true
        grep -q '^released' gdb.log || { cat gdb.log >&2; fail "gdb never held the game's close"; }
    fi
    wait "$GAME_PID" || fail "game exited with status $?"
fi
[ "$(wc -c <vekso15.cfg)" -eq 20 ] || fail "Alt+F4 under weston ($MODE) did not write the 20-byte settings"
