#!/bin/sh
# Prints where Qt for Windows is cached for the host Qt's version and this project's options.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
# The host tools (moc, rcc, uic) come from Debian's native Qt, so the target Qt is the same version.
version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
key=$(cat "$here/mingw-w64.cmake" "$here/qtbase-options.txt" | sha256sum | cut -c1-12)
echo "${XDG_CACHE_HOME:-$HOME/.cache}/vekso15/qt-${version%%+*}-mingw-$key"
