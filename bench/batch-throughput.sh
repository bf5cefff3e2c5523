#!/usr/bin/env bash
# Measures talmeo-cli solve --batch in problems per second on a generated mixed input: every family of
# given elements (sides and angles, area, perimeter, both), scalene triangles of varied size and shape,
# with some problems that have no triangle and some with two.
#
#   bench/batch-throughput.sh [path/to/talmeo-cli] [number of problems]
set -euo pipefail
cli="${1:-build/release/cli/talmeo-cli}"
count="${2:-200000}"
input=$(mktemp)
trap 'rm -f "$input"' EXIT

# Problems from random triangles, written with a decimal point, angles in degrees.
awk -v n="$count" 'BEGIN {
    srand(20261212);
    pi = 3.14159265358979;
    split("a b c alfa beta gamma area perimeter", name, " ");
    nkeys = 0;
    for (k = 0; k < 256; k++) {            # every three-element combination but the three angles
        bits = 0; for (i = 0; i < 8; i++) if (int(k / 2^i) % 2) bits++;
        if (bits == 3 && k != 56) key[nkeys++] = k;
    }
    for (p = 0; p < n; p++) {
        b = 1 + rand() * 99; c = 1 + rand() * 99;
        a = (b > c ? b - c : c - b) + (0.05 + rand() * 0.9) * (b + c - (b > c ? b - c : c - b));
        if (p % 10 == 9) a = b + c + 1;    # no triangle
        A = atan2(sqrt(1 - ((b*b + c*c - a*a) / (2*b*c))^2), (b*b + c*c - a*a) / (2*b*c));
        B = atan2(sqrt(1 - ((a*a + c*c - b*b) / (2*a*c))^2), (a*a + c*c - b*b) / (2*a*c));
        v[1] = a; v[2] = b; v[3] = c;
        v[4] = A * 180 / pi; v[5] = B * 180 / pi; v[6] = 180 - v[4] - v[5];
        s = (a + b + c) / 2; v[7] = sqrt((s > a ? s*(s-a)*(s-b)*(s-c) : 1)); v[8] = a + b + c;
        k = key[p % nkeys]; line = "";
        for (i = 0; i < 8; i++)
            if (int(k / 2^i) % 2) {
                x = v[i + 1]; if (x <= 0 || x != x) x = 1;
                line = line (line == "" ? "" : " ") name[i + 1] "=" sprintf("%.10g", x);
            }
        print line;
    }
}' >"$input"

# Wall-clock time, and the processor time of talmeo-cli itself (which other load on the machine does
# not inflate).
TIMEFORMAT='%R %U %S'
times=$({ time "$cli" solve --batch <"$input" >/dev/null 2>&1 || true; } 2>&1)
read -r real user sys <<<"$times"
awk -v n="$count" -v r="$real" -v u="$user" -v s="$sys" 'BEGIN {
    printf "%d problems: %.3f s wall, %.0f problems/s; %.3f s processor, %.0f problems/s\n",
           n, r, n / r, u + s, n / (u + s) }'
