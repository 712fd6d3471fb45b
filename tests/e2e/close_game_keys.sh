#!/bin/sh
# Closing the game leaves no key held in the server, even when the game's window is gone before the
# key releases are sent, as on a loaded machine. Here xdotool takes its time over each key, so
# Alt+F4 ends the game between the presses and the releases.
# shellcheck source-path=SCRIPTDIR source=lib.sh
. "$E2E_LIB"

real=$(command -v xdotool)
mkdir slow
cat >slow/xdotool <<WRAPPER
#!/bin/sh
[ "\$1" = key ] && { shift; exec "$real" key --delay 2000 "\$@"; }
exec "$real" "\$@"
WRAPPER
chmod +x slow/xdotool
PATH="$PWD/slow:$PATH"

start_game
close_game
held=$(python3 "$(dirname "$E2E_LIB")/keys-held.py")
[ -z "$held" ] || fail "keys held after the game closed: $held"
