#!/usr/bin/env bash
# solve --batch with several threads writes exactly what it writes with one: JSON lines and CSV, with
# refused problems among the good ones (so the exit status and standard error must match too), on an
# input long enough for many chunks.
#
#   compare-jobs.sh <talmeo-cli> <generate-problems.sh>
set -euo pipefail
cli="$1"
generate="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

{
    "$generate" 8000 json | awk 'NR % 997 == 0 { print "a=3 b=x c=5" } NR % 1999 == 0 { print "# a comment" } { print }'
} >"$work/problems.txt"
{
    "$generate" 8000 csv | awk 'NR > 1 && NR % 997 == 0 { print "3,4,x,,,,," } NR > 1 && NR % 1499 == 0 { print "" } { print }'
} >"$work/problems.csv"

status=0
compare() { # $1: input file; the rest: options
    local input="$1"
    shift
    local jobs code reference_code
    set +e
    LC_ALL=C "$cli" solve --batch "$@" --jobs 1 <"$input" >"$work/reference.out" 2>"$work/reference.err"
    reference_code=$?
    set -e
    [ -s "$work/reference.out" ] || { echo "FAIL: no output for $*"; status=1; }
    for jobs in 2 3 8; do
        set +e
        LC_ALL=C "$cli" solve --batch "$@" --jobs "$jobs" <"$input" >"$work/got.out" 2>"$work/got.err"
        code=$?
        set -e
        if ! cmp -s "$work/reference.out" "$work/got.out" || ! cmp -s "$work/reference.err" "$work/got.err" ||
            [ "$code" != "$reference_code" ]; then
            echo "FAIL: solve --batch $* --jobs $jobs differs from --jobs 1"
            status=1
        fi
    done
    echo "$* : $(wc -l <"$work/reference.out") lines, exit status $reference_code, identical for 1, 2, 3 and 8 jobs"
}
compare "$work/problems.txt"
compare "$work/problems.txt" --unit grad
compare "$work/problems.txt" --properties
compare "$work/problems.csv" --format csv
compare "$work/problems.csv" --format csv --texts --unit dms
exit "$status"
