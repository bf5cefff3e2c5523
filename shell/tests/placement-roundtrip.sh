#!/usr/bin/env bash
# placement-roundtrip.sh <talmeo program> [fit]
# Under a window manager (run it through scripts/with-openbox.sh): the stored placement of the main
# window survives start, Esci (typed as a user does: Alt+F, E) and restart exactly, for a few stored
# placements; the window's outer edges on screen are the stored ones; a window maximised at exit comes
# back maximised and un-maximises to its earlier edges.
# With "fit" (on a 1920x1080 screen at QT_SCALE_FACTOR=1.5, 1280x720 logical pixels): a stored window
# taller than the screen opens inside it, and what it stores then is stable from run to run.
set -uo pipefail
program="$1"
mode="${2:-}"
config="$(mktemp -d)"
trap 'rm -rf "$config"' EXIT
export XDG_CONFIG_HOME="$config"
store="$config/TALMEO/TALMEO.conf"
failures=0

store_placement() { # left top width height
  mkdir -p "$config/TALMEO"
  printf '[Settings]\nMainLeft=%s\nMainTop=%s\nMainWidth=%s\nMainHeight=%s\n' "$@" >"$store"
}
stored() {
  local key
  for key in MainLeft MainTop MainWidth MainHeight; do
    printf '%s=%s ' "$key" "$(sed -n "s/^$key=//p" "$store")"
  done
}

# The outer edges (frame included) of the window: xwininfo gives the inside's place and size, the window
# manager's _NET_FRAME_EXTENTS the frame around it.
outer_geometry() { # window id
  local id="$1" x y w h l r t b
  x="$(xwininfo -id "$id" | sed -n 's/.*Absolute upper-left X: *//p')"
  y="$(xwininfo -id "$id" | sed -n 's/.*Absolute upper-left Y: *//p')"
  w="$(xwininfo -id "$id" | sed -n 's/.*Width: *//p')"
  h="$(xwininfo -id "$id" | sed -n 's/.*Height: *//p')"
  read -r l r t b < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ',')
  echo "$((x - ${l:-0})) $((y - ${t:-0})) $((w + ${l:-0} + ${r:-0})) $((h + ${t:-0} + ${b:-0}))"
}
pixels() { awk -v t="$1" 'BEGIN { printf "%d", (t / 15) + 0.5 }'; }

# Waits until the window's outer edges and state have held still for over a second (at most 12 s): the
# window manager's frame and the program's own correction take longer on a loaded machine or a fresh
# display.
settle() { # window id
  local last="" now="" still=0
  for _ in $(seq 60); do
    now="$(outer_geometry "$1") $(xprop -id "$1" _NET_WM_STATE 2>/dev/null)"
    if [ "$now" = "$last" ]; then
      still=$((still + 1))
      [ "$still" -ge 6 ] && return 0
    else
      still=0
      last="$now"
    fi
    sleep 0.2
  done
}

# A double click on the title bar: openbox maximises the window, or un-maximises it.
toggle_maximised() { # window id
  local x y
  read -r x y _ < <(outer_geometry "$1")
  xdotool mousemove --sync "$((x + 60))" "$((y + 8))" click --repeat 2 --delay 80 1
  sleep 0.3
  settle "$1"
}
is_maximised() { grep -q '_NET_WM_STATE_MAXIMIZED_VERT' <<<"$(xprop -id "$1" _NET_WM_STATE)"; }

# One run: start, wait for the window, run the optional action on it ($1: a function taking the window
# id), note its outer geometry and maximised state, choose Esci from the keyboard, wait for the program
# to end. Prints the outer geometry, then "maximised" or "normal".
one_run() {
  local action="${1:-}"
  "$program" >/dev/null 2>&1 &
  local pid=$! id=""
  for _ in $(seq 100); do
    id="$(xdotool search --onlyvisible --pid "$pid" --name '^TALMEO$' 2>/dev/null)"
    id="${id%%$'\n'*}"
    [ -n "$id" ] && break
    sleep 0.1
  done
  if [ -z "$id" ]; then
    echo "FAIL: the main window did not appear" >&2
    kill "$pid" 2>/dev/null
    return 1
  fi
  settle "$id" # the window manager's frame and the program's own correction
  # Where the caller knows the state to expect, a slow machine gets up to 15 s more to reach it: the
  # result is still the state found then (a window that never gets there fails as before).
  if [ -n "${expected_shown:-}" ] && [ -z "$action" ]; then
    for _ in $(seq 75); do
      [ "$(outer_geometry "$id") $(is_maximised "$id" && echo maximised || echo normal)" = "$expected_shown" ] && break
      sleep 0.2
    done
  fi
  [ -n "$action" ] && "$action" "$id"
  echo "$(outer_geometry "$id") $(is_maximised "$id" && echo maximised || echo normal)"
  xdotool windowactivate --sync "$id" >/dev/null 2>&1
  xdotool key --clearmodifiers alt+f
  sleep 0.3
  xdotool key e
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: Esci did not end the program" >&2
    kill "$pid"
    return 1
  fi
  wait "$pid"
}

