#!/bin/sh
# Runs shellcheck over every shell script of the source tree: the tracked *.sh files and the
# tracked files that start with a sh shebang. Without git's index (a source tarball), every such
# file under the tree. Directives in the scripts say where sourced files are.
# usage: shellcheck.sh <source tree>
set -eu
cd "$1"
command -v shellcheck >/dev/null || { echo "FAIL: shellcheck is not installed (tools/packages-test.txt)" >&2; exit 1; }
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    files() { git ls-files; }
else
    files() { find . -path './.git' -prune -o -path './build*' -prune -o -type f -print | sed 's|^\./||'; }
fi
scripts=$(mktemp)
trap 'rm -f "$scripts"' EXIT
files | while read -r file; do
    [ -f "$file" ] || continue
    case "$file" in
    *.sh) echo "$file" ;;
    *) if head -n 1 "$file" | grep -Eq '^#!(/usr)?/bin/(env )?(sh|dash|bash)( |$)'; then echo "$file"; fi ;;
    esac
done >"$scripts"
[ -s "$scripts" ] || { echo "FAIL: no shell script found in $1" >&2; exit 1; }
echo "shellcheck: $(wc -l <"$scripts") scripts"
tr '\n' '\0' <"$scripts" | xargs -0 shellcheck -x
echo "shellcheck: no finding"
