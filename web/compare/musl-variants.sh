#!/usr/bin/env bash
# Builds variants of the native half of the comparison (talmeo-compare-native) in which some of the C
# library's double maths functions are the page's own: the musl sources that Debian's emscripten ships
# (and compiles into the WebAssembly module), compiled natively and linked ahead of glibc's libm. A
# difference between the builds that such a variant no longer shows comes from those functions; one that
# every variant still shows comes from long double (80 bits natively, 128 bits in WebAssembly) or from
# the long double functions.
#   web/compare/musl-variants.sh BUILD_DIR OUT_DIR     (BUILD_DIR: a desktop build, e.g. build/ci)
# Writes OUT_DIR/native-musl-{sincos,atan,hypot,all}, and OUT_DIR/function-rounding (how often each
# library misses the correctly rounded value, against a 50-digit reference). The solver calls no other
# double maths function of the C library that the two differ in: its arcsine and arccosine are its own,
# sqrt is exact.
set -euo pipefail
cd "$(dirname "$0")/../.."
build="$(realpath "$1")"
out="$(mkdir -p "$2" && realpath "$2")"
musl=/usr/share/emscripten/system/lib/libc/musl
[ -d "$musl/src/math" ] || { echo "no musl sources at $musl (apt-get install emscripten)" >&2; exit 1; }
[ -f "$build/solver/libtalmeo_solver.a" ] || { echo "build $build first (cmake --build $build --target talmeo_solver)" >&2; exit 1; }

objects="$out/musl-objects"
mkdir -p "$objects"
# glibc's math.h declares __sin, __cos, ... (its own internal names): musl's kernels are renamed.
for f in sin cos sincos __sin __cos __rem_pio2 __rem_pio2_large atan atan2 hypot; do
  cat >"$objects/w_$f.c" <<C
#include <math.h>
#include <stdint.h>
#define __sin musl_k_sin
#define __cos musl_k_cos
#define __tan musl_k_tan
#define __sinl musl_k_sinl
#define __cosl musl_k_cosl
#define __tanl musl_k_tanl
#define __rem_pio2 musl_rem_pio2
#define __rem_pio2_large musl_rem_pio2_large
#include "$musl/src/math/$f.c"
C
  gcc -O2 -ffp-contract=off -fno-builtin '-Dhidden=__attribute__((visibility("hidden")))' \
      -I"$musl/src/internal" -I"$musl/arch/generic" -w -c "$objects/w_$f.c" -o "$objects/$f.o"
done

declare -A groups=(
  [sincos]="sin cos sincos __sin __cos __rem_pio2 __rem_pio2_large"
  [atan]="atan atan2"
  [hypot]="hypot"
  [all]="sin cos sincos __sin __cos __rem_pio2 __rem_pio2_large atan atan2 hypot"
)
for name in "${!groups[@]}"; do
  objs=()
  for f in ${groups[$name]}; do objs+=("$objects/$f.o"); done
  g++ -std=c++20 -O2 -ffp-contract=off -fno-builtin-sin -fno-builtin-cos -fno-builtin-atan \
      -Isolver/include -Itrig/include -I"$build/solver/include" -I"$build/trig/include" -Iweb/include \
      web/compare/CompareNative.cpp "${objs[@]}" "$build/solver/libtalmeo_solver.a" \
      "$build/trig/libtalmeo_trig.a" -o "$out/native-musl-$name"
done
# The functions alone against a 50-digit reference: musl's under other names beside glibc's.
renamed="$out/musl-renamed"
mkdir -p "$renamed"
for f in sin cos __sin __cos __rem_pio2 __rem_pio2_large atan atan2; do
  objcopy --redefine-sym sin=musl_sin --redefine-sym cos=musl_cos --redefine-sym atan=musl_atan \
          --redefine-sym atan2=musl_atan2 "$objects/$f.o" "$renamed/$f.o"
done
g++ -std=c++20 -O2 -ffp-contract=off web/compare/function-rounding.cpp "$renamed"/*.o -o "$out/function-rounding"
echo "Built the variants in $out: native-musl-{sincos,atan,hypot,all}, and function-rounding"
