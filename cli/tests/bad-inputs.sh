#!/usr/bin/env bash
# Bad input for every command of talmeo-cli, one table per command: broken UTF-8 bytes, numbers out of
# range or not numbers, unknown names. Each row gives the arguments (as the shell reads them, so $'\xff'
# writes a byte), standard input (a printf format), the exit status, a text that standard error must
# hold ("": it must be empty), and a text that standard output must hold ("-": anything; "": nothing). No row may
# end in an abort (exit status 134) or write bytes that are not UTF-8.
#
#   bad-inputs.sh path/to/talmeo-cli [with-draw]
set -u
cli="$(realpath "$1")"
with_draw="${2:-}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
status=0
rows=0

# row ARGS STDIN EXIT STDERR-HOLDS STDOUT-HOLDS
row() {
    local args="$1" input="$2" want_exit="$3" want_err="$4" want_out="$5"
    rows=$((rows + 1))
    eval "set -- $args"
    # shellcheck disable=SC2059
    printf -- "$input" | LC_ALL=C "$cli" "$@" >out 2>err
    local got=$?
    local what="talmeo-cli $args"
    [[ $got == "$want_exit" ]] || { echo "FAIL: $what: exit $got, expected $want_exit"; cat err; status=1; }
    if [[ "$want_err" == "" ]]; then
        [[ ! -s err ]] || { echo "FAIL: $what: standard error should be empty:"; cat err; status=1; }
    else
        grep -qF -- "$want_err" err || { echo "FAIL: $what: standard error lacks '$want_err':"; cat err; status=1; }
    fi
    if [[ "$want_out" == "" ]]; then
        [[ ! -s out ]] || { echo "FAIL: $what: standard output should be empty:"; cat out; status=1; }
    elif [[ "$want_out" != "-" ]]; then
        grep -qF -- "$want_out" out || { echo "FAIL: $what: standard output lacks '$want_out':"; cat out; status=1; }
    fi
    for stream in out err; do
        iconv -f UTF-8 -t UTF-8 "$stream" >/dev/null 2>&1 || { echo "FAIL: $what: $stream is not UTF-8"; status=1; }
    done
}

# ---- solve ---------------------------------------------------------------------------------------------
row "solve a=3 b=4 $'c=\xff'" "" 2 "solve: the element is not valid UTF-8 (byte 3): 'c=\xFF'" ""
row "solve $'superfici\xe8=6' a=3 b=4" "" 2 "the element is not valid UTF-8 (byte 10): 'superfici\xE8=6'" ""
row "solve a=3 b=4 c=1e400" "" 2 "solve: 'c=1e400': not a positive number" ""
row "solve a=3 b=4 c=-5" "" 2 "solve: 'c=-5': not a positive number" ""
row "solve a=3 b=4 c=nan" "" 2 "solve: 'c=nan': not a positive number" ""
row "solve a=3 b=4 alfa=180" "" 2 "'alfa=180': not a positive angle below a half turn in unit deg" ""
row "solve a=3 b=4 d=5" "" 2 "'d=5': unknown element" ""
row "solve a=3 b=4 c" "" 2 "'c' is not NAME=VALUE" ""
row "solve --unit gradi a=3 b=4 c=5" "" 2 "--unit" ""
row "solve --vertices 0 0 $'\xff' 0 0 1" "" 2 "solve --vertices: X2 '\xFF' is not a number" ""
row "solve --vertices 0 0 1e999 0 0 1" "" 2 "X2 '1e999' is not a number" ""
row "solve --reason alfa=60 beta=60 gamma=60" "" 0 "" "I tre angoli fissano solo la forma"

# ---- solve --batch (JSON lines) ------------------------------------------------------------------------
row "solve --batch --jobs 2" 'a=3 b=4 c=5\na=3 b=4 c=\xff\na=3 b=4 c=5\n' 1 "" \
    '{"error":"the line is not valid UTF-8 (byte 11): '"'"'a=3 b=4 c=\\xFF'"'"'"}'
row "solve --batch --jobs 1" 'superfici\xe8=3 b=4 c=5\n' 1 "" '(byte 10): '"'"'superfici\\xE8=3 b=4 c=5'"'"
row "solve --batch --jobs 1" '\xc0\xaf=3\n' 1 "" '\\xC0\\xAF=3'
row "solve --batch --jobs 1" '# commento \xff\n' 0 "" ""
row "solve --batch --jobs 1" 'a=1e400 b=4 c=5\n' 1 "" '{"error":"'"'"'a=1e400'"'"': not a positive number"}'
row "solve --batch --jobs 1" 'a=3 b=4 zeta=5\n' 1 "" "'zeta=5': unknown element"
row "solve --batch --jobs 1" 'a=3 b=4 c\x01=5\n' 1 "" '\u0001'
row "solve --batch --jobs 2 --reason" 'alfa=60 beta=60 gamma=60\n' 0 "" '"code":"angles_only"'
row "solve --batch a=3" "" 2 "solve --batch reads its problems from standard input, not from 'a=3'" ""

