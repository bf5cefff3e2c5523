// The Python module talmeo: the solver, the geographic operations and the text utilities for Python.
//
// How data flows through it: every number a caller gives becomes its number text first (a str is taken as
// typed) and is then read exactly as talmeo-cli reads its arguments, so that a problem solved here and the
// same problem on the command line give the same values and texts. Results come back as small read-only
// objects holding both the value (in the chosen unit) and its number text. A bad argument raises
// ValueError (a wrong type TypeError) naming the argument; nothing in here stops the interpreter.
// solve_many reads its problems with the interpreter lock held and solves them with the lock released.
#include <talmeo/geo/GeoCls.h>
#include <talmeo/solver/TriangCalcCls.h>
#include <talmeo/text/SempreCls.h>
#include <talmeo/trig/NumberText.h>
#include <talmeo/trig/TrigCls.h>

#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace py = pybind11;

namespace talmeo::python {

namespace {

constexpr std::array<std::string_view, 4> UnitNames = {"deg", "dms", "grad", "rad"};
// The element names of results, by Id (index 0 unused).
constexpr std::array<std::string_view, 9> ElementNames = {"",     "a",     "b",    "c",        "alfa",
                                                          "beta", "gamma", "area", "perimeter"};

std::int16_t UnitCode(std::string_view Name) {
    for (std::size_t u = 0; u < UnitNames.size(); ++u)
        if (UnitNames[u] == Name)
            return static_cast<std::int16_t>(u);
    throw py::value_error("unit: '" + std::string(Name) + "' is not one of deg, dms, grad, rad");
}

// The Id of an element name (the result names and the Italian superficie, perimetro); 0 for none.
std::int16_t ElementId(std::string_view Name) {
    for (std::size_t k = 1; k < ElementNames.size(); ++k)
        if (ElementNames[k] == Name)
            return static_cast<std::int16_t>(k);
    if (Name == "superficie")
        return 7;
    if (Name == "perimetro")
        return 8;
    return 0;
}

// The text of a number argument: a str as typed, an int or float as its number text. Name is the
// argument's name for the error.
std::string ArgumentText(const py::handle& Value, const std::string& Name) {
    if (py::isinstance<py::str>(Value))
        return Value.cast<std::string>();
    if (py::isinstance<py::bool_>(Value) ||
        !(py::isinstance<py::float_>(Value) || py::isinstance<py::int_>(Value)))
        throw py::type_error(Name + ": expected a number or its text, got " +
                             std::string(py::str(Value.get_type().attr("__name__"))));
    const double Number = Value.cast<double>();
    if (!std::isfinite(Number))
        throw py::value_error(Name + ": " + std::string(py::repr(Value)) + " is not a finite number");
    return NumberText(Number);
}

// One given element as read from the caller: its Id and its text.
struct GivenElement {
    std::int16_t Id = 0;
    std::string Name;
    std::string Text;
};

// The elements of one problem, in the caller's order, from a mapping of names to values.
std::vector<GivenElement> ReadProblem(const py::handle& Mapping, const std::string& Where) {
    if (!py::isinstance<py::dict>(Mapping) && !py::hasattr(Mapping, "items"))
        throw py::type_error(Where + "expected a mapping of element names to values, got " +
                             std::string(py::str(Mapping.get_type().attr("__name__"))));
    std::vector<GivenElement> Elements;
    for (const py::handle Pair : Mapping.attr("items")()) {
        if (!py::isinstance<py::sequence>(Pair) || py::isinstance<py::str>(Pair) || py::len(Pair) != 2)
            throw py::type_error(Where + "items() must give (name, value) pairs");
        const auto Item = py::reinterpret_borrow<py::sequence>(Pair);
        if (!py::isinstance<py::str>(Item[0]))
            throw py::type_error(Where + "element names are texts, got " + std::string(py::repr(Item[0])));
        GivenElement e;
        e.Name = Item[0].cast<std::string>();
        e.Id = ElementId(e.Name);
        if (e.Id == 0)
            throw py::type_error(
                Where + "unknown element '" + e.Name +
                "' (a, b, c, alfa, beta, gamma, area or superficie, perimeter or perimetro)");
        e.Text = ArgumentText(Item[1], Where + e.Name);
        Elements.push_back(std::move(e));
    }
    return Elements;
}

// One triangle: the eight elements in the unit, as values and number texts (index 0 unused).
struct Triangle {
    std::array<double, 9> Values{};
    std::array<std::string, 9> Texts;
};

struct Solution {
    std::int16_t Outcome = -1;
    std::string Unit;
    std::vector<Triangle> Triangles;
};

std::string StatusText(std::int16_t Outcome) {
    switch (Outcome) {
    case 0:
        return "Impossibile costruire triangoli";
    case 1:
    case 2:
        return "E' possibile costruire un solo triangolo";
    case 3:
        return "E' possibile costruire due triangoli";
    default:
        return "Dati insufficienti";
    }
}

// Reads one element as the command line reads NAME=VALUE: a number (an angle valid in the unit and below
// a half turn), greater than zero, taken at its 15-digit number text. Returns the reason on failure.
std::optional<std::string> ReadElement(const TrigCls& Trig, const GivenElement& Given, std::int16_t Unit,
                                       TrigItemCls& Item) {
    double TextValue = 0;
    double Radians = 0;
    const bool IsAngle = Given.Id >= 4 && Given.Id <= 6;
    const bool Read = IsAngle ? Trig.TextToAngle(Given.Text, Unit, TextValue, Radians)
                              : Trig.TextToDouble(Given.Text, TextValue);
    if (!Read || !(TextValue > 0))
        return Given.Name + ": '" + Given.Text + "' is " +
               (IsAngle ? "not a positive angle below a half turn in unit " + std::string(UnitNames[Unit])
                        : std::string("not a positive number"));
    const double Shown = NumberTextValue(NumberText(TextValue));
    Item.Id = Given.Id;
    Item.Misura = IsAngle ? Trig.Angle1ToAngle2(Unit, AngleRad, Shown) : Shown;
    return std::nullopt;
}

Triangle ShownTriangle(const TrigCls& Trig, TriangCalcCls& Calc, bool Second, std::int16_t Unit) {
    Triangle t;
    for (std::int16_t k = 1; k <= 6; ++k) {
        const double Misura = Second ? Calc.GetItemB(k).Misura : Calc.GetItem(k).Misura;
        t.Values[static_cast<std::size_t>(k)] = k >= 4 ? Trig.Angle1ToAngle2(AngleRad, Unit, Misura) : Misura;
    }
    t.Values[7] = Second ? Calc.GetSuperfB() : Calc.GetSuperf();
    t.Values[8] = Second ? Calc.GetPerimB() : Calc.GetPerim();
    for (std::size_t k = 1; k <= 8; ++k)
        t.Texts[k] = NumberText(t.Values[k]);
    return t;
}

// Solves one problem whose elements have all been read. Touches no Python object.
Solution SolveRead(const TrigCls& Trig, const std::vector<TrigItemCls>& Items, std::int16_t Unit) {
    TriangCalcCls Calc;
    Solution s;
    s.Unit = std::string(UnitNames[Unit]);
    for (const TrigItemCls& Item : Items)
        s.Outcome = Calc.CalcWithThis(Item, Unit);
    if (s.Outcome == 1 || s.Outcome == 3)
        s.Triangles.push_back(ShownTriangle(Trig, Calc, false, Unit));
    if (s.Outcome == 2 || s.Outcome == 3)
        s.Triangles.push_back(ShownTriangle(Trig, Calc, true, Unit));
    return s;
}

// Reads and solves one problem; the reason of the first element that cannot be read on failure.
Solution SolveGiven(const std::vector<GivenElement>& Given, std::int16_t Unit, std::string& Why) {
    const TrigCls Trig;
    std::vector<TrigItemCls> Items(Given.size());
    for (std::size_t k = 0; k < Given.size(); ++k)
        if (auto Reason = ReadElement(Trig, Given[k], Unit, Items[k])) {
            Why = *Reason;
            return {};
        }
    return SolveRead(Trig, Items, Unit);
}

Solution Solve(const py::kwargs& Arguments) {
    py::dict Elements;
    std::string UnitName = "deg";
    for (const auto& [Key, Value] : Arguments) {
        const std::string Name = Key.cast<std::string>();
        if (Name == "unit") {
            if (!py::isinstance<py::str>(Value))
                throw py::type_error("unit: expected a text (deg, dms, grad or rad)");
            UnitName = Value.cast<std::string>();
        } else {
            Elements[Key] = Value;
        }
    }
    const std::int16_t Unit = UnitCode(UnitName);
    const std::vector<GivenElement> Given = ReadProblem(Elements, "");
    std::string Why;
    Solution s = SolveGiven(Given, Unit, Why);
    if (!Why.empty())
        throw py::value_error(Why);
    return s;
}

std::vector<Solution> SolveMany(const py::iterable& Problems, const std::string& UnitName) {
    const std::int16_t Unit = UnitCode(UnitName);
    std::vector<std::vector<GivenElement>> Given;
    std::size_t Index = 0;
    for (const py::handle Problem : Problems)
        Given.push_back(ReadProblem(Problem, "problems[" + std::to_string(Index++) + "]: "));
    std::vector<Solution> Solutions(Given.size());
    std::string Why;
    std::size_t Failed = 0;
    {
        py::gil_scoped_release Unlocked;
        for (std::size_t k = 0; k < Given.size() && Why.empty(); ++k) {
            Solutions[k] = SolveGiven(Given[k], Unit, Why);
            Failed = k;
        }
    }
    if (!Why.empty())
        throw py::value_error("problems[" + std::to_string(Failed) + "]: " + Why);
    return Solutions;
}

py::dict TriangleDict(const Triangle& t) {
    py::dict d;
    for (std::size_t k = 1; k <= 8; ++k) {
        py::dict Element;
        Element["text"] = t.Texts[k];
        Element["value"] = std::isfinite(t.Values[k]) ? py::cast(t.Values[k]) : py::none();
        d[py::str(std::string(ElementNames[k]))] = Element;
    }
    return d;
}

py::dict SolutionDict(const Solution& s) {
    py::dict d;
    d["outcome"] = s.Outcome;
    d["status"] = StatusText(s.Outcome);
    d["unit"] = s.Unit;
    py::list Triangles;
    for (const Triangle& t : s.Triangles)
        Triangles.append(TriangleDict(t));
    d["triangles"] = Triangles;
    return d;
}

// ---- Geographic operations ----------------------------------------------------------------------------

double ReadLongitude(const TrigCls& Lib, const char* Name, const py::handle& Value, std::int16_t Unit) {
    const std::string Text = ArgumentText(Value, Name);
    double TextValue = 0;
    double Radians = 0;
    if (!Lib.TextToLongitu(Text, Unit, TextValue, Radians))
        throw py::value_error(std::string(Name) + ": '" + Text + "' is not a longitude in " +
                              std::string(UnitNames[Unit]) +
                              " (from minus a half turn up to, not including, a half turn)");
    return Radians;
}

double ReadLatitude(const TrigCls& Lib, const char* Name, const py::handle& Value, std::int16_t Unit) {
    const std::string Text = ArgumentText(Value, Name);
    double TextValue = 0;
    double Radians = 0;
    if (!Lib.TextToLatitu(Text, Unit, TextValue, Radians))
        throw py::value_error(std::string(Name) + ": '" + Text + "' is not a latitude in " +
                              std::string(UnitNames[Unit]) + " (at most a quarter turn north or south)");
    return Radians;
}

double ReadBearing(const TrigCls& Lib, const char* Name, const py::handle& Value, std::int16_t Unit) {
    const std::string Text = ArgumentText(Value, Name);
    double TextValue = 0;
    bool Valid = Lib.TextToDouble(Text, TextValue) && TextValue >= 0;
    if (Valid) {
        switch (Unit) {
        case AngleDeg:
            Valid = TextValue < 360;
            break;
        case AngleDms:
            Valid = Lib.IsDmsValue(TextValue);
            break;
        case AngleGrad:
            Valid = TextValue < 400;
            break;
        default:
            Valid = TextValue < FullTurn;
            break;
        }
    }
    if (!Valid)
        throw py::value_error(std::string(Name) + ": '" + Text + "' is not a bearing in " +
                              std::string(UnitNames[Unit]) + " (from 0 up to, not including, a full turn)");
    return Lib.Angle1ToAngle2(Unit, AngleRad, TextValue);
}

// A value with its number text.
struct Measure {
    double Value = 0;
    std::string Text;
};

Measure MeasureOf(double Value) {
    return {Value, NumberText(Value)};
}

struct Course {
    Measure Bearing;
    Measure Distance;
};

struct LineDistance {
    Measure Distance;
    Measure Offset;
    Measure PerpendicularBearing;
    Measure Joining;
};

PolarCls Way(const PuntoCls& From, const PuntoCls& To, const char* ToName) {
    PolarCls Result;
    if (!GeoCls::PlanetCooToPolar(From, To, Result))
        throw py::value_error(
            std::string(ToName) +
            ": bearing and distance cannot be worked out: the position is on the equator or "
            "at a pole and on neither the meridian nor the parallel of the other position");
    return Result;
}

Course Bearing(const py::handle& Lon1, const py::handle& Lat1, const py::handle& Lon2, const py::handle& Lat2,
               const std::string& UnitName) {
    const TrigCls Lib;
    const std::int16_t Unit = UnitCode(UnitName);
    const PuntoCls First{ReadLongitude(Lib, "lon1", Lon1, Unit), ReadLatitude(Lib, "lat1", Lat1, Unit)};
    const PuntoCls Second{ReadLongitude(Lib, "lon2", Lon2, Unit), ReadLatitude(Lib, "lat2", Lat2, Unit)};
    const PolarCls w = Way(First, Second, "lat2");
    return {MeasureOf(Lib.Angle1ToAngle2(AngleRad, Unit, w.Angolo)), MeasureOf(w.Distanza)};
}

LineDistance DistanceToLine(const py::handle& Lon, const py::handle& Lat, const py::handle& LineLon,
                            const py::handle& LineLat, const py::handle& LineBearing,
                            const std::string& UnitName) {
    const TrigCls Lib;
    const std::int16_t Unit = UnitCode(UnitName);
    const PuntoCls Point{ReadLongitude(Lib, "lon", Lon, Unit), ReadLatitude(Lib, "lat", Lat, Unit)};
    const PuntoCls LinePoint{ReadLongitude(Lib, "line_lon", LineLon, Unit),
                             ReadLatitude(Lib, "line_lat", LineLat, Unit)};
    const double Bearing = ReadBearing(Lib, "line_bearing", LineBearing, Unit);
    // As on the command line: the distance to the line builds on the way to the line's position, and
    // when that way cannot be worked out there is no answer.
    Way(Point, LinePoint, "line_lat");
    PolarCls ToLine;
    double Offset = 0;
    double Joining = 0;
    GeoCls::DistPointToLine(Point, LinePoint, Bearing, ToLine, Offset, Joining);
    return {MeasureOf(ToLine.Distanza), MeasureOf(Offset),
            MeasureOf(Lib.Angle1ToAngle2(AngleRad, Unit, ToLine.Angolo)), MeasureOf(Joining)};
}

// ---- Text utilities -------------------------------------------------------------------------------------

std::vector<std::string> Phones(const std::string& Text) {
    const SempreCls Sempre;
    std::string Numbers;
    std::vector<std::string> Out;
    if (!Sempre.IsTel(Text, Numbers))
        return Out;
    while (!Numbers.empty())
        Out.push_back(Sempre.GetNextStr(",", Numbers));
    return Out;
}

std::string MeasureRepr(const Measure& m) {
    return "Measure(value=" + std::string(py::repr(py::float_(m.Value))) + ", text='" + m.Text + "')";
}

} // namespace

} // namespace talmeo::python

