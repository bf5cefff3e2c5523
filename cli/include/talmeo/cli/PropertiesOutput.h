#pragma once
// What `talmeo-cli solve --properties` adds after each triangle's eight elements, and how
// `solve --vertices` turns three points into three sides.
//
// How data flows through it: the solve command hands the three sides of each result set it reports to
// ComputeTriangleProperties (solver/TriangleProperties.h) and appends the properties to its output with
// the writers below: the lengths as "name = text" lines or {"text", "value"} members exactly like the
// elements, the points as pairs, the kinds as words. With --vertices the six coordinates become the
// sides a = |BC|, b = |CA|, c = |AB| that the solver is given.

#include <talmeo/solver/TriangleProperties.h>

#include <array>
#include <string>

namespace talmeo::cli {

// Appends ,"properties":{...} for one triangle object (the caller closes the object).
void AppendPropertiesJson(std::string& Out, const TriangleProperties& Properties);

// Appends the plain lines: "ha = 4", ..., "A = (0; 0)", ..., "tipo = scaleno, rettangolo".
void AppendPropertiesPlain(std::string& Out, const TriangleProperties& Properties);

// Appends Value as a JSON number in its shortest round-trip form ("3.0", "0.1", "1e+300"); null when it is
// not finite (JSON has no infinity). -0 is written 0.0.
void AppendJsonNumber(std::string& Out, double Value);

// The sides a = |BC|, b = |CA|, c = |AB| of the triangle with vertices A (X1, Y1), B (X2, Y2), C (X3, Y3),
// given as {X1, Y1, X2, Y2, X3, Y3}: without overflow wherever the distance is representable. False when
// the three points lie on one line as far as their coordinates can tell (coincident points included):
// then there is no triangle.
bool SidesFromVertices(const std::array<double, 6>& Coordinates, std::array<double, 3>& RetSides);

} // namespace talmeo::cli
