#!/bin/sh
# Serves the site the web command wrote as a real host would: Debian 13's Caddy, in the web
# command's tree, with tools/web/Caddyfile (the brotli and gzip copies, application/wasm, the
# cache headers the service worker's updates rely on), on the loopback address until stopped.
# Runs as you; root is asked for (tools/as-root.sh) to enter the tree and to install Caddy there.
# usage: tools/web-serve.sh [port] [site folder]   (port 8015 and build-web/site by default)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
port=${1:-8015}
site=$(cd "${2:-$root/build-web/site}" 2>/dev/null && pwd) || site=""
[ -f "$site/index.html" ] || { echo "web-serve: no site in ${2:-$root/build-web/site}: run tools/web-build.sh first" >&2; exit 1; }
[ -f "$site/vekso15.wasm.br" ] || echo "web-serve: $site has no brotli copies: run tools/web/site-size.sh $site" >&2
tree="$root/tools/web/tree.sh"
"$tree" --root "$root/tools/install-packages.sh" packages-web-site.txt
echo "Serving $site at http://127.0.0.1:$port/ (Ctrl+C stops)"
exec "$tree" env VEKSO_SERVE_PORT="$port" VEKSO_SERVE_SITE="$site" \
    caddy run --config "$root/tools/web/Caddyfile" --adapter caddyfile
