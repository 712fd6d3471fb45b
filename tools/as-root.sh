#!/bin/sh
# Runs a command as root: as it is when already root, through sudo otherwise. The one place the
# tools ask for the administrator.
# usage: tools/as-root.sh <command> [args...]
set -eu
if [ "$(id -u)" -eq 0 ]; then exec "$@"; fi
exec sudo "$@"
