#!/usr/bin/env bash
# Runs talmeo-cli on one golden file and compares what it writes with what the file expects.
#
# A golden file has sections, each opened by a line of its own:
#   args: <arguments, split as the shell splits them>      (required, one line)
#   exit: <expected exit status>                            (default 0)
#   stdin:    the lines that follow are fed to standard input
#   stdout:   the lines that follow are the exact standard output
#   stderr:   each line that follows must appear within standard error; with no lines, it must be empty
# Lines before the first section starting with # are comments.
set -u
cli="$1"
golden="$2"

args=""
want_exit=0
section=""
stdin_file=$(mktemp)
want_out=$(mktemp)
want_err=$(mktemp)
got_out=$(mktemp)
got_err=$(mktemp)
trap 'rm -f "$stdin_file" "$want_out" "$want_err" "$got_out" "$got_err"' EXIT
has_stderr=0

while IFS= read -r line || [[ -n "$line" ]]; do
    if [[ -z "$section" ]]; then
        case "$line" in
        "args: "*) args="${line#args: }"; continue ;;
        "exit: "*) want_exit="${line#exit: }"; continue ;;
        esac
    fi
    case "$line" in
    "stdin:") section=stdin; continue ;;
    "stdout:") section=stdout; continue ;;
    "stderr:") section=stderr; has_stderr=1; continue ;;
    esac
    case "$section" in
    stdin) printf '%s\n' "$line" >>"$stdin_file" ;;
    stdout) printf '%s\n' "$line" >>"$want_out" ;;
    stderr) printf '%s\n' "$line" >>"$want_err" ;;
    *) [[ "$line" == "#"* || -z "$line" ]] || { echo "golden file: unexpected line: $line"; exit 1; } ;;
    esac
done <"$golden"

eval "set -- $args"
LC_ALL=C "$cli" "$@" <"$stdin_file" >"$got_out" 2>"$got_err"
got_exit=$?

status=0
if [[ "$got_exit" != "$want_exit" ]]; then
    echo "exit status $got_exit, expected $want_exit"
    status=1
fi
if ! diff -u "$want_out" "$got_out"; then
    echo "standard output differs (- expected, + actual)"
    status=1
fi
if [[ $has_stderr == 1 && ! -s "$want_err" && -s "$got_err" ]]; then
    echo "standard error should be empty, got:"
    cat "$got_err"
    status=1
fi
while IFS= read -r expected; do
    if ! grep -qF -- "$expected" "$got_err"; then
        echo "standard error lacks: $expected"
        echo "it holds:"
        cat "$got_err"
        status=1
    fi
done <"$want_err"
exit $status
