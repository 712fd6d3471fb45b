#!/bin/sh
# Runs a test as an ordinary user: root reads and writes past permission bits, so a test of what a
# player meets at a read-only file would pass as root whatever the game did. Run as root (CI), the
# test runs as nobody, in a home of its own made for it and removed after; run as anyone else, as is.
# usage: as-ordinary-user.sh <test program> [args...]
set -eu
[ "$(id -u)" -eq 0 ] || exec "$@"
user=nobody
group=$(id -gn "$user")
# The program and every folder above it must be open to the user.
if ! setpriv --reuid="$user" --regid="$group" --clear-groups test -x "$1"; then
    echo "FAIL: $user cannot run $1: the build tree must be readable by other users" >&2
    exit 1
fi
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/runtime"
chown -R "$user:$group" "$home"
status=0
HOME=$home USER=$user LOGNAME=$user XDG_RUNTIME_DIR=$home/runtime \
    setpriv --reuid="$user" --regid="$group" --clear-groups "$@" || status=$?
exit "$status"
