#!/bin/sh
# Writes a gzip and, where brotli is installed, a brotli copy beside each site file a server can
# send compressed, and prints what the site weighs raw and as sent compressed.
# usage: tools/web/site-size.sh <site folder>
set -eu
site=$1
find "$site" -type f \( -name '*.gz' -o -name '*.br' \) -delete
raw=0 gz=0 br=0
for file in $(find "$site" -type f | sort); do
    bytes=$(stat -c %s "$file")
    raw=$((raw + bytes))
    case $file in
    *.html | *.js | *.wasm | *.webmanifest | *.svg | *.txt)
        gzip -9 -n -k -f "$file"
        gz=$((gz + $(stat -c %s "$file.gz")))
        if command -v brotli >/dev/null; then
            brotli -q 11 -k -f "$file"
            br=$((br + $(stat -c %s "$file.br")))
        else
            br=$((br + $(stat -c %s "$file.gz")))
        fi ;;
    *) gz=$((gz + bytes)) br=$((br + bytes)) ;;
    esac
done
echo "Site $site: $raw bytes raw, $gz bytes with gzip, $br bytes with brotli"
