#!/bin/sh
# Saves a finished Qt cache folder as <folder name>.tar.xz with its sha256sum line beside it, or
# puts one back from the folder $VEKSO_QT_ARCHIVES names instead of building that Qt again.
# usage: tools/qt-archive.sh save <prefix> <archive folder>
#        tools/qt-archive.sh restore <prefix>
#   restore exits 0 when it put the folder back (or found it finished), 3 when there is no archive
#   of that name. Both hold the folder's lock (tools/qt-lock.sh).
set -eu

save() {
    prefix=$1
    folder=$(cd "$2" && pwd)
    name=$(basename "$prefix")
    [ -f "$prefix/.ready" ] || { echo "qt-archive: $prefix is not a finished Qt build" >&2; exit 1; }
    rm -f "$folder/$name.tar.xz.new"
    tar -C "$(dirname "$prefix")" --sort=name --owner=0 --group=0 --numeric-owner -I 'xz -9 -T8' \
        -cf "$folder/$name.tar.xz.new" "$name"
    mv "$folder/$name.tar.xz.new" "$folder/$name.tar.xz"
    (cd "$folder" && sha256sum "$name.tar.xz" >"$name.tar.xz.sha256")
    echo "qt-archive: $folder/$name.tar.xz ($(du -k "$folder/$name.tar.xz" | cut -f1) KiB)" >&2
}

# Qt's text files (CMake packages, .prl, .pc, qt.conf) name the folder by its absolute path, and
# qt.conf the host's Qt by a path relative to it: an archive made under another cache path has
# them rewritten for this one. Its binaries hold that
# path only in the names of the source files they were compiled from and, in a static Qt, as
# QLibraryInfo's prefix, which in a browser's file system names nothing either way.
restore() {
    prefix=$1
    name=$(basename "$prefix")
    parent=$(dirname "$prefix")
    # Finished by another command while this one waited for the lock: it may be in use already.
    [ ! -f "$prefix/.ready" ] || exit 0
    archive="${VEKSO_QT_ARCHIVES:-}/$name.tar.xz"
    [ -n "${VEKSO_QT_ARCHIVES:-}" ] && [ -f "$archive" ] || exit 3
    echo "qt-archive: checking and unpacking $archive" >&2
    (cd "$VEKSO_QT_ARCHIVES" && sha256sum --check --quiet "$name.tar.xz.sha256" >&2) ||
        { echo "qt-archive: $archive does not match its sha256sum line" >&2; exit 1; }
    mkdir -p "$parent"
    work=$(mktemp -d "$parent/.restore-$name.XXXXXX")
    trap 'rm -rf "$work"' EXIT
    tar -C "$work" -I 'xz -T8' -xf "$archive"
    if [ "$(ls -A "$work")" != "$name" ] || [ ! -f "$work/$name/.ready" ]; then
        echo "qt-archive: $archive does not hold one finished folder $name" >&2
        exit 1
    fi
    # Where the archive was made: the path its files give most often before the folder's name.
    origin=$(grep -rhoaI "/[^\"' =:;]*/$name" "$work/$name" | sed "s|/$name\$||" | sort | uniq -c |
        sort -rn | awk 'NR == 1 { print $2 }')
    if [ -n "$origin" ] && [ "$origin" != "$parent" ]; then
        echo "qt-archive: made under $origin, rewriting its paths to $parent" >&2
        grep -rlIF "$origin/" "$work/$name" | while IFS= read -r file; do
            FROM="$origin/" TO="$parent/" perl -pi -e 's/\Q$ENV{FROM}\E/$ENV{TO}/g' "$file"
        done
        # qt.conf names the host's Qt relative to its own folder, so that path changes with depth.
        find "$work/$name" -name '*qt.conf' | while IFS= read -r conf; do
            host=$(sed -n 's/^HostPrefix=//p' "$conf")
            case $host in /* | '') continue ;; esac
            folder=$(dirname "${conf#"$work/"}")
            host=$(realpath -m "$origin/$folder/$host")
            host=$(realpath -m --relative-to="$parent/$folder" "$host")
            sed -i "s|^HostPrefix=.*|HostPrefix=$host|" "$conf"
        done
    fi
    rm -rf "$prefix"
    mv "$work/$name" "$prefix"
}

# One command at a time in a Qt's folder: a restore, a save or the Qt script that called them.
if [ $# -ge 2 ] && [ "${VEKSO_QT_LOCKED:-}" != "$2" ]; then
    exec "$(dirname "$0")/qt-lock.sh" "$2" "$0" "$@"
fi

case ${1:-} in
    save) [ $# -eq 3 ] || { echo "usage: tools/qt-archive.sh save <prefix> <archive folder>" >&2; exit 2; }
        save "$2" "$3" ;;
    restore) [ $# -eq 2 ] || { echo "usage: tools/qt-archive.sh restore <prefix>" >&2; exit 2; }
        restore "$2" ;;
    *) echo "usage: tools/qt-archive.sh save <prefix> <archive folder> | restore <prefix>" >&2; exit 2 ;;
esac
