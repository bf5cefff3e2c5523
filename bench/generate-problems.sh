#!/usr/bin/env bash
# Writes a mixed set of triangle problems for talmeo-cli solve --batch: every family of given elements
# (sides and angles, area, perimeter, both), scalene triangles of varied size and shape, with some
# problems that have no triangle and some with two. Values with a decimal point, angles in degrees.
#
#   bench/generate-problems.sh [number of problems] [json|csv]
#   json (the default): one problem per line, NAME=VALUE words
#   csv: a header naming all eight elements, then one row per problem with its three values
set -euo pipefail
count="${1:-100000}"
format="${2:-json}"
awk -v n="$count" -v format="$format" 'BEGIN {
    srand(20261212);
    pi = 3.14159265358979;
    split("a b c alfa beta gamma area perimeter", name, " ");
    nkeys = 0;
    for (k = 0; k < 256; k++) {            # every three-element combination but the three angles
        bits = 0; for (i = 0; i < 8; i++) if (int(k / 2^i) % 2) bits++;
        if (bits == 3 && k != 56) key[nkeys++] = k;
    }
    if (format == "csv") print "a,b,c,alfa,beta,gamma,area,perimeter";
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
        for (i = 0; i < 8; i++) {
            given = int(k / 2^i) % 2;
            x = v[i + 1]; if (x <= 0 || x != x) x = 1;
            if (format == "csv")
                line = line (i == 0 ? "" : ",") (given ? sprintf("%.10g", x) : "");
            else if (given)
                line = line (line == "" ? "" : " ") name[i + 1] "=" sprintf("%.10g", x);
        }
        print line;
    }
}'
