// The Python module talmeo: the solver, the geographic operations and the text utilities for Python.
//
// How data flows through it: every number a caller gives becomes its number text first (a str is taken as
// typed); each problem is then given, element by element in the caller's order, to a fresh
// TriangleProblem (solver/TriangleProblem.h), the problem model that the window and talmeo-cli solve
// drive, so that a problem solved here and the same problem on the command line give the same values and
// texts. Results come back as small read-only objects holding both the value (in the chosen unit) and its
// number text. A bad argument raises ValueError (a wrong type TypeError) naming the argument; nothing in
// here stops the interpreter. solve_many reads its problems with the interpreter lock held and solves them
// with the lock released.
#include <talmeo/geo/BearingText.h>
#include <talmeo/geo/GeoCls.h>
#include <talmeo/solver/ElementId.h>
#include <talmeo/solver/GeneralSolve.h>
#include <talmeo/solver/Outcome.h>
#include <talmeo/solver/TriangleProblem.h>
#include <talmeo/solver/TriangleProperties.h>
#include <talmeo/solver/TriangleReasons.h>
#include <talmeo/solver/WorkedSolution.h>
#include <talmeo/text/SempreCls.h>
#include <talmeo/trig/AngleUnit.h>
#include <talmeo/trig/NumberText.h>
#include <talmeo/trig/TrigCls.h>

#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace py = pybind11;

namespace talmeo::python {

namespace {

// The unit of a unit name (deg, dms, grad, rad, in any case, as talmeo-cli --unit takes it).
AngleUnit UnitOf(std::string_view Name) {
    if (const auto Unit = AngleUnitFromName(Name))
        return *Unit;
    throw py::value_error("unit: '" + std::string(Name) + "' is not one of deg, dms, grad, rad");
}

std::string UnitName(AngleUnit Unit) {
    return std::string(AngleUnitCliName(Unit));
}

// The result name of element number k (1..8): its key in talmeo-cli's JSON.
std::string ResultName(std::size_t k) {
    return std::string(ElementNames[k - 1].JsonKey);
}

// A short form of a value for a message: its repr, cut after 40 characters (10**400 has 401 digits).
std::string ShortRepr(const py::handle& Value) {
    std::string Text = py::repr(Value);
    if (Text.size() > 40)
        Text = Text.substr(0, 30) + "... (" + std::to_string(Text.size()) + " characters)";
    return Text;
}

// The UTF-8 of a str; a str that has none (a lone surrogate) is a ValueError naming the argument.
std::string Utf8Text(const py::handle& Value, const std::string& Name) {
    Py_ssize_t Size = 0;
    const char* Bytes = PyUnicode_AsUTF8AndSize(Value.ptr(), &Size);
    if (Bytes == nullptr) {
        PyErr_Clear();
        throw py::value_error(Name + ": " + ShortRepr(Value) + " cannot be written as UTF-8");
    }
    return std::string(Bytes, static_cast<std::size_t>(Size));
}

// Whether Value is a real number other than a bool: an int or float (or a subclass), or any number that
// declares itself real (fractions.Fraction, NumPy's numbers) or a decimal.Decimal.
bool IsRealNumber(const py::handle& Value) {
    if (py::isinstance<py::bool_>(Value))
        return false;
    if (py::isinstance<py::float_>(Value) || py::isinstance<py::int_>(Value))
        return true;
    static const py::object Real = py::module_::import("numbers").attr("Real");
    static const py::object Decimal = py::module_::import("decimal").attr("Decimal");
    return py::isinstance(Value, Real) || py::isinstance(Value, Decimal);
}

// The text of a number argument: a str as typed, a number as its number text. A number that no double
// holds (10**400, -10**400, nan, inf, Decimal('1e400')) is a ValueError naming the argument.
std::string ArgumentText(const py::handle& Value, const std::string& Name) {
    if (py::isinstance<py::str>(Value))
        return Utf8Text(Value, Name);
    if (!IsRealNumber(Value))
        throw py::type_error(Name + ": expected a number or its text, got " +
                             std::string(py::str(Value.get_type().attr("__name__"))));
    // float() of the number: an int beyond the double range raises OverflowError, and so may others.
    PyObject* AsFloat = PyNumber_Float(Value.ptr());
    if (AsFloat == nullptr) {
        PyErr_Clear();
        throw py::value_error(Name + ": " + ShortRepr(Value) +
                              " is beyond the range of a floating-point number");
    }
    const double Number = PyFloat_AS_DOUBLE(AsFloat);
    Py_DECREF(AsFloat);
    if (!std::isfinite(Number))
        throw py::value_error(Name + ": " + ShortRepr(Value) + " is not a finite number");
    return NumberText(Number);
}

// One given element as read from the caller: its id, the name the caller used, and its text.
struct GivenElement {
    ElementId Id = ElementId::Empty;
    std::string Name;
    std::string Text;
};

// The elements of one problem, in the caller's order, from a mapping of names to values. The names are
// talmeo-cli's element names (any case).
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
        e.Name = Utf8Text(Item[0], Where + "element name");
        const auto Id = ElementIdFromCliName(e.Name);
        if (!Id)
            throw py::type_error(
                Where + "unknown element '" + e.Name +
                "' (a, b, c, alfa, beta, gamma, area or superficie, perimeter or perimetro)");
        e.Id = *Id;
        e.Text = ArgumentText(Item[1], Where + e.Name);
        Elements.push_back(std::move(e));
    }
    return Elements;
}

