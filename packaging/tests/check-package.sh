#!/usr/bin/env bash
# Builds the Debian package from this build with cpack and inspects it: the files it holds, their
# modes, the dependencies dpkg-shlibdeps computed, the metainfo (appstreamcli), the manual pages (man),
# a run of the packaged talmeo-cli, and lintian, which must report no error (warnings are listed).
#
#   check-package.sh <build folder>
set -euo pipefail
build="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    exit 1
fi
deb=$(find "$work/out" -maxdepth 1 -name '*.deb')
[ -n "$deb" ] || { echo "FAIL: cpack made no .deb"; cat "$work/cpack.log"; exit 1; }
echo "package: ${deb##*/}"

# Exactly these files, owned by root, programs executable and the rest not.
cat >"$work/expected" <<'LIST'
-rw-r--r-- ./usr/share/applications/talmeo.desktop
-rw-r--r-- ./usr/share/doc/talmeo/changelog.gz
-rw-r--r-- ./usr/share/doc/talmeo/copyright
-rw-r--r-- ./usr/share/icons/hicolor/scalable/apps/talmeo.svg
-rw-r--r-- ./usr/share/man/man1/talmeo-cli.1.gz
-rw-r--r-- ./usr/share/man/man1/talmeo.1.gz
-rw-r--r-- ./usr/share/metainfo/org.example.talmeo.Talmeo.metainfo.xml
-rwxr-xr-x ./usr/bin/talmeo
-rwxr-xr-x ./usr/bin/talmeo-cli
-rwxr-xr-x ./usr/libexec/talmeo/talmeo-draw
LIST
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $1, $6 }' | sort >"$work/files"
if ! diff -u <(sort "$work/expected") "$work/files"; then
    fail "the package's files differ from the expected list (- expected, + packaged)"
fi
contents=$(dpkg-deb -c "$deb")
if awk '{ print $2 }' <<<"$contents" | grep -v '^root/root$' >/dev/null; then
    fail "files not owned by root/root"
fi

# Control fields; the dependencies come from the programs' shared libraries.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
names=$(sed 's/ ([^)]*)//g; s/, */\n/g' <<<"$depends")
for library in libc6 libstdc++6 libqt6widgets6 libqt6gui6 libqt6core6 libqt6svg6; do
    grep -qxF "$library" <<<"$names" || fail "Depends lacks $library"
done
grep -qxF qt6-translations-l10n <<<"$names" || fail "Depends lacks qt6-translations-l10n (Qt's Italian texts)"
[ "$(dpkg-deb -f "$deb" Package)" = talmeo ] || fail "package name"
# Summary and long description both in English.
description=$(dpkg-deb -f "$deb" Description)
summary=${description%%$'\n'*}
[ "$summary" = "calculator for plane triangles" ] || fail "the package's summary reads '$summary'"
grep -q '^ Talmeo solves a plane triangle' <<<"$description" ||
    fail "the package's long description does not follow its summary"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture"

dpkg-deb -x "$deb" "$work/root"
for program in bin/talmeo bin/talmeo-cli libexec/talmeo/talmeo-draw; do
    grep -q ', stripped' <<<"$(file -b "$work/root/usr/$program")" || fail "$program is not stripped"
done
answer=$("$work/root/usr/bin/talmeo-cli" solve a=3 b=4 c=5)
answer=${answer%%$'\n'*}
[ "$answer" = "E' possibile costruire un solo triangolo" ] || fail "the packaged talmeo-cli answers '$answer'"
# The packaged talmeo-cli finds its drawing program beside it in the unpacked tree.
"$work/root/usr/bin/talmeo-cli" draw -o "$work/figure.svg" a=3 b=4 c=5 >/dev/null ||
    fail "the packaged talmeo-cli draw failed"
grep -q '<svg' "$work/figure.svg" 2>/dev/null || fail "the packaged talmeo-cli draw wrote no SVG"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/org.example.talmeo.Talmeo.metainfo.xml" >"$work/appstream.log" 2>&1 ||
    { fail "appstreamcli refuses the metainfo"; cat "$work/appstream.log"; }
grep -q '^Exec=talmeo$' "$work/root/usr/share/applications/talmeo.desktop" || fail "desktop entry Exec"
for page in "$work"/root/usr/share/man/man1/*.gz; do
    if [ -n "$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)" ]; then
        fail "man warns about ${page##*/}"
    fi
done

# lintian: errors fail the test; the remaining tags are shown.
if ! lintian --fail-on error --tag-display-limit 0 --display-info "$deb" >"$work/lintian.log" 2>&1; then
    fail "lintian reports errors"
fi
sed 's/^/lintian: /' "$work/lintian.log"
[ "$status" = 0 ] && echo "package checked"
exit "$status"
