# Keeps every core busy with stress-ng, as on a loaded machine, until the script that sources this
# exits (its exit trap is set here). Sourced by the tools that test under load.
# shellcheck shell=sh
command -v stress-ng >/dev/null || { echo "stress-ng is not installed" >&2; exit 2; }
stress-ng --cpu "$(nproc)" --quiet &
cpu_load=$!
end_cpu_load() { kill "$cpu_load" 2>/dev/null || true; wait "$cpu_load" 2>/dev/null || true; }
trap end_cpu_load EXIT
trap 'exit 1' INT TERM