PYBIND11_MODULE(_talmeo, m) {
    using namespace talmeo::python;
    m.doc() = "Talmeo: plane triangles, bearings and Italian address normalisation.";

    py::class_<Triangle> TriangleClass(m, "Triangle",
                                       "One solved triangle: the eight elements in the solution's unit.");
    for (std::size_t k = 1; k <= 8; ++k)
        TriangleClass.def_property_readonly(
            std::string(ElementNames[k]).c_str(), [k](const Triangle& t) { return t.Values[k]; },
            ("Element " + std::string(ElementNames[k]) + " as a float.").c_str());
    TriangleClass
        .def_property_readonly(
            "values",
            [](const Triangle& t) {
                py::dict d;
                for (std::size_t k = 1; k <= 8; ++k)
                    d[py::str(std::string(ElementNames[k]))] = t.Values[k];
                return d;
            },
            "The elements as floats, by name (a, b, c, alfa, beta, gamma, area, perimeter).")
        .def_property_readonly(
            "texts",
            [](const Triangle& t) {
                py::dict d;
                for (std::size_t k = 1; k <= 8; ++k)
                    d[py::str(std::string(ElementNames[k]))] = t.Texts[k];
                return d;
            },
            "The elements as their number texts (decimal comma), by name.")
        .def("as_dict", &TriangleDict, "The triangle as talmeo-cli solve --json writes it.")
        .def("__repr__", [](const Triangle& t) {
            std::string r = "Triangle(";
            for (std::size_t k = 1; k <= 8; ++k)
                r += std::string(k > 1 ? ", " : "") + std::string(ElementNames[k]) + "=" + t.Texts[k];
            return r + ")";
        });

    py::class_<Solution>(m, "Solution", "The answer to one problem.")
        .def_property_readonly(
            "outcome", [](const Solution& s) { return s.Outcome; },
            "-1 too few elements, 0 no triangle, 1 one triangle, 2 one triangle (second "
            "set), 3 two triangles.")
        .def_property_readonly(
            "status", [](const Solution& s) { return StatusText(s.Outcome); },
            "The calculator's status text for the outcome (Italian).")
        .def_property_readonly(
            "unit", [](const Solution& s) { return s.Unit; }, "The angle unit of the angles.")
        .def_property_readonly(
            "triangles", [](const Solution& s) { return py::tuple(py::cast(s.Triangles)); },
            "The triangles found: none, one or two.")
        .def("as_dict", &SolutionDict, "The solution as talmeo-cli solve --json writes it.")
        .def("__repr__", [](const Solution& s) {
            return "Solution(outcome=" + std::to_string(s.Outcome) + ", status='" + StatusText(s.Outcome) +
                   "', triangles=" + std::to_string(s.Triangles.size()) + ")";
        });

    py::class_<Measure>(m, "Measure", "A value with its number text.")
        .def_readonly("value", &Measure::Value)
        .def_readonly("text", &Measure::Text)
        .def("__float__", [](const Measure& x) { return x.Value; })
        .def("__repr__", &MeasureRepr);

    py::class_<Course>(m, "Course",
                       "Bearing (in the unit, 0 north, clockwise) and distance (nautical miles).")
        .def_readonly("bearing", &Course::Bearing)
        .def_readonly("distance", &Course::Distance)
        .def("__repr__", [](const Course& c) {
            return "Course(bearing=" + MeasureRepr(c.Bearing) + ", distance=" + MeasureRepr(c.Distance) + ")";
        });

    py::class_<LineDistance>(m, "LineDistance",
                             "The way from a position to a line (distances in nautical miles).")
        .def_readonly("distance", &LineDistance::Distance)
        .def_readonly("offset", &LineDistance::Offset)
        .def_readonly("perpendicular_bearing", &LineDistance::PerpendicularBearing)
        .def_readonly("joining", &LineDistance::Joining)
        .def("__repr__", [](const LineDistance& l) {
            return "LineDistance(distance=" + MeasureRepr(l.Distance) + ", offset=" + MeasureRepr(l.Offset) +
                   ", perpendicular_bearing=" + MeasureRepr(l.PerpendicularBearing) +
                   ", joining=" + MeasureRepr(l.Joining) + ")";
        });

    m.def(
        "solve", &Solve,
        "solve(**elements, unit='deg') -> Solution\n\n"
        "Solves the triangle from three elements given by name (a, b, c, alfa, beta, gamma, area or "
        "superficie, perimeter or perimetro), in the order given; values are numbers or their texts, angles "
        "in unit (deg, dms as d.mmss, grad, rad).");
    m.def(
        "solve_many", &SolveMany, py::arg("problems"), py::arg("unit") = "deg",
        "Solves each mapping of element names to values, with the interpreter lock released while solving.");
    m.def("bearing", &Bearing, py::arg("lon1"), py::arg("lat1"), py::arg("lon2"), py::arg("lat2"),
          py::kw_only(), py::arg("unit") = "deg",
          "Bearing and distance from the first position to the second, the shorter way.");
    m.def("distance_to_line", &DistanceToLine, py::arg("lon"), py::arg("lat"), py::arg("line_lon"),
          py::arg("line_lat"), py::arg("line_bearing"), py::kw_only(), py::arg("unit") = "deg",
          "Distance from a position to the line through a second position with the given bearing.");
    m.def(
        "street", [](const std::string& Text) { return talmeo::SempreCls().StreetNorm(Text); },
        py::arg("text"), "The street address in its standard form ('via g. pini 12' -> 'Via G. Pini , 12').");
    m.def(
        "locality", [](const std::string& Text) { return talmeo::SempreCls().LocaNorm(Text); },
        py::arg("text"), "The locality name in its standard form.");
    m.def(
        "company", [](const std::string& Text) { return talmeo::SempreCls().RagSocNorm(Text); },
        py::arg("text"), "The company name in its standard form ('ALFA S.R.L.' -> 'Alfa Srl').");
    m.def("phones", &Phones, py::arg("text"), "The telephone numbers in a free text, digits only.");
    m.def(
        "is_email", [](const std::string& Text) { return talmeo::SempreCls().IsEmail(Text); },
        py::arg("text"), "Whether the text is an e-mail address of the form the text utilities accept.");
}