// One triangle: the eight elements as the problem model shows them (angles in the unit), as values and
// number texts, indexed by element id (index 0 unused).
struct Triangle {
    std::array<double, 9> Values{};
    std::array<std::string, 9> Texts;
    // The problem as solved and the set this triangle is, for its properties.
    std::shared_ptr<const TriangleProblem> Problem;
    ResultSet Set = ResultSet::First;
};

struct Solution {
    Outcome Result = Outcome::InsufficientData;
    AngleUnit Unit = AngleUnit::Deg;
    std::vector<Triangle> Triangles;
    std::optional<NoTriangleReason> Reason; // why there is no triangle, where the library can say
    std::optional<ResultNote> Note; // a remark on the triangles found (rounded sides that look aligned)
    // The problem as solved, kept for its worked solution (written only when asked for).
    std::shared_ptr<const TriangleProblem> Problem;
};

// The worked solution, as talmeo-cli solve --explain writes it ("text": "\n" lines) or as its HTML page.
std::string Explain(const Solution& s, const std::string& Format) {
    if (Format != "text" && Format != "html")
        throw py::value_error("format: '" + Format + "' is not text or html");
    if (!s.Problem)
        return {};
    const std::string Lines = WorkedSolutionLines(*s.Problem);
    if (Format != "html")
        return Lines;
    // The page shows the solution above the steps as talmeo-cli solve writes it.
    std::string Result = std::string(OutcomeStatusText(s.Result)) + "\n";
    for (std::size_t t = 0; t < s.Triangles.size(); ++t) {
        if (s.Triangles.size() > 1)
            Result += "[" + std::to_string(t + 1) + "]\n";
        for (std::size_t k = 1; k <= 8; ++k)
            Result += ResultName(k) + " = " + s.Triangles[t].Texts[k] + "\n";
    }
    return WorkedSolutionPage("Svolgimento", Result, Lines);
}

Triangle ShownTriangle(const std::shared_ptr<const TriangleProblem>& Problem, ResultSet Set) {
    Triangle t;
    for (ElementId Id : AllElements) {
        const std::size_t k = ElementIndex(Id);
        t.Values[k] = Problem->ShownValue(Set, Id);
        t.Texts[k] = Problem->ShownText(Set, Id);
    }
    t.Problem = Problem;
    t.Set = Set;
    return t;
}

// Gives the elements of one problem to a fresh problem model, in order, and reads back the result sets
// its outcome reports. On an element the model refuses, Why gets the reason and the solution is empty.
// Touches no Python object.
Solution SolveGiven(const std::vector<GivenElement>& Given, AngleUnit Unit, std::string& Why) {
    TriangleProblem Problem(Unit);
    for (const GivenElement& e : Given)
        if (!Problem.Give(e.Id, e.Text)) {
            Why = e.Name + ": '" + e.Text + "' is " +
                  (IsAngle(e.Id) ? "not a positive angle below a half turn in unit " + UnitName(Unit)
                                 : std::string("not a positive number"));
            return {};
        }
    Solution s;
    s.Result = Problem.LastOutcome();
    s.Unit = Unit;
    s.Reason = ReasonForOutcome(Problem);
    s.Note = NoteForOutcome(Problem);
    s.Problem = std::make_shared<const TriangleProblem>(Problem);
    for (const ResultSet Set : ReportedSets(s.Result))
        s.Triangles.push_back(ShownTriangle(s.Problem, Set));
    return s;
}

