#!/bin/sh
# Builds the committed tree twice, in two folders of different names and one after the other, and
# checks that both give the same bytes: the stripped Linux executable, the Debian package, the
# stripped Windows executable, its installer and its zip. Names what differs (with diffoscope's
# account where it is installed). Each build is a clone of the commit: uncommitted changes are not built.
# usage: tools/reproducible-check.sh [commit]   (default HEAD; the Windows half needs Qt for Windows,
#        which tools/windows-build.sh builds or finds in its cache)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
commit=$(git -C "$root" rev-parse "${1:-HEAD}")
"$root/tools/install-packages.sh" packages-build.txt packages-windows.txt
qt=$("$root/tools/windows/qt.sh")
jobs=$(nproc)
work=$(mktemp -d "${TMPDIR:-/var/tmp}/vekso15-reproducible.XXXXXX")
trap 'rm -rf "$work"' EXIT
trap 'exit 1' INT TERM

# The builds date what they make by the commit's time themselves.
unset SOURCE_DATE_EPOCH

# build <folder>: a clone of the commit in <folder>/src, built there; what is compared goes to <folder>/out.
build() {
    src=$1/src out=$1/out
    mkdir -p "$out"
    git clone -q --no-checkout "$root" "$src"
    git -C "$src" checkout -q "$commit"
    echo "== building $commit in $src ($(date -u +%H:%M:%S) UTC)"
    cmake -S "$src" -B "$src/build" -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$src/build" -j "$jobs" >/dev/null
    cmake --install "$src/build" --prefix "$1/install" --strip >/dev/null
    cp "$(find "$1/install" -type f -name vekso15)" "$out/vekso15"
    (cd "$src/build" && cpack -B "$1/deb" >/dev/null)
    cp "$1"/deb/*.deb "$out/"
    (cd "$src" && VEKSO_QT_WINDOWS=$qt cmake --preset windows -DBUILD_TESTING=OFF >/dev/null)
    cmake --build "$src/build-windows" -j "$jobs" >/dev/null
    "$src/tools/windows/package.sh" "$src/build-windows" | while read -r package; do cp "$package" "$out/"; done
    cp "$src/build-windows/release/Vekso15/vekso15.exe" "$out/"
}

build "$work/first"
# Another folder, another length of path, and a later time.
build "$work/second-build-elsewhere"

status=0
for file in "$work/first/out"/*; do
    name=$(basename "$file")
    other="$work/second-build-elsewhere/out/$name"
    if cmp -s "$file" "$other"; then
        echo "same: $name ($(wc -c <"$file") bytes)"
        continue
    fi
    status=1
    echo "DIFFERS: $name"
    if command -v diffoscope >/dev/null; then
        diffoscope --text - "$file" "$other" | head -n 60 || true
    else
        cmp -l "$file" "$other" | head -n 5 || true
    fi
done
[ "$status" = 0 ] && echo "reproducible: every package the same bytes from both builds"
exit "$status"
