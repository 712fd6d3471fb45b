#!/bin/sh
# Installs the Debian packages named in the given list files (in tools/, one a line, # for
# comments) that are not installed yet.
# usage: tools/install-packages.sh <list file>...
set -eu
here=$(dirname "$0")
missing=$(for list in "$@"; do grep -v '^#' "$here/$list"; done | while read -r pkg; do
    [ -n "$pkg" ] || continue
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || echo "$pkg"
done)
[ -n "$missing" ] || exit 0
"$here/as-root.sh" env DEBIAN_FRONTEND=noninteractive apt-get update -q
# Another apt run (an unattended upgrade, another session) may hold the package lock for a while.
# shellcheck disable=SC2086 # one package a word
"$here/as-root.sh" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    -o DPkg::Lock::Timeout=900 $missing
