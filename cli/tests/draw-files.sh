#!/usr/bin/env bash
# talmeo-cli draw and the files it leaves: a drawing where asked, in the asked format and size; nothing at
# all after a usage error or a failed write; an existing file under the name untouched by a refused run.
#
#   draw-files.sh path/to/talmeo-cli
set -u
cli="$(realpath "$1")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
status=0
fail() { echo "FAIL: $*"; status=1; }

# The width and height in a PNG's header (bytes 16-23, big-endian).
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8 }'; }

expect_exit() { # expected-status description command...
    local want="$1" what="$2"; shift 2
    "$@" >/dev/null 2>"$work.err"
    local got=$?
    [[ $got == "$want" ]] || fail "$what: exit $got, expected $want ($(cat "$work.err"))"
}

expect_exit 0 "right triangle png" "$cli" draw a=3 b=4 c=5 -o right.png
[[ "$(png_size right.png)" == 600x600 ]] || fail "default size: $(png_size right.png)"
expect_exit 0 "sized png, upper-case extension" "$cli" draw a=3 b=4 c=5 -o sized.PNG --size 123
[[ "$(png_size sized.PNG)" == 123x123 ]] || fail "--size 123: $(png_size sized.PNG)"
expect_exit 0 "svg" "$cli" draw --unit grad a=100 b=100 c=100 -o equal.svg --size 300
grep -q '<svg' equal.svg && grep -q 'viewBox="0 0 300 300"' equal.svg && grep -q '<circle' equal.svg ||
    fail "equal.svg is not the expected SVG"
[[ $(grep -c '<polyline' equal.svg) == 3 ]] || fail "equal.svg: three sides expected"
# Labels by default: three letters, three sides and three angles, each a <text>; none with --no-labels.
# (A label that mixes scripts, a Greek name with a unit in Latin letters, is written as one <text> per
# script: "α = 66,6667 " and "gon".)
expect_exit 0 "svg with labels" "$cli" draw a=3 b=4 c=5 -o labelled.svg --size 300
[[ $(grep -c '<text' labelled.svg) == 9 ]] || fail "labelled.svg: nine labels expected"
grep -q '>a = 3</text>' labelled.svg && grep -q '>C</text>' labelled.svg || fail "labelled.svg: labels' texts"
[[ $(grep -c '<text' equal.svg) -ge 9 ]] || fail "equal.svg: labels expected"
expect_exit 0 "svg without labels" "$cli" draw --unit grad a=100 b=100 c=100 -o bare.svg --size 300 --no-labels
[[ $(grep -c '<text' bare.svg) == 0 && $(grep -c '<polyline' bare.svg) == 3 ]] ||
    fail "bare.svg: the window's picture alone expected"
expect_exit 0 "png without labels" "$cli" draw a=3 b=4 c=5 -o right-bare.png --no-labels
cmp -s right.png right-bare.png && fail "the labels changed nothing in right.png"
expect_exit 1 "impossible triangle" "$cli" draw a=1 b=1 c=5 -o impossible.png
[[ -s impossible.png && "$(png_size impossible.png)" == 600x600 ]] || fail "impossible: no failure picture"
expect_exit 1 "too few elements" "$cli" draw a=1 b=1 -o few.png
[[ -s few.png ]] || fail "too few elements: no failure picture"
expect_exit 0 "second of two" "$cli" draw a=8 b=10 alfa=50 --second -o second.png
cmp -s right.png second.png && fail "second.png equals right.png"
expect_exit 0 "first of two" "$cli" draw a=8 b=10 alfa=50 -o first.png
cmp -s first.png second.png && fail "--second drew the same picture as the first triangle"

before=$(ls | sort)
expect_exit 2 "unknown extension" "$cli" draw a=3 b=4 c=5 -o t.jpg
expect_exit 2 "no extension" "$cli" draw a=3 b=4 c=5 -o t
expect_exit 2 "bad element" "$cli" draw a=3 b=zero c=5 -o bad.png
expect_exit 2 "bad size" "$cli" draw a=3 b=4 c=5 -o small.png --size 15
expect_exit 2 "missing folder" "$cli" draw a=3 b=4 c=5 -o missing/t.png
mkdir taken.png
expect_exit 2 "a folder under the name" "$cli" draw a=3 b=4 c=5 -o taken.png
rmdir taken.png
[[ "$(ls -A | sort)" == "$before" ]] || fail "files left behind: $(ls -A)"

# A refused run leaves an existing file as it was.
cp right.png keep.png
expect_exit 2 "bad element over an existing file" "$cli" draw a=3 b=zero c=5 -o keep.png
cmp -s right.png keep.png || fail "keep.png changed by a refused run"
exit $status
