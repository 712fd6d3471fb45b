#!/bin/sh
# The Windows release from Debian alone: installs the cross tools, builds (or reuses) Qt for
# MinGW-w64, cross-compiles the game and its tests, and makes the installer and the portable zip.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-packages.sh" packages-windows.txt
qt=$("$root/tools/windows/qt.sh")
qt=$(echo "$qt" | tail -n 1)
echo "Qt for Windows: $qt"