# ---- solve --batch --format csv ------------------------------------------------------------------------
row "solve --batch --format csv --jobs 1" 'a,b,c\n3,4,\xff\n3,4,5\n' 1 \
    "talmeo-cli: row 1: the row is not valid UTF-8 (byte 5): '3,4,\xFF'" $'1,,,,,,,,,,,"the row is not valid UTF-8 (byte 5): \'3,4,\\xFF\'"\r'
row "solve --batch --format csv --jobs 2" 'a,b,c\n3,4,1e400\n' 1 "row 1: 'c=1e400': not a positive number" \
    $'1,,,,,,,,,,,\'c=1e400\': not a positive number\r'
row "solve --batch --format csv --jobs 1" $'a,\\xffb,c\n3,4,5\n' 2 \
    "the header row is not valid UTF-8 (byte 3): 'a,\xFFb,c'" ""
row "solve --batch --format csv --jobs 1" 'a,b,zeta\n3,4,5\n' 2 "header field 3 'zeta' is not an element" ""
row "solve --batch --format csv --jobs 1" '' 2 "the input has no header row" ""
row "solve --batch --format csv --jobs 1" 'a,b,c\n3,"4,5\n' 1 "row 1: a quoted field is not closed" \
    $'1,,,,,,,,,,,a quoted field is not closed\r'

# ---- street, locality, company -------------------------------------------------------------------------
for command in street locality company; do
    row "$command $'\xff'" "" 2 "$command: argument 1 is not valid UTF-8 (byte 1): '\xFF'" ""
    row "$command 'via roma' $'via \xe8'" "" 2 "$command: argument 2 is not valid UTF-8 (byte 5): 'via \xE8'" ""
    row "$command" 'via roma 1\nvia \xff\nvia po 2\n' 2 "$command: line 2 is not valid UTF-8 (byte 5): 'via \xFF'" \
        "Po"
done

# ---- phone, email --------------------------------------------------------------------------------------
row "phone $'02 \xff 1234567'" "" 2 "phone: argument 1 is not valid UTF-8 (byte 4): '02 \xFF 1234567'" ""
row "phone nessuno" "" 1 "phone: no telephone number found" ""
row "email $'a\xff@b.it'" "" 2 "email: argument 1 is not valid UTF-8 (byte 2): 'a\xFF@b.it'" ""
row "email a@@b" "" 1 "" "invalido"

# ---- geo bearing, geo line -----------------------------------------------------------------------------
row "geo bearing $'\xff' 0 1 1" "" 2 "LON1: '\xFF' is not a longitude in deg" ""
row "geo bearing 0 1e400 1 1" "" 2 "LAT1: '1e400' is not a latitude in deg" ""
row "geo bearing 0 0 181 1" "" 2 "LON2: '181' is not a longitude in deg" ""
row "geo bearing --unit $'\xff' 0 0 1 1" "" 2 "unknown angle unit '\xFF'" ""
row "geo line 0 0 1 1 360" "" 2 "LINEBEARING: '360' is not a bearing in deg (from 0 up to, not including, a full turn)" ""
row "geo line 0 0 1 1 $'4\xff'" "" 2 "LINEBEARING: '4\xFF' is not a bearing in deg" ""
row "geo line --unit grad 0 0 1 1 400" "" 2 "LINEBEARING: '400' is not a bearing in grad" ""

# ---- draw ----------------------------------------------------------------------------------------------
if [[ "$with_draw" == with-draw ]]; then
    row "draw --second a=3 b=4 c=5 -o second.png" "" 1 \
        "draw --second: only one triangle fits these elements (E' possibile costruire un solo triangolo), there is no second triangle to draw" ""
    [[ ! -e second.png ]] || { echo "FAIL: draw --second with one triangle left second.png"; status=1; }
    row "draw --second a=4 b=5 alfa=30 -o two.png" "" 0 "" "due triangoli"
    row "draw a=3 b=4 $'c=\xff' -o bytes.png" "" 2 "draw: the element is not valid UTF-8 (byte 3): 'c=\xFF'" ""
    row "draw a=3 b=4 c=5 -o $'x\xff.gif'" "" 2 "draw: 'x\xFF.gif': the file name must end in .png or .svg" ""
    row "draw a=3 b=4 c=1e400 -o big.png" "" 2 "draw: 'c=1e400': not a positive number" ""
fi

echo "$rows rows"
exit "$status"
