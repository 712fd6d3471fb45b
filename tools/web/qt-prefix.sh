#!/bin/sh
# Prints where Qt for WebAssembly is cached for the tree's Qt sources, its Emscripten, this
# project's options and its cut of what Qt embeds (with the catalogue and the subsetter it reads).
# Run inside the tree (tools/web/tree.sh).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
# The host tools (moc, rcc, uic) are the tree's own Qt, so the target Qt is the same version; Qt's
# static libraries hold code of the Emscripten that compiled them, so its version is part of the key.
version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
key=$({ dpkg-query -W -f='${source:Package} ${source:Version}\n' qt6-base-dev qt6-svg-dev emscripten \
        qt6-translations-l10n python3-fonttools
    cat "$here/qtbase-options.txt" "$here/qt-trim.py"; } | sha256sum | cut -c1-12)
echo "${VEKSO_WEB_CACHE:?run through tools/web/tree.sh}/qt-${version%%+*}-wasm-$key"
