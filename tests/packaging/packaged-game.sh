#!/bin/sh
# Scenario: the game unpacked from its Debian package, started through the desktop launcher,
# runs the packaged program in the player's data directory and writes nothing elsewhere.
# Needs DEB_DIR (the directory holding the .deb) besides what lib.sh needs.
# shellcheck source-path=SCRIPTDIR source=../e2e/lib.sh
. "$E2E_LIB"

here=$(pwd -P)
set -- "$DEB_DIR"/*.deb
{ [ $# -eq 1 ] && [ -f "$1" ]; } || fail "expected exactly one package in $DEB_DIR"
dpkg-deb -x "$1" root
export XDG_DATA_HOME="$here/data"
GAME="$here/root/usr/games/vekso15-launch"

start_game
[ "$(readlink "/proc/$GAME_PID/exe")" = "$here/root/usr/games/vekso15" ] || fail "the launcher did not start the packaged game"
[ "$(readlink "/proc/$GAME_PID/cwd")" = "$XDG_DATA_HOME/vekso15" ] || fail "game runs in $(readlink "/proc/$GAME_PID/cwd")"
screenshot packaged-game
close_game

left=$(find . -mindepth 1 -maxdepth 1 -printf '%f\n' | LC_ALL=C sort | tr '\n' ' ')
[ "$left" = "data game.log root " ] || fail "unexpected files here: $left"
