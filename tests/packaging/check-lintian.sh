#!/bin/sh
# Runs Debian's package checker on the build's upload, the source package and the binary ones: any
# error or warning fails, and everything it says is shown.
# usage: check-lintian.sh <directory holding the .changes>
set -eu
set -- "$1"/*.changes
{ [ $# -eq 1 ] && [ -f "$1" ]; } || { echo "FAIL: expected exactly one .changes, found: $*" >&2; exit 1; }
# As root lintian only warns about it; the tags below are what counts.
lintian --fail-on error,warning --display-info "$1"
echo "lintian: no error and no warning on $(basename "$1")"
