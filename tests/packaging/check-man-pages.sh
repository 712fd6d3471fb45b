#!/bin/sh
# Renders each manual page the way man shows it, and lints it with mandoc; any warning fails.
# usage: check-man-pages.sh <page>...
set -eu
failures=0
for page in "$@"; do
    # man's own warnings (groff, after preconv reads the UTF-8 source), as Debian's checker asks.
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    lint=$(mandoc -T lint -W warning "$page" 2>&1) || true
    if [ -n "$warnings$lint" ]; then
        printf 'FAIL: %s\n%s\n%s\n' "$page" "$warnings" "$lint" >&2
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ] || exit 1
echo "manual pages render without a warning"
