#!/usr/bin/env bash
# run-consumer-test.sh BUILD_DIR WORK_DIR [EXTRA_FLAGS]
# Installs the build tree into WORK_DIR/prefix, then builds the consumer program against it twice,
# through the CMake package and through pkg-config, and runs both. EXTRA_FLAGS go to compiling and
# linking the consumer (the sanitizer flags of an instrumented build).
set -euo pipefail
build=$1
work=$2
flags=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
# As talmeo-cli solve a=3 b=4 c=5, street "VIA g. pini 12" and geo bearing 12,4964 41,9028 9,19 45,4642;
# then the solver's own outcome and gamma for the same sides.
expected=$'outcome 1 gamma 90,0000000000001 area 6\nVia G. Pini , 12\n1 255,023751311271\n1 90,0000000000001'

rm -rf "$work"
mkdir -p "$work"
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" --component Talmeo_Development >/dev/null
cmake --install "$build" --prefix "$prefix" --component Talmeo_Runtime >/dev/null

check() {
    local how=$1 got
    got=$("$2")
    if [ "$got" != "$expected" ]; then
        printf 'consumer built through %s printed:\n%s\nexpected:\n%s\n' "$how" "$got" "$expected" >&2
        exit 1
    fi
    echo "consumer built through $how: ok"
}

# Through the CMake package, with nothing of the build tree in sight.
cmake -S "$here" -B "$work/cmake-build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" >/dev/null
cmake --build "$work/cmake-build" >/dev/null
check "the CMake package" "$work/cmake-build/consumer"

# Through pkg-config.
libdir=$(PKG_CONFIG_PATH= PKG_CONFIG_LIBDIR="$(dirname "$(find "$prefix" -name talmeo.pc)")" \
    pkg-config --variable=libdir talmeo)
read -r -a cflags <<<"$(PKG_CONFIG_LIBDIR="$libdir/pkgconfig" pkg-config --cflags talmeo)"
read -r -a libs <<<"$(PKG_CONFIG_LIBDIR="$libdir/pkgconfig" pkg-config --libs talmeo)"
# shellcheck disable=SC2086
"${CXX:-c++}" -std=c++20 $flags "${cflags[@]}" "$here/main.cpp" "${libs[@]}" -Wl,-rpath,"$libdir" \
    -o "$work/pkg-config-consumer"
check "pkg-config" "$work/pkg-config-consumer"

# The Python module, when built: installed where the interpreter finds it under the prefix (here the
# prefix is the user's base, so the interpreter's own rules decide the folder) and imported from there.
if [ -n "${TALMEO_TEST_PYTHON:-}" ]; then
    export PYTHONUSERBASE=$prefix
    cmake --install "$build" --prefix "$prefix" --component Talmeo_Python >/dev/null
    found=$(cd "$work" && "$TALMEO_TEST_PYTHON" -c 'import talmeo; print(talmeo.__file__); print(talmeo.solve(a=3, b=4, c=5).triangles[0].texts["gamma"])')
    case "$found" in
    "$prefix"/*$'\n'90,0000000000001) echo "python module installed and found: ${found%%$'\n'*}" ;;
    *)
        printf 'the installed Python module was not the one imported, or gave a wrong answer:\n%s\n' "$found" >&2
        exit 1
        ;;
    esac
fi
