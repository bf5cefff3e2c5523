#!/usr/bin/env bash
# Runs every test: installs what is missing, configures and builds with warnings as errors, runs ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
cmake --preset ci
cmake --build --preset ci
ctest --preset ci -j "$(nproc)"
