#!/bin/sh
# Checks that the desktop launcher starts the game beside it in the player's data directory,
# however it is called: XDG_DATA_HOME absolute, unset, empty or relative (the XDG default then),
# a path with spaces, called through PATH or by a relative path.
# usage: check-launcher.sh <launcher script>
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
work=$(cd "$work" && pwd -P)
mkdir -p "$work/bin" "$work/home" "$work/elsewhere"
cp "$1" "$work/bin/vekso15-launch"
# A stand-in for the game: reports the directory it was started in.
printf '#!/bin/sh\npwd -P\n' >"$work/bin/vekso15"
chmod +x "$work/bin/vekso15-launch" "$work/bin/vekso15"

failures=0
# expect <case> <expected directory> <VAR=value...> <command>: runs from another directory with
# a clean environment.
expect() {
    name=$1 expected=$2
    shift 2
    got=$(cd "$work/elsewhere" && env -i PATH="$work/bin:/usr/bin:/bin" HOME="$work/home" "$@" 2>&1) \
        || got="failed: $got"
    if [ "$got" != "$expected" ]; then
        echo "FAIL: $name: started in '$got', expected '$expected'" >&2
        failures=$((failures + 1))
    fi
}
default="$work/home/.local/share/vekso15"
expect "absolute XDG_DATA_HOME" "$work/xdg/vekso15" XDG_DATA_HOME="$work/xdg" "$work/bin/vekso15-launch"
expect "XDG_DATA_HOME unset" "$default" "$work/bin/vekso15-launch"
expect "XDG_DATA_HOME empty" "$default" XDG_DATA_HOME= "$work/bin/vekso15-launch"
expect "relative XDG_DATA_HOME" "$default" XDG_DATA_HOME=relative "$work/bin/vekso15-launch"
expect "spaces in the path" "$work/with space/vekso15" XDG_DATA_HOME="$work/with space" "$work/bin/vekso15-launch"
expect "called through PATH" "$default" vekso15-launch
expect "called by a relative path" "$default" ../bin/vekso15-launch

[ -z "$(ls -A "$work/elsewhere")" ] || { echo "FAIL: wrote into the calling directory" >&2; failures=$((failures + 1)); }
[ "$failures" -eq 0 ] || exit 1
echo "launcher starts the game in the data directory"
