#!/bin/sh
# Runs a test as an ordinary user: root reads and writes past permission bits, so a test of what a
# player meets at a read-only file would pass as root whatever the game did. Run as root (CI), the
# test runs as nobody, in a home of its own made for it and removed after; run as anyone else, as is.
# usage: as-ordinary-user.sh <test program> [args...]
set -eu
[ "$(id -u)" -eq 0 ] || exec "$@"
user=nobody
group=$(id -gn "$user")
# A build tree closed to other users (one under /root) leaves the test to root, as it was, saying so.
if ! setpriv --reuid="$user" --regid="$group" --clear-groups test -x "$1"; then
    echo "as-ordinary-user: $user cannot reach $1: running as root, where permission bits hide faults" >&2
    exec "$@"
fi
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/runtime"
chown -R "$user:$group" "$home"
status=0
HOME=$home USER=$user LOGNAME=$user XDG_RUNTIME_DIR=$home/runtime \
    setpriv --reuid="$user" --regid="$group" --clear-groups "$@" || status=$?
exit "$status"
