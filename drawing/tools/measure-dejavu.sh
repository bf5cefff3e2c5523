#!/usr/bin/env bash
# Measures the labels' font with Qt offscreen and writes drawing/DejaVuSansTable.inc (run once, when the
# label font or the characters measured change; needs Qt 6 Gui development files and DejaVu Sans).
set -euo pipefail
cd "$(dirname "$0")"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
g++ -std=c++20 -fPIC -O1 -o "$out/measure" MeasureDejaVu.cpp $(pkg-config --cflags --libs Qt6Gui)
QT_QPA_PLATFORM=offscreen "$out/measure" > ../DejaVuSansTable.inc 2>/dev/null
echo "wrote drawing/DejaVuSansTable.inc"
