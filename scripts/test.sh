#!/usr/bin/env bash
# Runs every test: installs what is missing, then configures, builds and runs the whole suite twice:
# with warnings as errors (ci), and under AddressSanitizer and UndefinedBehaviorSanitizer (asan); then the
# browser edition (scripts/web-test.sh: the page built with emscripten, tested in headless Chromium).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
jobs="$(nproc)"
status=0
for preset in ci asan; do
  echo "== $preset =="
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs" || status=1
done
echo "== web =="
./scripts/web-test.sh build/ci || { echo "web: the browser edition's build or tests FAILED"; status=1; }
exit "$status"
