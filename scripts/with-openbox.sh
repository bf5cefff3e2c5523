#!/usr/bin/env bash
# with-openbox.sh <command> [arguments...]
# Runs the command on a private X display with a window manager: starts Xvfb (1280x1024, 96 dpi, or
# WITH_OPENBOX_SCREEN=WxHxD) on a free display number, starts openbox on it, waits until openbox manages
# the screen, runs the command with DISPLAY set and QT_QPA_PLATFORM=xcb, then stops both.
# When Xvfb, openbox or xdotool is missing it says so and exits 77, which ctest reports as skipped.
set -uo pipefail

for tool in Xvfb openbox xdotool xprop xwininfo; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIPPED: $tool is not installed (scripts/deps.sh --test installs it); the window-manager checks did not run"
    exit 77
  fi
done

work="$(mktemp -d)"
xvfb_pid=""
openbox_pid=""
finish() {
  [ -n "$openbox_pid" ] && kill "$openbox_pid" 2>/dev/null && wait "$openbox_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT

# Xvfb picks a free display number itself and writes it to the descriptor.
exec 5>"$work/display"
Xvfb -displayfd 5 -screen 0 "${WITH_OPENBOX_SCREEN:-1280x1024x24}" -dpi 96 -nolisten tcp \
  >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 5>&-
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
if [ ! -s "$work/display" ]; then
  echo "SKIPPED: Xvfb did not start:"; cat "$work/xvfb.log"
  exit 77
fi
export DISPLAY=":$(head -n1 "$work/display")"

# An empty configuration folder: openbox runs with its own defaults, never the user's.
XDG_CONFIG_HOME="$work/config" openbox --sm-disable >"$work/openbox.log" 2>&1 &
openbox_pid=$!
for _ in $(seq 100); do
  grep -q 'window id' <<<"$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null)" && break
  sleep 0.1
done
if ! grep -q 'window id' <<<"$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null)"; then
  echo "SKIPPED: openbox did not take the screen:"; cat "$work/openbox.log"
  exit 77
fi

export QT_QPA_PLATFORM=xcb
"$@"
