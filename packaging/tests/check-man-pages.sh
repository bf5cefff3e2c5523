#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks its manual pages: each renders with man and with
# groff -man -ww without a single warning, and talmeo-cli(1) has a section for every subcommand, names
# every option that the subcommands' --help lists, gives each its own entry in the option list and
# shows it in the SYNOPSIS.
#
#   check-man-pages.sh <build folder> <talmeo-cli program>
set -euo pipefail
build="$1"
cli="$2"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

status=0
fail() { echo "FAIL: $*"; status=1; }

pages=("$prefix/share/man/man1/talmeo-cli.1.gz")
[ -x "$prefix/bin/talmeo" ] && pages+=("$prefix/share/man/man1/talmeo.1.gz")
for page in "${pages[@]}"; do
    if [ ! -f "$page" ]; then
        fail "cmake --install did not put ${page#"$prefix"/} in place"
        continue
    fi
    rendered=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>"$prefix/warnings")
    if [ -s "$prefix/warnings" ]; then
        fail "man warns about ${page##*/}:"
        cat "$prefix/warnings"
    fi
    # groff itself, with every warning on.
    if ! zcat "$page" | groff -man -ww -z 2>"$prefix/warnings" || [ -s "$prefix/warnings" ]; then
        fail "groff -man -ww warns about ${page##*/}:"
        cat "$prefix/warnings"
    fi
    for section in NAME SYNOPSIS DESCRIPTION "SEE ALSO"; do
        grep -q "^$section\$" <<<"$rendered" || fail "${page##*/} has no $section section"
    done
done

# The page's source with \- written as -, for finding option names.
source=$(zcat "$prefix/share/man/man1/talmeo-cli.1.gz" | sed 's/\\-/-/g')
# The first line of every entry of an option list (the line after .TP), where an option gets its own
# entry; and the SYNOPSIS, from .SH SYNOPSIS to the next .SH.
entries=$(awk 'previous == ".TP" { print } { previous = $0 }' <<<"$source")
synopsis=$(awk '/^\.SH SYNOPSIS/ { on = 1; next } /^\.SH/ { on = 0 } on' <<<"$source")

# The subcommands listed under "Subcommands:" and the long options under "Options:" in a --help text.
help_subcommands() { awk '/^Subcommands:/ { on = 1; next } /^[^ ]/ { on = 0 } on && /^  [a-z]/ { print $1 }'; }
help_options() {
    awk '/^Options:/ { on = 1; next } /^$|^[^ ]/ { on = 0 } on' | grep -oE -- '--[a-z][a-z-]*' | sort -u
}

check_command() { # $@: the subcommand path, e.g. geo bearing
    local help
    help=$("$cli" "$@" --help)
    if [ $# -gt 0 ] && ! grep -E '^\.SS ' <<<"$source" | grep -w -- "$*" >/dev/null; then
        fail "talmeo-cli(1) has no section for '$*'"
    fi
    local option
    for option in $(help_options <<<"$help"); do
        grep -qF -- "$option" <<<"$source" || fail "talmeo-cli(1) does not name '$*' option $option"
        [ "$option" = --help ] && continue
        # An option of a command (not of a group of commands) heads an entry of its own and is in the
        # SYNOPSIS, by its long name or its short one (-o for --output).
        if [ $# -gt 0 ] && [ -z "$(help_subcommands <<<"$help")" ]; then
            grep -qE -- "(^|[ \"])$option([ \"]|\$)" <<<"$entries" ||
                fail "talmeo-cli(1): '$*' option $option has no entry of its own (.TP before it)"
            local short
            short=$(grep -oE -- "-[a-z],$option" <<<"$help" | cut -d, -f1 || true)
            grep -qE -- "(^|[ \"])($option${short:+|$short})([ \"]|\$)" <<<"$synopsis" ||
                fail "talmeo-cli(1): '$*' option $option is missing from the SYNOPSIS"
        fi
    done
    local sub
    for sub in $(help_subcommands <<<"$help"); do
        check_command "$@" "$sub"
    done
}
check_command
[ "$status" = 0 ] && echo "manual pages: ${#pages[@]} rendered without warnings, every subcommand and option named"
exit "$status"
