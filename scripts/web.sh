#!/usr/bin/env bash
# Builds Talmeo's browser edition into build/web/site/ and serves it at http://127.0.0.1:8080/.
#   ./scripts/web.sh               install what is missing, build, serve (Ctrl+C stops)
#   ./scripts/web.sh --build-only  install what is missing, build
# The page is static files: any static file server can serve build/web/site/.
set -euo pipefail
cd "$(dirname "$0")/.."

build_only=0
for arg in "$@"; do
  case "$arg" in
    --build-only) build_only=1 ;;
    -h|--help) sed -n '2,5p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "web.sh: unknown option '$arg' (use --build-only)" >&2; exit 2 ;;
  esac
done

as_root() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }
missing=()
for p in emscripten cmake ninja-build python3; do
  [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" = "install ok installed" ] || missing+=("$p")
done
# Node.js runs emscripten's own tools; any node on the PATH will do, else Debian's.
command -v node >/dev/null 2>&1 || missing+=(nodejs)
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Debian's emscripten keeps its JavaScript helpers (acorn) in /usr/share/nodejs, where Debian's node looks
# and a node from elsewhere does not.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
# The system libraries come prebuilt with Debian's package (a read-only cache). Without them, they are
# built once into a writable cache under build/ (minutes).
if [ ! -f /usr/share/emscripten/cache/sysroot_install.stamp ]; then
  export EM_CACHE="$PWD/build/web/emcache" EM_FROZEN_CACHE=0
  mkdir -p "$EM_CACHE"
fi

site="$PWD/build/web/site"
emcmake cmake -S web -B build/web/cmake -G Ninja -DCMAKE_BUILD_TYPE=Release -DTALMEO_WEB_SITE_DIR="$site" >/dev/null
cmake --build build/web/cmake -j "$(nproc)"

# The service worker's cache is named after what it holds, so that a new build replaces the old files.
version="$(cd "$site" && cat $(ls | grep -v '^sw\.js$' | sort) | sha256sum | cut -c1-16)"
sed -i "s/const CacheVersion = \"[^\"]*\"/const CacheVersion = \"$version\"/" "$site/sw.js"
echo "Built $site"

if [ "$build_only" = 1 ]; then
  exit 0
fi
echo "Serving http://127.0.0.1:8080/ (Ctrl+C stops)"
cd "$site"
exec python3 -m http.server 8080 --bind 127.0.0.1