// ---- Givens beyond the eight (solver/GeneralSolve.h) -------------------------------------------------

struct GeneralAnswerPy {
    AngleUnit Unit = AngleUnit::Deg;
    bool Solved = false; // three different elements given
    GeneralSolution Solution;
};

// Whether one of the names is an element beyond the eight.
bool NamesFurtherElement(const py::dict& Elements) {
    for (const auto& [Key, Value] : Elements) {
        (void)Value;
        const auto Id = GeneralElementFromCliName(Utf8Text(Key, "argument name"));
        if (Id && !IsOneOfTheEight(*Id))
            return true;
    }
    return false;
}

// The last three elements given (keyword arguments are different names), read as the fields read them.
GeneralAnswerPy SolveGeneralPy(const py::dict& Elements, AngleUnit Unit) {
    const TriangleProblem Reader(Unit);
    std::vector<GeneralGiven> Given;
    for (const auto& [Key, Value] : Elements) {
        const std::string Name = Utf8Text(Key, "argument name");
        const auto Id = GeneralElementFromCliName(Name);
        if (!Id)
            throw py::type_error(
                "unknown element '" + Name +
                "' (a, b, c, alfa, beta, gamma, area, perimeter, ha, hb, hc, ma, mb, mc, ta, tb, "
                "tc, r, R, ra, rb, rc)");
        const std::string Text = ArgumentText(Value, Name);
        double v = 0;
        if (!Reader.ReadEntry(IsOneOfTheEight(*Id) ? AsElementId(*Id) : ElementId::a, Text, v))
            throw py::value_error(Name + ": '" + Text + "' is " +
                                  (IsGeneralAngle(*Id)
                                       ? "not a positive angle below a half turn in unit " + UnitName(Unit)
                                       : std::string("not a positive number")));
        v = NumberTextRounded(v);
        Given.push_back({*Id, IsGeneralAngle(*Id) ? TrigCls().Angle1ToAngle2(Unit, AngleUnit::Rad, v) : v});
    }
    GeneralAnswerPy a;
    a.Unit = Unit;
    if (Given.size() < 3)
        return a;
    GeneralOptions Options;
    Options.Unit = Unit;
    a.Solved = true;
    a.Solution =
        SolveGeneral({Given[Given.size() - 1], Given[Given.size() - 2], Given[Given.size() - 3]}, Options);
    return a;
}

py::dict GeneralTriangleDict(const GeneralTriangle& t, AngleUnit Unit) {
    py::dict d;
    for (const GeneralElementName& n : GeneralElementNames()) {
        const double v = t[n.Id];
        const double Shown = IsGeneralAngle(n.Id) ? TrigCls().Angle1ToAngle2(AngleUnit::Rad, Unit, v) : v;
        py::dict Element;
        Element["text"] = GeneralValueText(n.Id, v, Unit);
        Element["value"] = std::isfinite(Shown) ? py::cast(Shown) : py::none();
        d[py::str(std::string(n.CliName))] = Element;
    }
    return d;
}

std::int16_t GeneralOutcomeOf(const GeneralAnswerPy& a) {
    return a.Solved ? OutcomeCode(GeneralOutcome(a.Solution)) : std::int16_t{-1};
}

std::string GeneralStatusOf(const GeneralAnswerPy& a) {
    return a.Solved ? GeneralStatusText(a.Solution)
                    : std::string(OutcomeStatusText(Outcome::InsufficientData));
}

// The keyword arguments of solve(): the elements, and the unit's name ("deg" when not given).
void SplitArguments(const py::kwargs& Arguments, py::dict& Elements, std::string& Name) {
    Name = "deg";
    for (const auto& [Key, Value] : Arguments) {
        if (Utf8Text(Key, "argument name") == "unit") {
            if (!py::isinstance<py::str>(Value))
                throw py::type_error("unit: expected a text (deg, dms, grad or rad)");
            Name = Utf8Text(Value, "unit");
        } else {
            Elements[Key] = Value;
        }
    }
}

// solve(): a Solution for the eight, a GeneralSolution when a further element is named.
py::object SolveAny(const py::kwargs& Arguments) {
    py::dict Elements;
    std::string Name;
    SplitArguments(Arguments, Elements, Name);
    const AngleUnit Unit = UnitOf(Name);
    if (NamesFurtherElement(Elements))
        return py::cast(SolveGeneralPy(Elements, Unit));
    const std::vector<GivenElement> Given = ReadProblem(Elements, "");
    std::string Why;
    Solution s = SolveGiven(Given, Unit, Why);
    if (!Why.empty())
        throw py::value_error(Why);
    return py::cast(std::move(s));
}

