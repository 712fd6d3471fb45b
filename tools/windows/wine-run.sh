#!/bin/sh
# ctest's emulator for the Windows build: runs one of its programs under Wine, in the prefix and
# with the DLL path wine-tests.sh prepared.
exec wine "$@"
