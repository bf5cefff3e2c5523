// How often the desktop's C library (glibc) and the page's (musl, compiled natively by musl-variants.sh)
// miss the correctly rounded sin, cos, atan and atan2, against a 50-digit reference (Boost.Multiprecision),
// on random arguments of the sizes the solver uses: angles up to a half turn (a quarter of them small),
// tangents of every size, atan2 over a plane. Prints the counts; asserts nothing (a measurement).
#include <boost/multiprecision/cpp_bin_float.hpp>

#include <cmath>
#include <cstdio>
#include <random>

extern "C" double musl_sin(double), musl_cos(double), musl_atan(double), musl_atan2(double, double);

int main() {
    using Mp = boost::multiprecision::cpp_bin_float_50;
    std::mt19937_64 Generator(7);
    std::uniform_real_distribution<double> Uniform(0, 1);
    constexpr int Count = 100000;
    struct Tally {
        const char* Name;
        long Glibc = 0, Musl = 0, Differ = 0;
        void Add(double Reference, double FromGlibc, double FromMusl) {
            Glibc += FromGlibc != Reference;
            Musl += FromMusl != Reference;
            Differ += FromGlibc != FromMusl;
        }
    } Sin{"sin"}, Cos{"cos"}, Atan{"atan"}, Atan2{"atan2"};
    for (int k = 0; k < Count; ++k) {
        double x = Uniform(Generator) * 3.2;
        if (k % 4 == 0)
            x = std::ldexp(Uniform(Generator), -static_cast<int>(Uniform(Generator) * 30));
        const double t = std::tan((Uniform(Generator) - 0.5) * 3.14);
        const double y = Uniform(Generator) * 10, z = (Uniform(Generator) - 0.5) * 10;
        Sin.Add(static_cast<double>(sin(Mp(x))), std::sin(x), musl_sin(x));
        Cos.Add(static_cast<double>(cos(Mp(x))), std::cos(x), musl_cos(x));
        Atan.Add(static_cast<double>(atan(Mp(t))), std::atan(t), musl_atan(t));
        Atan2.Add(static_cast<double>(atan2(Mp(y), Mp(z))), std::atan2(y, z), musl_atan2(y, z));
    }
    std::printf("%d arguments each: not correctly rounded by glibc / by musl; glibc and musl differ\n",
                Count);
    for (const Tally* T : {&Sin, &Cos, &Atan, &Atan2})
        std::printf("%-6s %6ld / %6ld; %6ld\n", T->Name, T->Glibc, T->Musl, T->Differ);
}
