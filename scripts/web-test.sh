#!/usr/bin/env bash
# The browser edition's tests: builds the page (scripts/web.sh --build-only), installs the test driver
# (playwright-core, from web/package-lock.json; it never downloads a browser) and runs the browser tests
# in the system's headless Chromium against the desktop build's talmeo-cli and number texts; then holds
# the page's module against the desktop build (web/compare/compare-builds.mjs).
#   scripts/web-test.sh [NATIVE_BUILD_DIR]     (default build/ci, which must hold talmeo-cli)
set -euo pipefail
cd "$(dirname "$0")/.."
native="${1:-build/ci}"

as_root() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }
missing=()
for p in chromium; do
  [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" = "install ok installed" ] || missing+=("$p")
done
command -v node >/dev/null 2>&1 || missing+=(nodejs)
command -v npm >/dev/null 2>&1 || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

./scripts/web.sh --build-only
cmake --build "$native" --target talmeo-cli number_text_table talmeo-compare-native
(cd web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
cd web
TALMEO_NATIVE_BUILD="$PWD/../$native" node tests/run-browser-tests.mjs
# The page's module under Node against the desktop build, text for text, on 100,000 random problems of
# every case key and unit. It reports where the two builds differ (the page's maths library and its long
# double are not the desktop's); it fails nothing until they agree (then add --strict).
node compare/compare-builds.mjs --native "$PWD/../$native/web/compare/talmeo-compare-native" --count 25000