std::vector<Solution> SolveMany(const py::iterable& Problems, const std::string& Name) {
    const AngleUnit Unit = UnitOf(Name);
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
        d[py::str(ResultName(k))] = Element;
    }
    return d;
}

// The triangle's properties (PropertiesOf, as every front end), as talmeo-cli solve --json --properties
// writes them: the lengths as {"text", "value"}, the vertices and centres as [x, y], the kinds by name.
py::dict PropertiesDict(const Triangle& t) {
    const std::optional<TriangleProperties> Found =
        t.Problem ? PropertiesOf(*t.Problem, t.Set) : std::nullopt;
    if (!Found)
        throw py::value_error("the sides form no triangle"); // not for a triangle the solver accepted
    const TriangleProperties& P = *Found;
    py::dict d;
    const auto Lengths = P.Lengths();
    for (std::size_t k = 0; k < Lengths.size(); ++k) {
        py::dict Length;
        Length["text"] = NumberText(Lengths[k]);
        Length["value"] = std::isfinite(Lengths[k]) ? py::cast(Lengths[k]) : py::none();
        d[py::str(std::string(LengthPropertyKeys[k]))] = Length;
    }
    const auto Pair = [](const PuntoCls& Point) {
        return py::list(py::cast(std::vector<double>{Point.X, Point.Y}));
    };
    py::dict Vertices;
    Vertices["A"] = Pair(P.A);
    Vertices["B"] = Pair(P.B);
    Vertices["C"] = Pair(P.C);
    d["vertices"] = Vertices;
    d["centroid"] = Pair(P.Centroid);
    d["incenter"] = Pair(P.Incenter);
    d["circumcenter"] = Pair(P.Circumcenter);
    d["orthocenter"] = Pair(P.Orthocenter);
    d["sides_kind"] = std::string(SidesKindName(P.Sides));
    d["angles_kind"] = std::string(AnglesKindName(P.Angles));
    return d;
}

// The reason as talmeo-cli solve --json --reason writes it: code, text and, where there is one, the limit.
py::object ReasonDict(const Solution& s) {
    if (!s.Reason)
        return py::none();
    py::dict d;
    d["code"] = std::string(ReasonCodeName(s.Reason->Code));
    d["text"] = s.Reason->Text;
    if (s.Reason->HasLimit) {
        py::dict Limit;
        Limit["text"] = NumberText(s.Reason->Limit);
        Limit["value"] = std::isfinite(s.Reason->Limit) ? py::cast(s.Reason->Limit) : py::none();
        d["limit"] = Limit;
    }
    return d;
}

// The note as talmeo-cli solve --json --reason writes it: code and text.
py::object NoteDict(const Solution& s) {
    if (!s.Note)
        return py::none();
    py::dict d;
    d["code"] = std::string(NoteCodeName(s.Note->Code));
    d["text"] = s.Note->Text;
    return d;
}

py::dict SolutionDict(const Solution& s) {
    py::dict d;
    d["outcome"] = OutcomeCode(s.Result);
    d["status"] = std::string(OutcomeStatusText(s.Result));
    d["unit"] = UnitName(s.Unit);
    py::list Triangles;
    for (const Triangle& t : s.Triangles)
        Triangles.append(TriangleDict(t));
    d["triangles"] = Triangles;
    return d;
}

// ---- Geographic operations ----------------------------------------------------------------------------

double ReadLongitude(const TrigCls& Lib, const char* Name, const py::handle& Value, AngleUnit Unit) {
    const std::string Text = ArgumentText(Value, Name);
    double TextValue = 0;
    double Radians = 0;
    if (!Lib.TextToLongitu(Text, Unit, TextValue, Radians))
        throw py::value_error(std::string(Name) + ": '" + Text + "' is not a longitude in " + UnitName(Unit) +
                              " (from minus a half turn up to, not including, a half turn)");
    return Radians;
}

double ReadLatitude(const TrigCls& Lib, const char* Name, const py::handle& Value, AngleUnit Unit) {
    const std::string Text = ArgumentText(Value, Name);
    double TextValue = 0;
    double Radians = 0;
    if (!Lib.TextToLatitu(Text, Unit, TextValue, Radians))
        throw py::value_error(std::string(Name) + ": '" + Text + "' is not a latitude in " + UnitName(Unit) +
                              " (at most a quarter turn north or south)");
    return Radians;
}

