#!/usr/bin/env bash
# Starts Talmeo: installs what is missing, configures and builds, then opens the calculator.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake --preset release "${launcher[@]}" >/dev/null
cmake --build --preset release --target talmeo talmeo-cli
cli=build/release/cli/talmeo-cli
gui=build/release/shell/talmeo
if [ -x "$gui" ]; then
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "There is no graphical display here, so the calculator window cannot open; use the command line instead, for example: $cli solve a=3 b=4 c=5"
    exit 0
  fi
  exec "$gui" "$@"
fi
echo "Talmeo's command line, solving the triangle with sides 3, 4 and 5:"
"$cli" solve a=3 b=4 c=5
