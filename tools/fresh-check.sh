#!/bin/sh
# Proves the README's commands on a minimal Debian 12 (bookworm, the default) or Debian 13
# (trixie): in a copy of a debootstrap minbase tree of that release (built once and cached), a
# clean clone of the current commit runs the test command, then the play command under Xvfb until
# the game's window maps and Alt+F4 ends it with status 0; last, dpkg-buildpackage builds the
# source package and the binary ones in the checkout (running the unit and offscreen tests), they
# must pass lintian, the autopkgtest must pass on the installed game, and the packages are kept in
# /var/tmp/vekso15-packages/<release>/ (a package built on Debian 13 needs Debian 13). Prints each
# step's time and ends with PASS or FAIL (exit status 0 or 1). Run as root on Debian 12 or 13;
# either checks either release.
# usage: tools/fresh-check.sh [bookworm|trixie]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
suite=${1:-bookworm}
case "$suite" in
bookworm) release="Debian 12" ;;
trixie) release="Debian 13" ;;
*) echo "usage: tools/fresh-check.sh [bookworm|trixie]" >&2; exit 2 ;;
esac
cache=/var/cache/vekso15-fresh-check
packages=/var/tmp/vekso15-packages/$suite
# The play command builds the game before its window can map: the deadline covers that build.
window_deadline=1800

[ "$(id -u)" -eq 0 ] || { echo "fresh-check: run as root" >&2; exit 1; }
. /etc/os-release
host_suite=${VERSION_CODENAME:-}
case "$host_suite" in
bookworm | trixie) ;;
*) echo "fresh-check: runs on Debian 12 or 13, not on '${PRETTY_NAME:-this system}'" >&2; exit 1 ;;
esac
commit=$(git -C "$root" rev-parse HEAD)
[ -z "$(git -C "$root" status --porcelain)" ] ||
    echo "fresh-check: uncommitted changes are not checked, only commit $commit"

mkdir -p "$cache"
work=$(mktemp -d "/var/tmp/vekso15-fresh-check-$suite.XXXXXX")
tree="$work/tree"
log="$work.log"
summary=""
run_started=$(date +%s)

# Processes left in the tree (a bus, a server a test started) hold its mounts: they end first,
# then every mount goes, innermost first. The scratch tree is removed only with nothing mounted
# in it, as removing through a bound /dev would reach the host's.
cleanup() {
    trap - EXIT
    trap '' INT TERM HUP
    for pass in TERM KILL; do
        pids=""
        for dir in /proc/[0-9]*; do
            [ "$(readlink "$dir/root" 2>/dev/null)" = "$tree" ] && pids="$pids ${dir#/proc/}"
        done
        [ -z "$pids" ] && break
        # shellcheck disable=SC2086 # one process id a word
        kill -s "$pass" $pids 2>/dev/null || true
        for _ in $(seq 1 50); do
            alive=""
            for pid in $pids; do [ -d "/proc/$pid" ] && alive="$alive $pid"; done
            [ -z "$alive" ] && break
            sleep 0.1
        done
    done
    for target in $(mounts_in_work); do
        umount "$target" 2>/dev/null || umount -l "$target" || echo "fresh-check: could not unmount $target" >&2
    done
    if [ -n "$(mounts_in_work)" ]; then
        echo "fresh-check: mounts left under $work; the scratch tree is kept" >&2
    else
        rm -rf "$work"
    fi
}
# Innermost first: /dev/pts sorts after /dev.
mounts_in_work() { awk -v w="$work/" 'index($2, w) == 1 { print $2 }' /proc/mounts | sort -r; }
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

# step <name> <command...>: runs the command with its output in the log, records its time; on
# failure shows the log's end and stops with FAIL. The subshell keeps -e in force in the command.
step() {
    name=$1
    shift
    echo "== $name"
    echo "== $name" >>"$log"
    started=$(date +%s)
    set +e
    (set -e; "$@") >>"$log" 2>&1
    status=$?
    set -e
    took=$(($(date +%s) - started))
    summary="$summary$(printf '%-34s %6d s  %s' "$name" "$took" "$([ "$status" -eq 0 ] && echo ok || echo "FAILED ($status)")")
"
    if [ "$status" -ne 0 ]; then
        tail -n 60 "$log"
        finish FAIL "$name failed" || exit 1
    fi
}

finish() {
    echo
    echo "fresh-check of $commit on a minimal $release ($suite):"
    printf '%s' "$summary"
    printf '%-34s %6d s\n' total $(($(date +%s) - run_started))
    echo "log: $log"
    echo "$1${2:+: $2}"
    [ "$1" = PASS ]
}

