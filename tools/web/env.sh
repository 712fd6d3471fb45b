# Sourced inside the Debian 13 tree before a CMake configure against Qt for WebAssembly: Qt's
# toolchain file finds Emscripten through EMSDK, the folder tools/web/qt.sh makes for Debian's.
# usage: . tools/web/env.sh   (from the repository's root, after tools/web/qt.sh)
# shellcheck shell=sh
export EMSDK="${VEKSO_WEB_CACHE:?run through tools/web/tree.sh}/emsdk"
[ -n "${VEKSO_WEB_QT:-}" ] || VEKSO_WEB_QT=$(tools/web/qt-prefix.sh)
export VEKSO_WEB_QT
