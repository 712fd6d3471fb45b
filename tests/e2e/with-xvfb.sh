#!/bin/sh
# Runs a command against a fresh Xvfb server, in a fresh empty working directory.
# usage: with-xvfb.sh <command> [args...]   (DISPLAY and E2E_LIB are set for the command; its status is returned)
set -eu
E2E_LIB=${E2E_LIB:-$(cd "$(dirname "$0")" && pwd)/lib.sh}
export E2E_LIB
# shellcheck source-path=SCRIPTDIR source=lib.sh
. "$E2E_LIB"
work=$(mktemp -d)
# Outside the working directory, which starts empty.
xvfb_log=$(mktemp)
cleanup() {
    end_sessions
    rm -rf "$work" "$xvfb_log"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
start_xvfb "$xvfb_log"
# Windows are found by their Russian titles, which Qt writes as UTF-8 only under a UTF-8 locale;
# a caller with no locale at all (a bare container) would otherwise see no window appear.
export LC_ALL=C.UTF-8
# Cyrillic typing with xdotool is reliable only with a Russian layout present.
setxkbmap -layout us,ru 2>/dev/null || true
cd "$work"
# Its status is the script's (set -e).
"$@"
