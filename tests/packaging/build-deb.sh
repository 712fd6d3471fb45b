#!/bin/sh
# Makes the Debian source package of the tree as it stands, then builds the source and binary
# packages from it with dpkg-buildpackage into a fresh directory, for the tests that inspect them.
# The unit and GUI tests are not run again there (nocheck): the test command runs them.
# usage: build-deb.sh <source tree> <output directory>
set -eu
src=$(cd "$1" && pwd)
rm -rf "$2"
mkdir -p "$2"
cd "$2"
# dpkg-source writes into the current directory; it warns that the tree's folder is not named
# vekso15-<version>, which the unpacked copy is.
dpkg-source -b "$src"
set -- vekso15_*.dsc
dpkg-source -x "$1" source
cd source
DEB_BUILD_OPTIONS=nocheck dpkg-buildpackage -us -uc -j"$(nproc)"
