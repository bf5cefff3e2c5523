#!/usr/bin/env bash
# drag-under-openbox.sh <shell_drag_probe> [folder for the screenshots]
# Under a window manager (run it through scripts/with-openbox.sh): a vertex of the drawn triangle dragged
# with the real pointer, as a user drags it (xdotool: press, small moves, release), reshapes the triangle
# (the sides change while the button is down and are given when it is let go), and Ctrl+Z, typed as a
# user types it, brings the sides back. Screenshots of the whole screen mid-drag and after the release
# go to the folder (a temporary one when none is given), and the time the program took for each move is
# printed.
set -uo pipefail
probe="$1"
shots="${2:-}"
work="$(mktemp -d)"
trap 'exec 3>&- 2>/dev/null; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
[ -n "$shots" ] || shots="$work/shots"
mkdir -p "$shots"
export XDG_CONFIG_HOME="$work/config"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

mkfifo "$work/in"
"$probe" <"$work/in" >"$work/out" 2>"$work/err" &
pid=$!
exec 3>"$work/in"

# Waits for the probe's next line that starts with $1 (at most 20 s) and puts it into $line.
consumed=0
line=""
expect() {
  local total next
  for _ in $(seq 200); do
    total="$(wc -l <"$work/out")"
    while [ "$consumed" -lt "$total" ]; do
      consumed=$((consumed + 1))
      next="$(sed -n "${consumed}p" "$work/out")"
      if [[ "$next" == "$1"* ]]; then
        line="$next"
        return 0
      fi
    done
    sleep 0.1
  done
  line=""
  return 1
}
ask() {
  echo "$1" >&3
  expect "$2"
}

expect VERTEX || {
  echo "FAIL: the probe did not start"
  cat "$work/err"
  exit 1
}
vertex="$line"
read -r _ x y <<<"$vertex"
echo "vertex A on screen at $x,$y"
ask values VALUES
before="$line"
echo "before: $before"

# Press on the vertex, move it in small steps as a hand does (down and to the right), hold it there.
xdotool mousemove --sync "$x" "$y"
sleep 0.3
xdotool mousedown 1
sleep 0.2
for step in $(seq 1 30); do
  xdotool mousemove --sync "$((x + 2 * step))" "$((y + step))"
  sleep 0.02
done
sleep 0.3
ask values VALUES
mid="$line"
echo "mid-drag: $mid"
ask "shot $shots/drag-mid.png" SHOT
xdotool mouseup 1
sleep 0.5
ask values VALUES
after="$line"
echo "after the release: $after"
ask "shot $shots/drag-after.png" SHOT
ask frames FRAMES
frames="$line"
echo "moves while dragging: $frames (milliseconds each)"

# The focus stayed on the vertex: Ctrl+Z there goes back to the sides before the drag.
xdotool key ctrl+z
sleep 0.5
ask values VALUES
undone="$line"
echo "after Ctrl+Z: $undone"
xdotool key ctrl+y
sleep 0.5
ask values VALUES
redone="$line"
echo "after Ctrl+Y: $redone"

sides() { sed -E 's/.*(a=[^ ]* b=[^ ]* c=[^ ]*).*/\1/' <<<"$1"; }
grep -q "dragging=1" <<<"$mid" || fail "the vertex was not held while the button was down"
[ "$(sides "$mid")" != "$(sides "$before")" ] || fail "the sides did not follow the pointer"
grep -q "dragging=0" <<<"$after" || fail "the release did not end the drag"
grep -q "marks=3,2,1 undo=1" <<<"$after" || fail "the dragged sides are not the givens: $after"
[ "$(sides "$after")" = "$(sides "$mid")" ] || fail "the release gave other sides than the last frame showed"
[ "$(sides "$undone")" = "$(sides "$before")" ] || fail "Ctrl+Z did not bring the sides back: $undone"
[ "$(sides "$redone")" = "$(sides "$after")" ] || fail "Ctrl+Y did not give the dragged sides again: $redone"
grep -qE "^FRAMES [1-9]" <<<"$frames" || fail "no move reached the drawing while the vertex was held"
echo "screenshots: $shots/drag-mid.png, $shots/drag-after.png"

echo quit >&3
wait "$pid"
if [ "$failures" -eq 0 ]; then
  echo "PASS: a real pointer drag reshapes the triangle, the release gives its sides, Ctrl+Z and Ctrl+Y walk back and forth"
fi
exit $((failures > 0))
