#!/bin/sh
# Builds the committed tree twice, in two folders of different names and one after the other, and
# checks that both give the same bytes: the Debian source package and the binary packages that
# dpkg-buildpackage makes of it (the game's and its debug symbols'; the first build runs the tests,
# the second skips them), the stripped Windows executable, its installer and its zip. Names what
# differs, with diffoscope's account. Each build is a clone of the commit: uncommitted changes are not built.
# usage: tools/reproducible-check.sh [commit]   (default HEAD; the Windows half needs Qt for Windows,
#        which tools/windows-build.sh builds or finds in its cache)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
commit=$(git -C "$root" rev-parse "${1:-HEAD}")
"$root/tools/install-packages.sh" packages-build.txt packages-debian.txt packages-windows.txt
qt=$("$root/tools/windows/qt.sh")
jobs=$(nproc)
work=$(mktemp -d "${TMPDIR:-/var/tmp}/vekso15-reproducible.XXXXXX")
trap 'rm -rf "$work"' EXIT
trap 'exit 1' INT TERM

# The builds date what they make by the commit's time themselves.
unset SOURCE_DATE_EPOCH

# build <folder> <DEB_BUILD_OPTIONS>: a clone of the commit in <folder>/src, built there; what is
# compared goes to <folder>/out.
build() {
    src=$1/src out=$1/out
    mkdir -p "$out"
    git clone -q --no-checkout "$root" "$src"
    git -C "$src" checkout -q "$commit"
    echo "== building $commit in $src ($(date -u +%H:%M:%S) UTC)"
    # The packages land beside the tree, in <folder>.
    (cd "$src" && DEB_BUILD_OPTIONS=$2 dpkg-buildpackage -us -uc -j"$jobs" >"$1/dpkg-buildpackage.log" 2>&1) ||
        { tail -n 40 "$1/dpkg-buildpackage.log"; exit 1; }
    cp "$1"/vekso15_*.dsc "$1"/vekso15_*.tar.xz "$1"/*.deb "$out/"
    (cd "$src" && VEKSO_QT_WINDOWS=$qt cmake --preset windows -DBUILD_TESTING=OFF >/dev/null)
    cmake --build "$src/build-windows" -j "$jobs" >/dev/null
    "$src/tools/windows/package.sh" "$src/build-windows" | while read -r package; do cp "$package" "$out/"; done
    cp "$src/build-windows/release/Vekso15/vekso15.exe" "$out/"
}

build "$work/first" ""
# Another folder, another length of path, a later time, and no tests.
build "$work/second-build-elsewhere" nocheck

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
    diffoscope --text - "$file" "$other" | head -n 60 || true
done
[ "$status" = 0 ] && echo "reproducible: every package the same bytes from both builds"
exit "$status"
