// The native half of the comparison of the two builds (web/compare/compare-builds.mjs): reads problem
// lines on standard input and writes their answer lines (talmeo/web/SolveTexts.h), exactly as the page's
// WebAssembly module answers them.
#include <talmeo/web/SolveTexts.h>

#include <iostream>
#include <iterator>
#include <string>

int main() {
    std::ios::sync_with_stdio(false);
    const std::string Input{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    std::cout << talmeo::SolveProblemLines(Input);
    return std::cout.good() ? 0 : 1;
}
