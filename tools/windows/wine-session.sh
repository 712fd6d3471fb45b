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
# Wine's own Tahoma (fonts-wine), Windows' interface font, where Windows keeps its fonts: Wine's
# message box and Qt's font list find it only there. Without it the menus fell back to a serif
# face (Qt listed only the fonts of /usr/share/fonts) and the message box cut a Cyrillic text short.
cp /usr/share/wine/fonts/tahoma.ttf /usr/share/wine/fonts/tahomabd.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
echo "Wine prefix made in $(( $(date +%s) - started )) s"
(cd "$build" && ctest --output-on-failure -j "$(nproc)")
# The installed game must find every DLL it needs in its own folder.
env -u WINEPATH sh "$here/wine-e2e.sh" "$setup"
