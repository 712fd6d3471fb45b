#!/bin/sh
# Scenario: the packaged game, started through the desktop launcher, runs the packaged program in
# the player's data directory, writes its 20-byte settings file there when Alt+F4 ends it, and
# nothing elsewhere. The package is the game's .deb in DEB_DIR, unpacked here, or without DEB_DIR
# the installed one (the autopkgtest). Needs what lib.sh needs besides.
# shellcheck source-path=SCRIPTDIR source=../e2e/lib.sh
. "$E2E_LIB"

here=$(pwd -P)
root=
if [ -n "${DEB_DIR:-}" ]; then
    set -- "$DEB_DIR"/vekso15_*.deb
    { [ $# -eq 1 ] && [ -f "$1" ]; } || fail "expected exactly one game package in $DEB_DIR"
    dpkg-deb -x "$1" root
    root=$here/root
fi
export XDG_DATA_HOME="$here/data"
GAME="$root/usr/games/vekso15-launch"

start_game
[ "$(readlink "/proc/$GAME_PID/exe")" = "$root/usr/games/vekso15" ] || fail "the launcher did not start the packaged game"
[ "$(readlink "/proc/$GAME_PID/cwd")" = "$XDG_DATA_HOME/vekso15" ] || fail "game runs in $(readlink "/proc/$GAME_PID/cwd")"
screenshot packaged-game
close_game

written=$(find data ! -type d -printf '%p:%s bytes\n' | LC_ALL=C sort | tr '\n' ' ')
[ "$written" = "data/vekso15/vekso15.cfg:20 bytes " ] ||
    fail "expected the 20-byte settings file alone in the data directory, found: $written"
left=$(find . -mindepth 1 -maxdepth 1 -printf '%f\n' | LC_ALL=C sort | tr '\n' ' ')
[ "$left" = "data game.log ${root:+root }" ] || fail "unexpected files here: $left"
