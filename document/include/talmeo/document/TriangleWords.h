#pragma once
// A triangle's kind in Italian words, for what the document window tells assistive technology.

#include <string>

namespace talmeo {

// The kind of the triangle of sides A, B, C (all positive, forming a triangle) by its sides and by its
// largest angle: "scaleno acutangolo", "isoscele rettangolo", "equilatero acutangolo", ... Two sides count
// as equal, and the largest angle as right, within a relative tolerance of 1e-12 (on the sides, and on the
// square of the largest side against the sum of the squares of the other two).
std::string TriangleKindText(double A, double B, double C);

} // namespace talmeo
