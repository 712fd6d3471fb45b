#!/bin/sh
# A first run in an empty directory: Alt+F4 writes the 20 bytes of the layout's settings.
# shellcheck source-path=SCRIPTDIR source=lib.sh
. "$E2E_LIB"

[ -z "$(ls -A)" ] || fail "working directory is not empty"
start_game
close_game
[ -f vekso15.cfg ] || fail "no settings file after Alt+F4"
bytes=$(od -An -tx1 vekso15.cfg | tr -s ' \n' '  ' | sed 's/^ //; s/ $//')
[ "$bytes" = "04 00 00 00 00 80 00 00 00 80 80 00 0f 00 00 80 ff 00 00 00" ] || fail "first close wrote: $bytes"
