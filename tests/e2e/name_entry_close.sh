# The name entry under a window manager (metacity): Alt+F4 and the manager's close leave it open
# with its name, and OK still stores the result; closing the game while it waits ends the program
# without storing it. GAME here is the game with a solved game waiting in its name entry.
. "$E2E_LIB"

# Started again should it give up: on a loaded machine it may find the new server not ready.
WM_PID=
trap 'kill "$WM_PID" 2>/dev/null || true' EXIT
for _ in $(seq 1 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    if [ -z "$WM_PID" ] || ! kill -0 "$WM_PID" 2>/dev/null; then
        metacity --replace --sm-disable >>metacity.log 2>&1 &
        WM_PID=$!
    fi
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id" || fail "metacity did not start: $(cat metacity.log)"

# Sends a window the window manager's close request.
CLOSE_WINDOW="python3 $(dirname "$E2E_LIB")/wm-delete-window.py"

# Waits until a condition holds, polling for at most ten seconds.
wait_for() {
    for _ in $(seq 1 100); do
        eval "$1" && return 0
        sleep 0.1
    done
    return 1
}

# 1. Close requests refused: what is typed after them still reaches the name entry, and OK stores it.
start_game
ENTRY=$(wait_window "Браво !") || fail "no name entry"
xdotool windowactivate --sync "$ENTRY" 2>/dev/null || true
xdotool type --delay 50 "Anna"
xdotool key alt+F4
$CLOSE_WINDOW "$ENTRY" || fail "could not send WM_DELETE_WINDOW"
xdotool type --delay 50 "B"
xdotool key Return
wait_for '[ -s rekord4.res ]' || { screenshot name-entry-close; fail "the result was never stored"; }
# 28 bytes: length 5, "AnnaB", and 42 seconds at offset 24.
expected="05 41 6e 6e 61 42 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 2a 00 00 00"
[ "$(od -An -tx1 -v rekord4.res | tr -s ' \n' ' ' | sed 's/^ //; s/ $//')" = "$expected" ] \
    || fail "stored: $(od -An -tx1 rekord4.res)"
wait_window "Таблица рекордов в режиме  4 x 4" >/dev/null || fail "no records window after OK"
wait_for '! xdotool search --onlyvisible --name "^Браво !\$" >/dev/null 2>&1' || fail "name entry still shown after OK"
screenshot name-entry-stored
xdotool search --onlyvisible --name "^Вексо - 15\$" >/dev/null || fail "the game's window went away"
close_game

# 2. The game's window closed by the window manager while the name entry waits: the program ends, the result is not stored.
rm -f rekord4.res vekso15.cfg
start_game
wait_window "Браво !" >/dev/null || fail "no name entry"
$CLOSE_WINDOW "$MAIN_WINDOW" || fail "could not send WM_DELETE_WINDOW"
wait_for '! kill -0 "$GAME_PID" 2>/dev/null' || { screenshot name-entry-exit; kill "$GAME_PID"; fail "game still running with a name entry open"; }
wait "$GAME_PID" || fail "game exited with status $?"
[ ! -e rekord4.res ] || fail "a result was stored without OK"
[ "$(wc -c <vekso15.cfg)" -eq 20 ] || fail "settings not written at exit"
