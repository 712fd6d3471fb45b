#!/bin/sh
# Tests the Windows build under Wine on a virtual X server, in a fresh Wine prefix: the unit and
# offscreen GUI tests through ctest, then the installer, the game and the uninstaller end to end.
# usage: wine-tests.sh <qt prefix> <build directory> <setup.exe>
set -eu
here=$(cd "$(dirname "$0")" && pwd)
qt=$1 build=$2 setup=$3

# Windows paths of the Unix directories holding the DLLs the test programs load: Qt's own and the
# compiler's runtime, where the compiler finds them.
windows_path() { printf 'Z:%s' "$1" | sed 's:/:\\:g'; }
runtime_dir() { dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name="$1")"; }
WINEPATH="$(windows_path "$qt/bin");$(windows_path "$(runtime_dir libstdc++-6.dll)")"
WINEPATH="$WINEPATH;$(windows_path "$(runtime_dir libwinpthread-1.dll)")"
export WINEPATH
export WINEPREFIX="$build/wine-prefix"
rm -rf "$WINEPREFIX"
# No Wine debug output, no offer to install Wine's .NET and HTML engines into the prefix, and no
# menu entries and icons made from the installer's shortcut in the host user's desktop menu.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export ARTEFACTS="$build/wine-artefacts"
rm -rf "$ARTEFACTS"
mkdir -p "$ARTEFACTS"

"$here/../../tests/e2e/with-xvfb.sh" sh "$here/wine-session.sh" "$build" "$setup"
