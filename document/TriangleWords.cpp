/*
 * Names a triangle by its sides in Italian. It first counts how many sides are equal, then judges
 * the largest angle by comparing the largest side's square with the sum of the other two squares.
 * Equalities use a relative tolerance.
 */
#include <talmeo/document/TriangleWords.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace talmeo {

namespace {

constexpr double Tolerance = 1e-12;

bool NearlyEqual(double X, double Y) {
    // The difference must be within 1e-12 of the larger magnitude, so two zeros count as equal.
    return std::abs(X - Y) <= Tolerance * std::max(std::abs(X), std::abs(Y));
}

} // namespace

std::string TriangleKindText(double A, double B, double C) {
    std::string Text;
    const int EqualPairs = int{NearlyEqual(A, B)} + int{NearlyEqual(B, C)} + int{NearlyEqual(A, C)};
    if (EqualPairs == 3)
        Text = "equilatero";
    else if (EqualPairs > 0)
        Text = "isoscele";
    else
        Text = "scaleno";

    // Sides 3, 4, 5 give 9 + 16 = 25, so "scaleno rettangolo". Sides 2, 2, 3 give 8 < 9, so
    // "isoscele ottusangolo".
    std::array<double, 3> Sides{A, B, C};
    std::ranges::sort(Sides);
    const double SumOfSquares = Sides[0] * Sides[0] + Sides[1] * Sides[1];
    const double LargestSquare = Sides[2] * Sides[2];
    if (NearlyEqual(LargestSquare, SumOfSquares))
        Text += " rettangolo";
    else if (LargestSquare > SumOfSquares)
        Text += " ottusangolo";
    else
        Text += " acutangolo";
    return Text;
}

} // namespace talmeo
