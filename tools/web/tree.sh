#!/bin/sh
# Runs a command in a Debian 13 (trixie) tree, made once with debootstrap in a cache outside the
# repository ($VEKSO_WEB_CACHE, /var/cache/vekso15-web by default) and given the packages of
# tools/packages-web.txt, with the repository and the cache at the same paths as on the host. On a
# Debian 13 host the command runs directly once the list is installed there. Exits with the
# command's status. The command runs as the user who ran this, in the home of that user (its own
# home is bound into the tree); --root runs it as root, for the steps that write the tree or the
# machine-wide cache. Making the tree and entering it ask for root (tools/as-root.sh).
# usage: tools/web/tree.sh [--root] <command> [args...]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
suite=trixie
# The cache of the tree and of everything built in it; the scripts run there read it from here.
VEKSO_WEB_CACHE=${VEKSO_WEB_CACHE:-/var/cache/vekso15-web}
export VEKSO_WEB_CACHE
cache=$VEKSO_WEB_CACHE
tree="$cache/$suite"

# Who the command runs as: the caller, or root; past the step to root, as the first stage said.
# The stages after it are told by their first arguments: --in-namespace, then --as=<uid>:<gid>
# and --home=<folder>.
stage=""
[ "${1:-}" != --in-namespace ] || { stage=namespace; shift; }
case ${1:-} in
    --as=*) as=${1#--as=}; home=${2#--home=}; shift 2 ;;
    --root) as=0:0; home=/root; shift ;;
    *) as=$(id -u):$(id -g); home=$HOME ;;
esac
[ $# -gt 0 ] || { echo "usage: tools/web/tree.sh [--root] <command> [args...]" >&2; exit 2; }
. /etc/os-release
host_suite=${VERSION_CODENAME:-}
if [ "$host_suite" = "$suite" ]; then
    "$root/tools/install-packages.sh" packages-web.txt
    [ "$as" != 0:0 ] || exec "$root/tools/as-root.sh" "$@"
    exec "$@"
fi
[ "$(id -u)" -eq 0 ] || exec "$root/tools/as-root.sh" "$0" --as="$as" --home="$home" "$@"

# in_tree <uid>:<gid> <command> [args...]: the command in the tree from the current folder, as
# that user, with a login's environment (C.UTF-8, as a bare tree has no other locale; root's home
# is the tree's own, another user's the one bound in) and the tools' own variables.
in_tree() {
    user=$1
    shift
    # shellcheck disable=SC2016 # expanded by the shell in the tree
    set -- sh -c 'cd "$0" 2>/dev/null || cd "$1"; shift; exec "$@"' "$PWD" "$root" "$@"
    for name in $(env | sed -n 's/^\(VEKSO_[A-Za-z0-9_]*\)=.*/\1/p; s/^\(CI\|TERM\|CMAKE_BUILD_PARALLEL_LEVEL\)=.*/\1/p'); do
        eval "set -- \"\$name=\${$name}\" \"\$@\""
    done
    user_home=/root
    [ "$user" = 0:0 ] || user_home=$home
    chroot --userspec="$user" "$tree" /usr/bin/env -i HOME="$user_home" LANG=C.UTF-8 \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
}

# Second stage, in a mount namespace of its own (so the mounts end with the command and several
# commands can use the tree at once): the mounts, the packages, the command.
if [ "$stage" = namespace ]; then
    mount -t proc proc "$tree/proc"
    mount --bind /sys "$tree/sys"
    mount --bind /dev "$tree/dev"
    mount --bind /dev/pts "$tree/dev/pts"
    mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$tree/dev/shm"
    mount --bind /tmp "$tree/tmp"
    # The repository, the cache, for a git worktree the repository that holds its history, and
    # the folder of Qt archives the Qt scripts may unpack from.
    common=$(git -C "$root" rev-parse --path-format=absolute --git-common-dir 2>/dev/null || true)
    archives=""
    [ -d "${VEKSO_QT_ARCHIVES:-}" ] && archives=$(cd "$VEKSO_QT_ARCHIVES" && pwd)
    user_home=""
    [ "$as" = 0:0 ] || user_home=$home
    for dir in ${user_home:+"$user_home"} "$root" "$cache" ${common:+"$common"} ${archives:+"$archives"}; do
        case $dir in /tmp/*) continue ;; esac
        mkdir -p "$tree$dir"
        mount --bind "$dir" "$tree$dir"
    done
    cp -L /etc/resolv.conf "$tree/etc/resolv.conf"
    (
        flock 9
        # The certificate authorities this machine's administrator added (a proxy's, say) are
        # trusted in the tree too, or downloads over TLS there (npm's) fail where the host's work.
        local_cas=/usr/local/share/ca-certificates
        changed=""
        if [ -d "$local_cas" ] && ! diff -r "$local_cas" "$tree$local_cas" >/dev/null 2>&1; then
            rm -rf "$tree$local_cas"
            cp -r "$local_cas" "$tree$local_cas"
            changed=yes
        fi
        in_tree 0:0 "$root/tools/install-packages.sh" packages-web.txt >&2
        [ -z "$changed" ] || in_tree 0:0 update-ca-certificates >&2
    ) 9>"$cache/.lock"
    exec 9>&-
    in_tree "$as" "$@"
    exit $?
fi

# The Debian archive apt already uses on this machine (known once apt has read its lists).
host_mirror() {
    # shellcheck disable=SC2016 # apt's own placeholder
    apt-get indextargets --format '$(SITE)' "Release: $host_suite" 'Component: main' 'Identifier: Packages' | head -n 1
}

# The tree is made once, whole or not at all; a run that finds it being made waits.
mkdir -p "$cache"
(
    flock 9
    [ -d "$tree" ] && exit 0
    "$root/tools/install-packages.sh" packages-web-host.txt >&2
    mirror=$(host_mirror)
    [ -n "$mirror" ] || { apt-get update -q; mirror=$(host_mirror); }
    [ -n "$mirror" ] || { echo "tree: no Debian archive found in apt's lists" >&2; exit 1; }
    echo "tree: making a Debian 13 tree in $tree from $mirror" >&2
    rm -rf "$tree.new"
    debootstrap --variant=minbase "$suite" "$tree.new" "$mirror" >&2
    # The sources of the tree's Qt are fetched with apt's source client, so the list has deb-src too;
    # package scripts start no services (nothing runs an init system in the tree).
    printf '%s\n' "deb $mirror $suite main" "deb-src $mirror $suite main" \
        "deb $mirror $suite-updates main" "deb-src $mirror $suite-updates main" \
        >"$tree.new/etc/apt/sources.list"
    apt-config dump Acquire::http::Proxy Acquire::https::Proxy >"$tree.new/etc/apt/apt.conf.d/99host-archive"
    printf '#!/bin/sh\nexit 101\n' >"$tree.new/usr/sbin/policy-rc.d"
    chmod +x "$tree.new/usr/sbin/policy-rc.d"
    mv "$tree.new" "$tree"
) 9>"$cache/.lock"

exec unshare --mount --propagation private "$0" --in-namespace --as="$as" --home="$home" "$@"
