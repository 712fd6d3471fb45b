#!/bin/sh
# Checks the Qt archive tool on a small stand-in for a cached Qt: an archive saved and put back
# under the same cache path is the folder byte for byte; put back under another (one level deeper),
# the paths in its text files name the new place, qt.conf's relative path still reaches the host's
# Qt, and its binaries are untouched; an archive that fails its sum, holds an unfinished build or
# is missing is never unpacked; two restores at once wait for the folder's lock and leave it whole.
# usage: check-qt-archive.sh <tools/qt-archive.sh>
set -eu
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
work=$(cd "$work" && pwd -P)
name=qt-6.0.0-test-0123456789ab
made="$work/made/cache"
prefix="$made/$name"
archives="$work/archives"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

mkdir -p "$prefix/lib/cmake/Qt6" "$prefix/bin" "$archives"
echo "set(file \"$prefix/mingw-w64.cmake\")" >"$prefix/lib/cmake/Qt6/qt.toolchain.cmake"
printf 'QMAKE_PRL_BUILD_DIR = %s/work-0123456789ab/build\n' "$made" >"$prefix/lib/Qt6Core.prl"
host=$(realpath -m --relative-to="$prefix/bin" /usr)
printf '[Paths]\nHostPrefix=%s\nHostData=..%s\n' "$host" "$prefix" >"$prefix/bin/target_qt.conf"
printf '\000\001%s/work-0123456789ab/src/qfile.cpp\000' "$made" >"$prefix/lib/libQt6Core.a"
cp "$prefix/lib/libQt6Core.a" "$work/binary"
touch "$prefix/.ready"

"$tool" save "$prefix" "$archives" 2>/dev/null
[ -f "$archives/$name.tar.xz" ] || fail "save wrote no $name.tar.xz"
(cd "$archives" && sha256sum --check --quiet "$name.tar.xz.sha256") || fail "the sha256sum line does not check"

# Put back where it was made.
mv "$prefix" "$work/original"
VEKSO_QT_ARCHIVES=$archives "$tool" restore "$prefix" 2>/dev/null || fail "restore in place failed"
diff -r "$work/original" "$prefix" >/dev/null || fail "restored in place, the folder differs"

# Put back under another cache path: every text file follows, the binary keeps its bytes.
moved="$work/other place/one more/cache"
VEKSO_QT_ARCHIVES=$archives "$tool" restore "$moved/$name" 2>/dev/null || fail "restore elsewhere failed"
grep -q "\"$moved/$name/mingw-w64.cmake\"" "$moved/$name/lib/cmake/Qt6/qt.toolchain.cmake" ||
    fail "toolchain file not rewritten"
grep -q "= $moved/work-" "$moved/$name/lib/Qt6Core.prl" || fail ".prl not rewritten"
grep -q "^HostData=..$moved/$name\$" "$moved/$name/bin/target_qt.conf" || fail "qt.conf not rewritten"
host=$(sed -n 's/^HostPrefix=//p' "$moved/$name/bin/target_qt.conf")
[ "$(realpath -m "$moved/$name/bin/$host")" = /usr ] || fail "qt.conf's host prefix $host is not /usr from its new place"
cmp -s "$work/binary" "$moved/$name/lib/libQt6Core.a" || fail "the binary was changed"
[ -z "$(find "$moved" -name '.restore-*')" ] || fail "a scratch folder was left behind"

# Two restores at once, started while a third command holds the folder's lock: both wait on the
# lock file beside the folder, then one puts the folder back and the other finds it whole.
together=$prefix
lock="$together.lock"
rm -rf "$together"
exec 9>"$lock"
flock 9
VEKSO_QT_ARCHIVES=$archives "$tool" restore "$together" 9>&- 2>"$work/first.log" &
first=$!
VEKSO_QT_ARCHIVES=$archives "$tool" restore "$together" 9>&- 2>"$work/second.log" &
second=$!
# Waiters on a lock are the kernel's lines with "->" in /proc/locks, for the file's inode.
inode=$(stat -c %i "$lock")
waiting() { grep -c -- "-> FLOCK .*:$inode " /proc/locks || true; }
deadline=$(($(date +%s) + 30))
while [ "$(waiting)" -lt 2 ]; do
    if ! kill -0 "$first" 2>/dev/null || ! kill -0 "$second" 2>/dev/null; then
        fail "a restore ran while another command held $lock"
        break
    fi
    [ "$(date +%s)" -lt "$deadline" ] || { fail "the restores never waited on $lock"; break; }
    sleep 0.1
done
[ ! -e "$together" ] || fail "a restore touched the folder while another command held its lock"
flock -u 9
exec 9>&-
wait "$first" || fail "the first of two restores at once failed: $(cat "$work/first.log")"
wait "$second" || fail "the second of two restores at once failed: $(cat "$work/second.log")"
diff -r "$work/original" "$together" >/dev/null || fail "after two restores at once, the folder differs"
[ -z "$(find "$(dirname "$together")" -name '.restore-*')" ] || fail "two restores at once left a scratch folder"

# expect_refused <case> <expected status>: restore must exit so and leave no folder.
expect_refused() {
    rm -rf "$work/target"
    set +e
    VEKSO_QT_ARCHIVES=$archives "$tool" restore "$work/target/$name" 2>"$work/message"
    status=$?
    set -e
    [ "$status" -eq "$2" ] || fail "$1: exit status $status, expected $2 ($(cat "$work/message"))"
    [ ! -e "$work/target/$name" ] || fail "$1: a folder was unpacked"
    [ -z "$(find "$work/target" -name '.restore-*' 2>/dev/null)" ] || fail "$1: a scratch folder was left behind"
}
cp "$archives/$name.tar.xz" "$work/good.tar.xz"
printf 'x' >>"$archives/$name.tar.xz"
expect_refused "archive not matching its sum" 1
rm -rf "$work/unfinished" && mkdir -p "$work/unfinished" && cp -r "$work/original" "$work/unfinished/$name"
rm "$work/unfinished/$name/.ready"
tar -C "$work/unfinished" -cJf "$archives/$name.tar.xz" "$name"
(cd "$archives" && sha256sum "$name.tar.xz" >"$name.tar.xz.sha256")
expect_refused "unfinished build" 1
rm "$archives/$name.tar.xz"
expect_refused "no archive of that name" 3

[ "$failures" -eq 0 ] || exit 1
echo "qt-archive: all cases passed"
