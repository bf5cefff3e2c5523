#!/usr/bin/env bash
# Makes the Debian package: installs what is missing, configures the package preset (the programs,
# optimised at link time), builds it and runs cpack. Prints the package's path; install it with
#   sudo apt install ./build/package/talmeo_<version>_<architecture>.deb
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake --preset package "${launcher[@]}" >/dev/null
cmake --build --preset package
rm -f build/package/talmeo_*.deb
cpack -G DEB --config build/package/CPackConfig.cmake -B build/package >/dev/null
deb=$(find build/package -maxdepth 1 -name 'talmeo_*.deb')
echo "The package: $deb"
echo "Install it with: sudo apt install ./$deb"
