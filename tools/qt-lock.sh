#!/bin/sh
# Runs a command holding the lock of a Qt cache folder (<folder>.lock beside it), so that one
# command at a time builds, restores or finishes that folder; the command runs with
# VEKSO_QT_LOCKED naming the folder, and a script it starts that would take the lock again (the
# Qt scripts' restore from an archive) goes on under it.
# usage: tools/qt-lock.sh <Qt cache folder> <command> [args...]
set -eu
prefix=$1
shift
mkdir -p "$(dirname "$prefix")"
# -o: the lock is the waiting flock's, not inherited by what the command leaves running.
VEKSO_QT_LOCKED=$prefix exec flock -o "$prefix.lock" "$@"
