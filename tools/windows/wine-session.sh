#!/bin/sh
# One Wine session on the current X display: makes the prefix, runs the Windows build's ctest
# suite, then the end-to-end scenario of the installer; stops the prefix's Wine server at the end.
# usage: wine-session.sh <build directory> <setup.exe>
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$1 setup=$2
trap 'wineserver -k 2>/dev/null || true' EXIT
started=$(date +%s)
wine wineboot -i >/dev/null 2>&1
echo "Wine prefix made in $(( $(date +%s) - started )) s"
(cd "$build" && ctest --output-on-failure -j "$(nproc)")
# The installed game must find every DLL it needs in its own folder.
env -u WINEPATH sh "$here/wine-e2e.sh" "$setup"
