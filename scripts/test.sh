#!/usr/bin/env bash
# Runs every test: installs what is missing, then configures, builds and runs the whole suite twice:
# with warnings as errors (ci), and under AddressSanitizer and UndefinedBehaviorSanitizer (asan); then the
# libraries, talmeo-cli and the Python module as shared libraries, checked installed
# (scripts/shared-test.sh); then the browser edition (scripts/web-test.sh: the page built with
# emscripten, tested in headless Chromium).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh --test
# The browser edition's tools (emscripten, Chromium) are fetched and installed while the first leg builds.
mkdir -p build
./scripts/deps.sh --web >build/deps-web.log 2>&1 &
web_deps=$!
jobs="$(nproc)"
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
status=0
for preset in ci asan; do
  echo "== $preset =="
  cmake --preset "$preset" "${launcher[@]}"
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs" || status=1
done
echo "== shared =="
./scripts/shared-test.sh || { echo "shared: the shared libraries' build or checks FAILED"; status=1; }
echo "== web =="
if ! wait "$web_deps"; then
  cat build/deps-web.log
  echo "web: installing the browser edition's tools FAILED"
  status=1
fi
./scripts/web-test.sh build/ci || { echo "web: the browser edition's build or tests FAILED"; status=1; }
exit "$status"
