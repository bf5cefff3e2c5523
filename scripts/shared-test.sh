#!/usr/bin/env bash
# Builds the libraries, talmeo-cli and the Python module as shared libraries (preset shared), installs
# them into a scratch prefix and checks what an outside user meets there: talmeo-cli runs from the prefix
# with the libraries beside it, and a small program builds and runs against the installed tree through
# the CMake package and through pkg-config, as does the Python module (tests/consumer).
set -euo pipefail
cd "$(dirname "$0")/.."
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
work="$PWD/build/shared/consumer-test"
cmake --preset shared "${launcher[@]}"
cmake --build --preset shared -j "$(nproc)"
CXX="${CXX:-c++}" TALMEO_TEST_PYTHON=/usr/bin/python3 tests/consumer/run-consumer-test.sh build/shared "$work"
# talmeo-cli (the consumer test installed the libraries, their headers and the Python module).
cmake --install build/shared --prefix "$work/prefix" --component Unspecified >/dev/null
got="$(env -u LD_LIBRARY_PATH "$work/prefix/bin/talmeo-cli" solve a=3 b=4 c=5)"
got="${got%%$'\n'*}"
if [ "$got" != "E' possibile costruire un solo triangolo" ]; then
  echo "shared: the installed talmeo-cli answered: $got" >&2
  exit 1
fi
if ! grep -q "$work/prefix/.*libtalmeo_solver" <<<"$(ldd "$work/prefix/bin/talmeo-cli")"; then
  echo "shared: the installed talmeo-cli does not load the installed libtalmeo_solver" >&2
  ldd "$work/prefix/bin/talmeo-cli" >&2
  exit 1
fi
# The Python module, installed by the consumer test, loads the installed libraries too.
module="$(find "$work/prefix" -name '_talmeo*.so' -print -quit)"
if [ -z "$module" ] || ! grep -q "$work/prefix/.*libtalmeo_solver" <<<"$(ldd "$module")"; then
  echo "shared: the installed Python module does not load the installed libtalmeo_solver" >&2
  [ -z "$module" ] || ldd "$module" >&2
  exit 1
fi
echo "shared: talmeo-cli, the consumer and the Python module work against the installed shared libraries"
