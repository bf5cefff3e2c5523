#!/usr/bin/env bash
# Reads Talmeo's accessibility tree as a screen reader does: over AT-SPI, on a private X display and a
# private session bus that this script starts and stops itself.
#   atspi-tree-test.sh TALMEO_PROGRAM [--dump]
# Without --dump it checks the document window (see atspi-tree.py); with --dump it only prints the tree.
# Exit code 77 (a skip for ctest) only when Xvfb, dbus, the AT-SPI core or python3-pyatspi is missing.
set -uo pipefail

program=${1:?usage: atspi-tree-test.sh TALMEO_PROGRAM [--dump]}
shift
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3 # the system's Python: python3-pyatspi is installed for it

skip() {
  echo "SKIPPED: $1 (scripts/deps.sh --test installs xvfb, dbus-x11, at-spi2-core and python3-pyatspi)"
  exit 77
}
command -v Xvfb >/dev/null || skip "Xvfb is missing"
command -v dbus-daemon >/dev/null || skip "dbus-daemon is missing"
launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [ -x "$candidate" ] && launcher=$candidate && break
done
[ -n "$launcher" ] || skip "at-spi-bus-launcher (at-spi2-core) is missing"
[ -x "$python" ] && "$python" -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is missing"

work=$(mktemp -d)
pids=() # started here, stopped in reverse order
children_of() { cat /proc/"$1"/task/*/children 2>/dev/null; }
# Stops the descendants of a process deepest first, each while its parent still lives to collect it.
stop_descendants() {
  local child
  for child in $(children_of "$1"); do
    stop_descendants "$child"
    kill "$child" 2>/dev/null
    for _ in $(seq 40); do
      grep -qw "$child" <<<"$(children_of "$1")" || break
      sleep 0.05
    done
  done
}
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    stop_descendants "${pids[i]}"
    kill "${pids[i]}" 2>/dev/null
    wait "${pids[i]}" 2>/dev/null
  done
  rm -rf "$work"
}
trap cleanup EXIT

# A private X display: Xvfb picks a free number and writes it to the descriptor.
exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
display=""
# Up to 30 s: on a loaded machine the server can take several seconds to come up.
for _ in $(seq 300); do
  read -r -t 0.1 -u "$display_fd" display && break
done
[ -n "$display" ] || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$display"

# A private session bus; the accessibility bus launcher and the registry hang off it.
dbus-daemon --session --nofork --print-address=1 >"$work/bus-address" 2>"$work/bus.log" &
pids+=($!)
for _ in $(seq 400); do
  [ -s "$work/bus-address" ] && break
  sleep 0.05
done
[ -s "$work/bus-address" ] || { echo "FAIL: the private session bus did not start"; cat "$work/bus.log"; exit 1; }
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus-address")
export DBUS_SESSION_BUS_ADDRESS
"$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
pids+=($!)

# The program with a fresh settings store, its accessibility bridge on without a desktop session.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
# Under AddressSanitizer: libxkbcommon-x11 hands strndup a name that is not NUL-terminated within its
# buffer, and the sanitizer's strndup wrapper reads past it before the X platform is up. The program's own
# code is not involved; keep the plain strndup for this run.
if [ -n "${ASAN_OPTIONS:-}" ]; then
  export ASAN_OPTIONS="$ASAN_OPTIONS:intercept_strndup=0"
fi
unset QT_QPA_PLATFORMTHEME
"$program" >"$work/program.log" 2>&1 &
app_pid=$!
pids+=("$app_pid")

"$python" "$here/atspi-tree.py" --pid "$app_pid" "$@"
status=$?
if [ "$status" -ne 0 ]; then
  echo "--- program output"
  cat "$work/program.log"
  echo "--- launcher output"
  cat "$work/launcher.log"
fi
exit "$status"
