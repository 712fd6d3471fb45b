#!/bin/sh
# Builds the Debian package with cpack into a fresh directory, for the tests that inspect it.
# usage: build-deb.sh <CPackConfig.cmake> <output directory>
set -eu
rm -rf "$2"
mkdir -p "$2"
cpack --config "$1" -B "$2"
