#!/bin/sh
# Re-exports the icons into a scratch copy of the source tree and checks the files come out byte
# for byte as stored: the exporter keeps the pixels and the stored rows' filters.
# usage: check-icon-export.sh <icon-export> <source tree>
set -eu
exporter=$1 root=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/resources"
cp -R "$root/resources/icon.svg" "$root/resources/icons" "$scratch/resources/"
QT_QPA_PLATFORM=offscreen "$exporter" "$scratch" || { echo "FAIL: the exporter failed" >&2; exit 1; }
status=0
for stored in "$root"/resources/icons/hicolor/*/apps/vekso15.png "$root"/resources/icons/web/*.png; do
    exported=$scratch/${stored#"$root"/}
    if cmp -s "$stored" "$exported"; then
        echo "same: ${stored#"$root"/}"
    else
        echo "FAIL: the exporter writes ${stored#"$root"/} otherwise than stored" >&2
        status=1
    fi
done
exit "$status"