# The Debian archive apt already uses on this machine (known once apt has read its lists): the
# host's own release is found there, and the other one in the same archive.
host_mirror() {
    # shellcheck disable=SC2016 # apt's own placeholder
    apt-get indextargets --format '$(SITE)' "Release: $host_suite" 'Component: main' 'Identifier: Packages' | head -n 1
}

# Each release's cached tree is made once, whole or not at all; a run that finds it being made waits.
make_tree() {
    exec 9>"$cache/.$suite.lock"
    flock 9
    if [ ! -d "$cache/$suite-minbase" ]; then
        mirror=$(host_mirror)
        [ -n "$mirror" ] || { apt-get update -q; mirror=$(host_mirror); }
        echo "mirror: $mirror"
        rm -rf "$cache/$suite-minbase.new"
        debootstrap --variant=minbase "$suite" "$cache/$suite-minbase.new" "$mirror"
        mv "$cache/$suite-minbase.new" "$cache/$suite-minbase"
    fi
    exec 9>&-
}

# The same sources (with the tree's release named in place of the host's: bookworm-updates becomes
# trixie-updates), keys and archive settings as the host's apt, a resolver, and no services started
# by package scripts (nothing runs an init system in the tree).
prepare_tree() {
    cp -a "$cache/$suite-minbase" "$tree"
    rm -f "$tree/etc/apt/sources.list"
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] && sed "s/\\b$host_suite\\b/$suite/g" "$file" >"$tree$file"
    done
    for key in /etc/apt/trusted.gpg /etc/apt/trusted.gpg.d/* $(sed -n 's/.*[Ss]igned-[Bb]y[=:] *\([^] ]*\).*/\1/p' \
        /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources 2>/dev/null); do
        [ -f "$key" ] && [ ! -e "$tree$key" ] && mkdir -p "$tree$(dirname "$key")" && cp "$key" "$tree$key"
    done
    apt-config dump Acquire::Check-Valid-Until Acquire::Check-Date Acquire::http::Proxy Acquire::https::Proxy \
        >"$tree/etc/apt/apt.conf.d/99host-archive"
    cp -L /etc/resolv.conf "$tree/etc/resolv.conf"
    printf '#!/bin/sh\nexit 101\n' >"$tree/usr/sbin/policy-rc.d"
    chmod +x "$tree/usr/sbin/policy-rc.d"
    git clone -q --no-hardlinks --no-checkout "$root" "$tree/root/vekso15"
    git -C "$tree/root/vekso15" checkout -q --detach "$commit"
}

# mount_at <directory in the tree> <mount arguments...>: private, so nothing propagates to the host.
mount_at() {
    target="$tree$1"
    shift
    mount "$@" "$target"
    mount --make-private "$target"
}

mount_tree() {
    mount_at /proc -t proc proc
    mount_at /sys --bind /sys
    mount_at /dev --bind /dev
    mount_at /dev/pts --bind /dev/pts
    mount_at /dev/shm -t tmpfs -o mode=1777,nosuid,nodev tmpfs
}

# A root login's environment on an installed Debian, which has a UTF-8 locale (a bare tree has
# none): C.UTF-8, which every Debian 12 and 13 has. Without one, Qt types the window's UTF-8 title as
# Latin-1 and the end-to-end tests' search for it by name fails.
in_tree() {
    chroot "$tree" /usr/bin/env -i HOME=/root LANG=C.UTF-8 \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin sh -c "cd /root/vekso15 && $1"
}

# The packages built in the tree (beside the checkout), kept on the host for this release.
keep_package() {
    mkdir -p "$packages"
    rm -f "$packages"/vekso15*
    cp "$tree"/root/vekso15*.* "$packages/"
    echo "packages: $(ls "$packages")"
}

echo "fresh-check of $commit; log in $log"
step "install debootstrap" "$root/tools/install-packages.sh" packages-fresh-check.txt
step "minimal tree ($suite, cached)" make_tree
step "copy tree, clone commit" prepare_tree
step "mount /proc /sys /dev" mount_tree
step "test command" in_tree ./tools/test.sh
step "play command, Alt+F4" in_tree "./tests/e2e/with-xvfb.sh sh /root/vekso15/tools/play-check.sh $window_deadline"
step "Debian packages, dpkg-buildpackage" in_tree "./tools/install-packages.sh packages-debian.txt && dpkg-buildpackage -us -uc -j\"\$(nproc)\""
step "lintian on source and .deb" in_tree "lintian --fail-on error,warning --display-info ../vekso15_*.changes"
step "autopkgtest, installed game" in_tree "autopkgtest ../vekso15_*.changes -- null"
step "keep package in $packages" keep_package
finish PASS
