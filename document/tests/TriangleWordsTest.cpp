// The triangle's kind in words, as the drawing's description gives it.
#include <talmeo/document/TriangleWords.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace talmeo {
namespace {

TEST(TriangleWords, KindBySidesAndByTheLargestAngle) {
    struct Case {
        double A, B, C;
        const char* Kind;
    };
    const double Root2 = std::sqrt(2.0);
    const std::vector<Case> Cases{
        {100, 100, 100, "equilatero acutangolo"},
        {6, 7, 8, "scaleno acutangolo"},
        {3, 4, 5, "scaleno rettangolo"},
        {5, 3, 4, "scaleno rettangolo"},
        {10, 7, 5, "scaleno ottusangolo"},
        {5, 6, 5, "isoscele acutangolo"},
        {1, Root2, 1, "isoscele rettangolo"},
        {5, 5, 9, "isoscele ottusangolo"},
        // Within the relative tolerance of 1e-12: equal, and right.
        {1, 1 + 4e-13, 1 - 4e-13, "equilatero acutangolo"},
        {3e-7, 4e-7, 5e-7 * (1 + 3e-13), "scaleno rettangolo"},
        {3e9, 4e9, 5e9, "scaleno rettangolo"},
        // Beyond it: told apart.
        {1, 1 + 1e-9, 1 + 2e-9, "scaleno acutangolo"},
        {3, 4, 5 * (1 + 1e-9), "scaleno ottusangolo"},
        {3, 4, 5 * (1 - 1e-9), "scaleno acutangolo"},
    };
    for (const Case& Row : Cases)
        EXPECT_EQ(TriangleKindText(Row.A, Row.B, Row.C), Row.Kind) << Row.A << " " << Row.B << " " << Row.C;
}

} // namespace
} // namespace talmeo
