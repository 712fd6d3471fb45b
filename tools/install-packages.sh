#!/bin/sh
# Installs the Debian packages named in the given list files that are not installed yet.
set -eu
here=$(dirname "$0")
missing=""
for list in "$@"; do
    for pkg in $(grep -v '^#' "$here/$list"); do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing="$missing $pkg"
    done
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
$sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
# Another apt run (an unattended upgrade, another session) may hold the package lock for a while.
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    -o DPkg::Lock::Timeout=900 $missing
