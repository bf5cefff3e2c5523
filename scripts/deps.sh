#!/usr/bin/env bash
# Installs, with apt-get, whatever this Debian 12 machine lacks.
#   scripts/deps.sh          to build, run, install and package Talmeo (run.sh, package.sh)
#   scripts/deps.sh --test   the same and what the desktop tests need: GoogleTest, Boost's multiprecision
#                            numbers, Xvfb, openbox, xdotool and x11-utils for the window-manager tests,
#                            the screen-reader tree, Doxygen, lintian, and the comma locale (it_IT.UTF-8)
#                            that one number-text test runs under
#   scripts/deps.sh --web    the browser edition's tools: emscripten, Chromium, Node.js and npm
# test.sh runs --test first and --web beside the first build, so that the two overlap.
# qt6-translations-l10n holds Qt's own Italian texts, which the program loads.
set -euo pipefail

packages=(
  build-essential cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-svg-dev qt6-translations-l10n libgl1-mesa-dev fonts-dejavu-core
  libcli11-dev nlohmann-json3-dev
  python3 python3-dev pybind11-dev
  dpkg-dev file man-db
)
with_tests=0
case "${1:-}" in
--test)
  with_tests=1
  packages+=(
    libgtest-dev libgmock-dev libbenchmark-dev libboost-dev
    xvfb xauth locales poppler-utils
    python3-pytest doxygen groff lintian appstream
    at-spi2-core python3-pyatspi dbus-x11
    openbox xdotool x11-utils
  )
  ;;
--web)
  packages=(emscripten chromium)
  command -v node >/dev/null 2>&1 || packages+=(nodejs)
  command -v npm >/dev/null 2>&1 || packages+=(npm)
  ;;
esac
missing=()
for p in "${packages[@]}"; do
  if ! [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" = "install ok installed" ]; then
    missing+=("$p")
  fi
done

as_root() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ "$with_tests" = 1 ] && ! grep -qi '^it_IT\.utf-\?8$' <<<"$(locale -a 2>/dev/null)"; then
  if [ -f /etc/locale.gen ]; then
    as_root sed -i 's/^# *\(it_IT.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^it_IT.UTF-8 UTF-8' /etc/locale.gen || echo 'it_IT.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
    as_root locale-gen >/dev/null || echo "note: it_IT.UTF-8 could not be generated; the comma-locale test will be skipped"
  fi
fi
