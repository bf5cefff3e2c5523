#!/usr/bin/env bash
# Measures talmeo-cli solve --batch in problems per second on a generated mixed input: every family of
# given elements (sides and angles, area, perimeter, both), scalene triangles of varied size and shape,
# with some problems that have no triangle and some with two.
#
#   bench/batch-throughput.sh [path/to/talmeo-cli] [number of problems] [more solve flags, e.g. --properties]
set -euo pipefail
cli="${1:-build/release/cli/talmeo-cli}"
count="${2:-100000}"
flags=("${@:3}")
input=$(mktemp)
trap 'rm -f "$input"' EXIT

"$(dirname "$0")/generate-problems.sh" "$count" >"$input"

# Wall-clock time, and the processor time of talmeo-cli itself (all its threads; other load on the
# machine does not inflate it). Each setting runs three times; the best run counts.
TIMEFORMAT='%R %U %S'
run() { # $1: label; the rest: options of solve --batch
    local label="$1" best_real=1e9 best_cpu=1e9 real user sys
    shift
    for _ in 1 2 3; do
        read -r real user sys <<<"$({ time "$cli" solve --batch "${flags[@]}" "$@" <"$input" >/dev/null 2>&1 || true; } 2>&1)"
        best_real=$(awk -v a="$best_real" -v b="$real" 'BEGIN { print (b < a ? b : a) }')
        best_cpu=$(awk -v a="$best_cpu" -v b="$user" -v c="$sys" 'BEGIN { print (b + c < a ? b + c : a) }')
    done
    awk -v l="$label" -v n="$count" -v r="$best_real" -v c="$best_cpu" 'BEGIN {
        printf "%-22s %d problems: %.3f s wall, %.0f problems/s; %.3f s processor, %.0f problems/s per processor\n",
               l, n, r, n / r, c, n / c }'
}
run "JSON lines, --jobs 1" --jobs 1
run "JSON lines, all cores"
"$(dirname "$0")/generate-problems.sh" "$count" csv >"$input"
run "CSV, all cores" --format csv
