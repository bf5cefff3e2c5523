#include <talmeo/cli/PropertiesOutput.h>

#include <talmeo/trig/NumberText.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace talmeo::cli {

namespace {

struct NamedPoint {
    std::string_view Name;
    PuntoCls TriangleProperties::*Point;
};

constexpr std::array<NamedPoint, 4> Centres = {{{"centroid", &TriangleProperties::Centroid},
                                                {"incenter", &TriangleProperties::Incenter},
                                                {"circumcenter", &TriangleProperties::Circumcenter},
                                                {"orthocenter", &TriangleProperties::Orthocenter}}};

constexpr std::array<NamedPoint, 3> Vertices = {
    {{"A", &TriangleProperties::A}, {"B", &TriangleProperties::B}, {"C", &TriangleProperties::C}}};

// Appends Value's number text to Out without a temporary string.
void AppendNumberText(std::string& Out, double Value) {
    char Text[NumberTextCapacity];
    Out.append(Text, WriteNumberText(Value, Text));
}

void AppendJsonPair(std::string& Out, const PuntoCls& Point) {
    Out += '[';
    AppendJsonNumber(Out, Point.X);
    Out += ',';
    AppendJsonNumber(Out, Point.Y);
    Out += ']';
}

void AppendPlainPair(std::string& Out, const PuntoCls& Point) {
    // The number text has a decimal comma: the coordinates are parted by a semicolon.
    Out += '(';
    AppendNumberText(Out, Point.X);
    Out += "; ";
    AppendNumberText(Out, Point.Y);
    Out += ')';
}

} // namespace

void AppendJsonNumber(std::string& Out, double Value) {
    if (!std::isfinite(Value)) {
        Out += "null";
        return;
    }
    Value += 0.0; // -0 becomes 0
    char Buffer[32];
    const auto End = std::to_chars(Buffer, Buffer + sizeof Buffer, Value).ptr;
    const std::string_view Digits(Buffer, static_cast<std::size_t>(End - Buffer));
    Out += Digits;
    if (Digits.find_first_of(".e") == std::string_view::npos)
        Out += ".0"; // reads as a floating value, as the elements' values are written
}

void AppendPropertiesJson(std::string& Out, const TriangleProperties& Properties) {
    Out += ",\"properties\":{";
    const auto Lengths = Properties.Lengths();
    for (std::size_t k = 0; k < Lengths.size(); ++k) {
        if (k > 0)
            Out += ',';
        Out += '"';
        Out += LengthPropertyKeys[k];
        Out += "\":{\"text\":\"";
        // The text and the shortest round-trip value from one decimal conversion. The text holds digits,
        // ",", "E", signs or "Inf": nothing to escape.
        char Text[NumberTextCapacity];
        char RoundTrip[NumberTextCapacity];
        const NumberTextLengths Written = WriteNumberTextAndRoundTrip(Lengths[k], Text, RoundTrip);
        Out.append(Text, Written.Text);
        Out += "\",\"value\":";
        if (std::isfinite(Lengths[k]) && Lengths[k] != 0) {
            Out.append(RoundTrip, Written.RoundTrip);
            if (Written.RoundTripIsWhole)
                Out += ".0";
        } else {
            AppendJsonNumber(Out, Lengths[k]); // null for infinity, 0.0 for either zero
        }
        Out += '}';
    }
    Out += ",\"vertices\":{";
    for (std::size_t k = 0; k < Vertices.size(); ++k) {
        Out += k == 0 ? "\"" : ",\"";
        Out += Vertices[k].Name;
        Out += "\":";
        AppendJsonPair(Out, Properties.*Vertices[k].Point);
    }
    Out += '}';
    for (const NamedPoint& Centre : Centres) {
        Out += ",\"";
        Out += Centre.Name;
        Out += "\":";
        AppendJsonPair(Out, Properties.*Centre.Point);
    }
    Out += ",\"sides_kind\":\"";
    Out += SidesKindName(Properties.Sides);
    Out += "\",\"angles_kind\":\"";
    Out += AnglesKindName(Properties.Angles);
    Out += "\"}";
}

void AppendPropertiesPlain(std::string& Out, const TriangleProperties& Properties) {
    const auto Lengths = Properties.Lengths();
    for (std::size_t k = 0; k < Lengths.size(); ++k) {
        Out += LengthPropertyKeys[k];
        Out += " = ";
        AppendNumberText(Out, Lengths[k]);
        Out += '\n';
    }
    for (const NamedPoint& Point : Vertices) {
        Out += Point.Name;
        Out += " = ";
        AppendPlainPair(Out, Properties.*Point.Point);
        Out += '\n';
    }
    for (const NamedPoint& Centre : Centres) {
        Out += Centre.Name;
        Out += " = ";
        AppendPlainPair(Out, Properties.*Centre.Point);
        Out += '\n';
    }
    Out += "tipo = ";
    Out += SidesKindItalian(Properties.Sides);
    Out += ", ";
    Out += AnglesKindItalian(Properties.Angles);
    Out += '\n';
}

bool SidesFromVertices(const std::array<double, 6>& Coordinates, std::array<double, 3>& RetSides) {
    const double X1 = Coordinates[0], Y1 = Coordinates[1], X2 = Coordinates[2], Y2 = Coordinates[3],
                 X3 = Coordinates[4], Y3 = Coordinates[5];
    // Orientation of A, B, C: twice the signed area. Halved coordinates keep the differences finite; a
    // value within the rounding of its two products counts as zero (the points are on one line as far as
    // the coordinates can tell).
    for (double v : Coordinates)
        if (!std::isfinite(v))
            return false;
    double Ux = X2 / 2 - X1 / 2, Uy = Y2 / 2 - Y1 / 2, Vx = X3 / 2 - X1 / 2, Vy = Y3 / 2 - Y1 / 2;
    const double Largest = std::max({std::fabs(Ux), std::fabs(Uy), std::fabs(Vx), std::fabs(Vy)});
    if (Largest == 0)
        return false; // three coincident points
    // Scaled by a power of two towards 1, so that the products neither overflow nor underflow.
    const int Exponent = std::ilogb(Largest);
    for (double* v : {&Ux, &Uy, &Vx, &Vy})
        *v = std::scalbn(*v, -Exponent);
    const double First = Ux * Vy, Second = Uy * Vx;
    const double Orientation = First - Second;
    const double Bound = 8 * std::numeric_limits<double>::epsilon() * (std::fabs(First) + std::fabs(Second));
    if (!(std::fabs(Orientation) > Bound))
        return false;
    // hypot squares nothing: a distance overflows only when it lies beyond the double range itself.
    RetSides = {std::hypot(X3 - X2, Y3 - Y2), std::hypot(X1 - X3, Y1 - Y3), std::hypot(X2 - X1, Y2 - Y1)};
    return true;
}

} // namespace talmeo::cli
