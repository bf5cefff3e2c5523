// The page's sin, cos, atan, atan2 and hypot: each the double nearest to the exact value, as the desktop's
// C library (glibc) gives it for all but about one argument in a thousand, where the WebAssembly C
// library (musl) misses it for about one in forty (atan2: one in five). The page's long double has a
// 113-bit significand, so its own quadruple-precision functions, rounded once to double, are correctly
// rounded except where the exact value lies within 2^-112 of a midpoint between two doubles (never met
// in practice). Linked into the page's module ahead of the C library's, these replace its double functions
// for every caller (the solver, the figure); nothing native uses this file, so no desktop digit changes.
//
// Built only with TALMEO_WEB_CORRECTLY_ROUNDED (off; see web/CMakeLists.txt). What it brings is measured by
// web/compare/compare-builds.mjs (the page against the desktop, text for text: 5.4% of the problems
// differ without it, 1.7% with it, none of them then on the classical route); its cost by the page's
// solve figure: about 25 times slower, so it is not the page's default.

extern "C" {
long double sinl(long double);
long double cosl(long double);
long double atanl(long double);
long double atan2l(long double, long double);
long double hypotl(long double, long double);

double sin(double x) {
    return static_cast<double>(sinl(x));
}
double cos(double x) {
    return static_cast<double>(cosl(x));
}
void sincos(double x, double* s, double* c) {
    *s = static_cast<double>(sinl(x));
    *c = static_cast<double>(cosl(x));
}
double atan(double x) {
    return static_cast<double>(atanl(x));
}
double atan2(double y, double x) {
    return static_cast<double>(atan2l(y, x));
}
double hypot(double x, double y) {
    return static_cast<double>(hypotl(x, y));
}
}
