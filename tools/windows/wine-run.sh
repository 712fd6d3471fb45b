#!/bin/sh
# ctest's emulator for the Windows build: runs one of its programs under Wine, in the prefix and
# with the DLL path wine-tests.sh prepared.
# Wine hands no QT_ variable to a Windows program, but takes WINEQT_x as QT_x: the test's own (its
# platform plugin) go that way. A program started without a console sends its Qt Test log to the
# debugger; forced to the standard streams, it reaches ctest as on Linux.
for var in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
    export "WINE$var=$(printenv "$var")"
done
export WINEQT_FORCE_STDERR_LOGGING=1
exec wine "$@"
