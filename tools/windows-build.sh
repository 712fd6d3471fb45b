#!/bin/sh
# The Windows release from Debian alone: installs the cross tools, builds (or reuses) Qt for
# MinGW-w64, cross-compiles the game and its tests, makes the installer and the portable zip, and
# tests them under Wine: the unit and offscreen GUI tests, then install, play and uninstall.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-packages.sh" packages-windows.txt
jobs=$(nproc)
started=$(date +%s)
qt=$("$root/tools/windows/qt.sh")
echo "Qt for Windows: $qt ($(( $(date +%s) - started )) s)"

# The windows preset finds Qt through VEKSO_QT_WINDOWS; its build directory is build-windows.
build="$root/build-windows"
cd "$root"
VEKSO_QT_WINDOWS=$qt cmake --preset windows >/dev/null
cmake --build --preset windows -j "$jobs"

# The release folder, then the installer and the portable zip made from it.
packages=$("$root/tools/windows/package.sh" "$build")
setup=$(echo "$packages" | sed -n 1p)
echo "Release: $(echo "$packages" | tr '\n' ' ')"

# Under Wine on a virtual X server, in a Wine prefix of their own.
"$root/tools/windows/wine-tests.sh" "$qt" "$build" "$setup"