double ReadBearing(const char* Name, const py::handle& Value, AngleUnit Unit) {
    const std::string Text = ArgumentText(Value, Name);
    double Radians = 0;
    if (!ReadBearingText(Text, Unit, Radians))
        throw py::value_error(std::string(Name) + ": " + NotABearingMessage(Text, Unit));
    return Radians;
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
               const std::string& Name) {
    const TrigCls Lib;
    const AngleUnit Unit = UnitOf(Name);
    const PuntoCls First{ReadLongitude(Lib, "lon1", Lon1, Unit), ReadLatitude(Lib, "lat1", Lat1, Unit)};
    const PuntoCls Second{ReadLongitude(Lib, "lon2", Lon2, Unit), ReadLatitude(Lib, "lat2", Lat2, Unit)};
    const PolarCls w = Way(First, Second, "lat2");
    return {MeasureOf(Lib.Angle1ToAngle2(AngleUnit::Rad, Unit, w.Angolo)), MeasureOf(w.Distanza)};
}

LineDistance DistanceToLine(const py::handle& Lon, const py::handle& Lat, const py::handle& LineLon,
                            const py::handle& LineLat, const py::handle& LineBearing,
                            const std::string& Name) {
    const TrigCls Lib;
    const AngleUnit Unit = UnitOf(Name);
    const PuntoCls Point{ReadLongitude(Lib, "lon", Lon, Unit), ReadLatitude(Lib, "lat", Lat, Unit)};
    const PuntoCls LinePoint{ReadLongitude(Lib, "line_lon", LineLon, Unit),
                             ReadLatitude(Lib, "line_lat", LineLat, Unit)};
    const double Bearing = ReadBearing("line_bearing", LineBearing, Unit);
    // As on the command line: the distance to the line builds on the way to the line's position, and
    // when that way cannot be worked out there is no answer.
    Way(Point, LinePoint, "line_lat");
    PolarCls ToLine;
    double Offset = 0;
    double Joining = 0;
    GeoCls::DistPointToLine(Point, LinePoint, Bearing, ToLine, Offset, Joining);
    return {MeasureOf(ToLine.Distanza), MeasureOf(Offset),
            MeasureOf(Lib.Angle1ToAngle2(AngleUnit::Rad, Unit, ToLine.Angolo)), MeasureOf(Joining)};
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
            ResultName(k).c_str(), [k](const Triangle& t) { return t.Values[k]; },
            ("Element " + ResultName(k) + " as a float.").c_str());
    TriangleClass
        .def_property_readonly(
            "values",
            [](const Triangle& t) {
                py::dict d;
                for (std::size_t k = 1; k <= 8; ++k)
                    d[py::str(ResultName(k))] = t.Values[k];
                return d;
            },
            "The elements as floats, by name (a, b, c, alfa, beta, gamma, area, perimeter).")
        .def_property_readonly(
            "texts",
            [](const Triangle& t) {
                py::dict d;
                for (std::size_t k = 1; k <= 8; ++k)
                    d[py::str(ResultName(k))] = t.Texts[k];
                return d;
            },
            "The elements as their number texts (decimal comma), by name.")
        .def("as_dict", &TriangleDict, "The triangle as talmeo-cli solve --json writes it.")
        .def("properties", &PropertiesDict,
             "Heights, medians, bisectors, radii and semiperimeter (text and value), vertices and centres, "
             "and the kinds, as talmeo-cli solve --json --properties writes them.")
        .def("__repr__", [](const Triangle& t) {
            std::string r = "Triangle(";
            for (std::size_t k = 1; k <= 8; ++k)
                r += std::string(k > 1 ? ", " : "") + ResultName(k) + "=" + t.Texts[k];
            return r + ")";
        });

    py::class_<Solution>(m, "Solution", "The answer to one problem.")
        .def_property_readonly(
            "outcome", [](const Solution& s) { return OutcomeCode(s.Result); },
            "-1 too few elements, 0 no triangle, 1 one triangle, 2 one triangle (second "
            "set), 3 two triangles.")
        .def_property_readonly(
            "status", [](const Solution& s) { return std::string(OutcomeStatusText(s.Result)); },
            "The calculator's status text for the outcome (Italian).")
        .def_property_readonly(
            "unit", [](const Solution& s) { return UnitName(s.Unit); }, "The angle unit of the angles.")
        .def_property_readonly(
            "triangles", [](const Solution& s) { return py::tuple(py::cast(s.Triangles)); },
            "The triangles found: none, one or two.")
        .def_property_readonly("reason", &ReasonDict,
                               "Why no triangle was found, as talmeo-cli solve --json --reason writes it "
                               "({'code', 'text', 'limit'}; the limit only where the data have one), or None "
                               "when a triangle was found or too few elements were given. Three angles alone "
                               "give the code 'angles_only'.")
        .def_property_readonly(
            "note", &NoteDict,
            "A remark on the triangles found, as talmeo-cli solve --json --reason writes it "
            "({'code', 'text'}), or None. The code 'sides_look_aligned': the triangle is so "
            "flat that its sides, rounded to doubles, look aligned; its values are accurate.")
        .def("as_dict", &SolutionDict, "The solution as talmeo-cli solve --json writes it.")
        .def("explain", &Explain, py::arg("format") = "text",
             "The worked solution in Italian, as talmeo-cli solve --explain writes it: format 'text' "
             "(lines ending in \\n) or 'html' (one self-contained page with the solution).")
        .def("__repr__", [](const Solution& s) {
            return "Solution(outcome=" + std::to_string(OutcomeCode(s.Result)) + ", status='" +
                   std::string(OutcomeStatusText(s.Result)) +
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

    py::class_<GeneralAnswerPy>(m, "GeneralSolution",
                                "The answer to a problem with a height, median, bisector or radius among its "
                                "givens: every triangle that fits, each with its 22 elements.")
        .def_property_readonly(
            "outcome", &GeneralOutcomeOf,
            "-1 too few or dependent data, 0 no triangle, 1 one triangle, 3 two or more triangles.")
        .def_property_readonly("status", &GeneralStatusOf, "The status text (Italian).")
        .def_property_readonly(
            "unit", [](const GeneralAnswerPy& a) { return UnitName(a.Unit); },
            "The angle unit of the angles.")
        .def_property_readonly(
            "triangles",
            [](const GeneralAnswerPy& a) {
                py::list l;
                for (const talmeo::GeneralTriangle& t : a.Solution.Triangles)
                    l.append(GeneralTriangleDict(t, a.Unit));
                return py::tuple(l);
            },
            "Every triangle that fits, sorted by a then b: {name: {'text', 'value'}} for the 22 elements.")
        .def_property_readonly(
            "reason",
            [](const GeneralAnswerPy& a) -> py::object {
                if (!a.Solution.Reason)
                    return py::none();
                Solution s;
                s.Reason = a.Solution.Reason;
                return ReasonDict(s);
            },
            "Why no single triangle: {'code', 'text', 'limit'} or None.")
        .def_property_readonly(
            "relation", [](const GeneralAnswerPy& a) { return a.Solution.Relation; },
            "For a dependent triple, the relation that ties the three elements; else empty.")
        .def_property_readonly(
            "certified", [](const GeneralAnswerPy& a) { return a.Solution.Search.Complete; },
            "False when the search met its guards before deciding every shape: the triangles found are then "
            "not certified, and others near a degenerate shape may exist.")
        .def_property_readonly(
            "note",
            [](const GeneralAnswerPy& a) -> py::object {
                Solution s;
                s.Note = GeneralNote(a.Solution);
                return NoteDict(s);
            },
            "A note on the triangles ({'code': 'search_incomplete', 'text'}) as talmeo-cli solve --json "
            "--reason writes it, or None.")
        .def(
            "explain",
            [](const GeneralAnswerPy& a) {
                return a.Solved ? GeneralWorkedSolution(a.Solution, a.Unit) : std::string();
            },
            "The worked solution in Italian (lines ending in \\n).")
        .def("__repr__", [](const GeneralAnswerPy& a) {
            return "GeneralSolution(outcome=" + std::to_string(GeneralOutcomeOf(a)) + ", status='" +
                   GeneralStatusOf(a) + "', triangles=" + std::to_string(a.Solution.Triangles.size()) + ")";
        });

    m.def("solve", &SolveAny,
          "solve(**elements, unit='deg') -> Solution\n\n"
          "Solves the triangle from three elements given by name (a, b, c, alfa, beta, gamma, area or "
          "superficie, perimeter or perimetro, in any case), in the order given; values are numbers or their "
          "texts, angles in unit (deg, dms as d.mmss, grad, rad). With a height, median, bisector or radius "
          "(ha hb hc ma mb mc ta tb tc r R ra rb rc; r and R as written) among them, a GeneralSolution with "
          "every "
          "triangle that fits.");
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