check_case() { # left top width height (twips)
  store_placement "$@"
  local expected="MainLeft=$1 MainTop=$2 MainWidth=$3 MainHeight=$4 "
  local expected_outer="$(pixels "$1") $(pixels "$2") $(pixels "$3") $(pixels "$4")"
  local run before="$failures"
  for run in 1 2; do
    local shown
    shown="$(expected_shown="$expected_outer normal" one_run)" || { failures=$((failures + 1)); return; }
    if [ "$shown" != "$expected_outer normal" ]; then
      echo "FAIL: run $run of $*: outer window at $shown, stored $expected_outer"
      failures=$((failures + 1))
    fi
    if [ "$(stored)" != "$expected" ]; then
      echo "FAIL: run $run of $*: stored $(stored), expected $expected"
      failures=$((failures + 1))
    fi
  done
  [ "$failures" -eq "$before" ] && echo "ok: $* round-trips (outer $expected_outer)"
}

# Maximised at exit: the next start shows it maximised, and un-maximising gives back the outer edges it
# had before it was maximised; a start after that un-maximised exit restores them again.
check_maximised() { # left top width height (twips)
  store_placement "$@"
  local normal_outer="$(pixels "$1") $(pixels "$2") $(pixels "$3") $(pixels "$4")"
  local before="$failures" shown
  shown="$(one_run toggle_maximised)" || { failures=$((failures + 1)); return; }
  [ "${shown##* }" = maximised ] || { echo "FAIL: the double click did not maximise ($shown)"; failures=$((failures + 1)); }
  grep -q '^MainMaximized=1' "$store" || { echo "FAIL: MainMaximized=1 not stored"; failures=$((failures + 1)); }
  local maximised_outer="${shown% *}"
  shown="$(expected_shown="$maximised_outer maximised" one_run)" || { failures=$((failures + 1)); return; }
  if [ "$shown" != "$maximised_outer maximised" ]; then
    echo "FAIL: restarted as $shown, expected $maximised_outer maximised"
    failures=$((failures + 1))
  fi
  shown="$(one_run toggle_maximised)" || { failures=$((failures + 1)); return; }
  if [ "$shown" != "$normal_outer normal" ]; then
    echo "FAIL: un-maximised to $shown, expected $normal_outer normal"
    failures=$((failures + 1))
  fi
  if [ "$(stored)" != "MainLeft=$1 MainTop=$2 MainWidth=$3 MainHeight=$4 " ]; then
    echo "FAIL: after un-maximising stored $(stored)"
    failures=$((failures + 1))
  fi
  shown="$(expected_shown="$normal_outer normal" one_run)" || { failures=$((failures + 1)); return; }
  [ "$shown" = "$normal_outer normal" ] || { echo "FAIL: last start at $shown"; failures=$((failures + 1)); }
  [ "$failures" -eq "$before" ] && echo "ok: $* maximised at exit comes back maximised (outer $maximised_outer), un-maximises to $normal_outer"
}

# Fitting: the outer window (physical pixels on screen) lies inside the screen, and the stored values
# settle at once.
check_fit() { # left top width height (twips)
  store_placement "$@"
  local before="$failures" run shown previous=""
  read -r screen_w screen_h < <(xwininfo -root | sed -n 's/^ *\(Width\|Height\): *//p' | tr '\n' ' ')
  for run in 1 2 3; do
    shown="$(one_run)" || { failures=$((failures + 1)); return; }
    read -r x y w h _ <<<"$shown"
    if [ "$x" -lt 0 ] || [ "$y" -lt 0 ] || [ $((x + w)) -gt "$screen_w" ] || [ $((y + h)) -gt "$screen_h" ]; then
      echo "FAIL: run $run of $*: outer window at $shown, outside the ${screen_w}x${screen_h} screen"
      failures=$((failures + 1))
    fi
    if [ "$run" -gt 1 ] && [ "$(stored)" != "$previous" ]; then
      echo "FAIL: run $run of $*: stored $(stored) after $previous"
      failures=$((failures + 1))
    fi
    previous="$(stored)"
  done
  [ "$failures" -eq "$before" ] && echo "ok: $* fits the screen (outer $x $y $w $h on screen, stored $previous)"
}

if [ "$mode" = fit ]; then
  export QT_SCALE_FACTOR=1.5
  check_fit 1500 600 9000 12000
  check_fit 1500 200 7000 10500
  check_fit -3000 -3000 40000 40000
else
  check_case 1500 200 7000 10500
  check_case 1500 600 9000 12000
  check_case 3000 1500 10500 7515
  check_maximised 1500 600 9000 12000
fi

[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "placement round trip: all runs exact"
