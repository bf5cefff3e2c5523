// Every equation a worked solution prints with its numbers holds for those numbers: a small evaluator
// reads the right-hand side as printed (number texts with a decimal comma, Dms angles in degrees, minutes
// and seconds, Sqr, Sin, Cos, ArcSin, ArcCos, ^, * / + - and brackets, angles in the text's unit) and
// the result must be the printed left-hand side, up to the rounding of the printed digits. Also: the Dms
// notation of angles with their sign, and the HTML page of a worked solution.
#include "CaseTestSupport.h"
#include "SolverTestSupport.h"
#include <talmeo/solver/StudyPhrases.h>
#include <talmeo/solver/TriangleProblem.h>
#include <talmeo/solver/WorkedAngleText.h>
#include <talmeo/solver/WorkedSolution.h>
#include <talmeo/trig/NumberText.h>
#include <talmeo/trig/TrigCls.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talmeo {
namespace {

constexpr std::string_view Minus = "\u2212";
constexpr std::string_view DegreeSign = "°";

// Reads a printed formula. Angles in the unit Unit (Dms read as degrees); the largest magnitude met
// along the way is kept, as the scale of the rounding the printed digits carry.
class Evaluator {
public:
    Evaluator(std::string_view Text, AngleUnit AngleIn) : T(Text), Unit(AngleIn) {}

    std::optional<double> All() {
        const double Value = Sum();
        Skip();
        if (Failed || P != T.size())
            return std::nullopt;
        return Value;
    }
    double Largest = 0;
    double Slack = 0;

private:
    std::string_view T;
    AngleUnit Unit;
    std::size_t P = 0;
    bool Failed = false;

    double Seen(double V) {
        Largest = std::max(Largest, std::fabs(V));
        return V;
    }
    void Skip() {
        while (P < T.size() && T[P] == ' ')
            ++P;
    }
    bool Take(std::string_view Piece) {
        Skip();
        if (T.substr(P, Piece.size()) != Piece)
            return false;
        P += Piece.size();
        return true;
    }
    double Sum() {
        double V = Product();
        for (;;) {
            if (Take("+"))
                V = Seen(V + Product());
            else if (Take("-"))
                V = Seen(V - Product());
            else
                return V;
        }
    }
    double Product() {
        double V = Power();
        for (;;) {
            if (Take("*"))
                V = Seen(V * Power());
            else if (Take("/"))
                V = Seen(V / Power());
            else
                return V;
        }
    }
    double Power() {
        const double Base = Unary();
        if (Take("^"))
            return Seen(std::pow(Base, Unary()));
        return Base;
    }
    double Unary() {
        if (Take("-"))
            return -Unary();
        return Primary();
    }
    double ToRadians(double V) const {
        switch (Unit) {
        case AngleUnit::Deg:
        case AngleUnit::Dms:
            return V * TalmeoPi / 180;
        case AngleUnit::Grad:
            return V * TalmeoPi / 200;
        case AngleUnit::Rad:
            break;
        }
        return V;
    }
    double FromRadians(double V) const { return V / ToRadians(1); }
    double Primary() {
        Skip();
        for (const char* Name : {"ArcSin(", "ArcCos(", "Sqr(", "Sin(", "Cos("}) {
            if (!Take(Name))
                continue;
            const double Arg = Sum();
            if (!Take(")"))
                Failed = true;
            const std::string_view N = Name;
            if (N == "Sqr(")
                return Seen(std::sqrt(Arg));
            if (N == "Sin(")
                return std::sin(ToRadians(Arg));
            if (N == "Cos(")
                return std::cos(ToRadians(Arg));
            // Near -1 and 1 the arcs magnify the rounding of their printed argument: what a change of it
            // in the thirteenth digit moves them by is allowed on top.
            const auto Arc = [&](double x) {
                const double Clamped = std::clamp(x, -1.0, 1.0);
                return FromRadians(N == "ArcSin(" ? std::asin(Clamped) : std::acos(Clamped));
            };
            const double V = Arc(Arg), Delta = 1e-13 * std::max(std::fabs(Arg), 1.0);
            Slack += std::max(std::fabs(Arc(Arg + Delta) - V), std::fabs(Arc(Arg - Delta) - V));
            return Seen(V);
        }
        if (Take("(")) {
            const double V = Sum();
            if (!Take(")"))
                Failed = true;
            return V;
        }
        return Seen(Number());
    }
    // A number text, or a Dms angle (as degrees), with a leading minus sign U+2212.
    double Number() {
        double Sign = 1;
        if (T.substr(P, Minus.size()) == Minus) {
            Sign = -1;
            P += Minus.size();
        }
        const std::size_t Start = P;
        while (P < T.size() && (std::isdigit(static_cast<unsigned char>(T[P])) || T[P] == ',' ||
                                (T[P] == 'E' && P + 1 < T.size()) ||
                                ((T[P] == '+' || T[P] == '-') && P > Start && T[P - 1] == 'E')))
            ++P;
        double Value = 0;
        if (P == Start || !ReadNumberText(T.substr(Start, P - Start), Value)) {
            Failed = true;
            return 0;
        }
        if (T.substr(P, DegreeSign.size()) == DegreeSign) {
            // d°mm'ss,sss"
            P += DegreeSign.size();
            const std::size_t Quote = T.find('\'', P);
            const std::size_t Seconds = T.find('"', P);
            double m = 0, s = 0;
            if (Quote == std::string_view::npos || Seconds == std::string_view::npos ||
                !ReadNumberText(T.substr(P, Quote - P), m) ||
                !ReadNumberText(T.substr(Quote + 1, Seconds - Quote - 1), s)) {
                Failed = true;
                return 0;
            }
            P = Seconds + 1;
            Value = Value + m / 60 + s / 3600;
        }
        return Sign * Value;
    }
};

// Checks each printed numeric equation of Text (lines whose left side is a number); returns how many.
int ExpectEquationsHold(const std::string& Text, AngleUnit Unit, const std::string& Problem) {
    int Checked = 0;
    std::size_t Start = 0;
    while (Start < Text.size()) {
        const std::size_t End = Text.find('\n', Start);
        std::string Line = Text.substr(Start, End - Start);
        Start = End == std::string::npos ? Text.size() : End + 1;
        if (!Line.empty() && Line.back() == '\r')
            Line.pop_back();
        const bool NumberFirst =
            !Line.empty() &&
            (std::isdigit(static_cast<unsigned char>(Line[0])) ||
             (Line[0] == '-' && Line.size() > 1 && std::isdigit(static_cast<unsigned char>(Line[1]))) ||
             Line.rfind(Minus, 0) == 0);
        // A test with its verdict: "c < a + b: 3 < 1 + 1 = 2: no".
        const bool Yes = Line.size() > 5 && Line.substr(Line.size() - 5) == ": sì";
        const bool No = Line.size() > 4 && Line.substr(Line.size() - 4) == ": no";
        if (Yes || No) {
            const std::size_t From = Line.find(": ") + 2, To = Line.rfind(": ");
            const std::string Test = Line.substr(From, To - From);
            const std::size_t Less = Test.find(" < "), Eq = Test.find(" = ");
            const std::string SmallText = Test.substr(0, Less),
                              SumText = Test.substr(Less + 3, Eq - Less - 3), TotalText = Test.substr(Eq + 3);
            Evaluator Small(SmallText, Unit), Sum(SumText, Unit), Total(TotalText, Unit);
            const auto s1 = Small.All(), s2 = Sum.All(), s3 = Total.All();
            EXPECT_TRUE(s1 && s2 && s3) << Problem << ": cannot read: " << Line;
            if (s1 && s2 && s3) {
                EXPECT_DOUBLE_EQ(*s2, *s3) << Problem << ": " << Line;
                EXPECT_EQ(*s1 < *s3, Yes) << Problem << ": " << Line;
                ++Checked;
            }
            continue;
        }
        if (!NumberFirst || Line.find(" = ") == std::string::npos)
            continue;
        // A chain (60 = 60 = 180 / 3): every side has the same value.
        std::vector<std::string> Sides;
        for (std::size_t From = 0;;) {
            const std::size_t Eq = Line.find(" = ", From);
            Sides.push_back(Line.substr(From, Eq - From));
            if (Eq == std::string::npos)
                break;
            From = Eq + 3;
        }
        Evaluator Left(Sides.front(), Unit);
        const auto L = Left.All();
        EXPECT_TRUE(L.has_value()) << Problem << ": left side not a number: " << Line;
        if (!L)
            continue;
        for (std::size_t k = 1; k < Sides.size(); ++k) {
            Evaluator Right(Sides[k], Unit);
            const auto R = Right.All();
            EXPECT_TRUE(R.has_value()) << Problem << ": cannot read: " << Line;
            if (!R)
                continue;
            const double Scale = std::max({Left.Largest, Right.Largest, 1e-300});
            EXPECT_LE(std::fabs(*L - *R), 1e-9 * Scale + Right.Slack)
                << Problem << ":\n"
                << Line << "\nleft " << NumberText(*L) << ", right " << NumberText(*R);
            ++Checked;
        }
    }
    return Checked;
}

TEST(WorkedEquations, EveryPrintedEquationHoldsForItsPrintedNumbers) {
    std::vector<RefTriangle> Triangles(ReferenceTriangles().begin(), ReferenceTriangles().end());
    for (const RefTriangle& t : SampleTriangles(4))
        Triangles.push_back(t);
    int Checked = 0;
    for (std::int16_t Key : TriangCaseAccess::CaseKeys()) {
        for (const RefTriangle& Ref : Triangles) {
            for (const AngleUnitName& U : AngleUnitNames) {
                std::array<TrigItemCls, 3> Given;
                std::size_t n = 0;
                for (std::int16_t id = 8; id >= 1; --id)
                    if ((Key >> (id - 1)) & 1)
                        Given[n++] = Element(ElementOfCode(id), Ref.Value[static_cast<std::size_t>(id)]);
                const std::string Problem = "key " + std::to_string(Key) + " unit " + std::string(U.CliName) +
                                            " sides " + NumberText(Ref.Value[1]) + " " +
                                            NumberText(Ref.Value[2]) + " " + NumberText(Ref.Value[3]);
                Checked += ExpectEquationsHold(WorkedSolution(Given, U.Unit), U.Unit, Problem);
            }
        }
    }
    EXPECT_GT(Checked, 10000);
}

TEST(WorkedEquations, FailedCasesHoldUpToTheFailingTest) {
    struct Case {
        const char* Name;
        std::array<TrigItemCls, 3> Given;
    };
    const Case Cases[] = {
        {"three sides too long", {Element(IdA, 1), Element(IdB, 1), Element(IdC, 3)}},
        {"area above the largest", {Element(IdSuperf, 7), Element(IdA, 3), Element(IdB, 4)}},
        {"angles over a half turn", {Element(IdC, 2), Element(IdAlfa, Deg(100)), Element(IdBeta, Deg(80))}},
        {"side too short", {Element(IdA, 2), Element(IdB, 4), Element(IdAlfa, Deg(40))}},
        {"perimeter with two angles",
         {Element(IdPerim, 9), Element(IdAlfa, Deg(120)), Element(IdBeta, Deg(70))}},
    };
    for (const Case& c : Cases)
        for (const AngleUnitName& U : AngleUnitNames) {
            const std::string Text = WorkedSolution(c.Given, U.Unit);
            EXPECT_NE(Text.find("Impossibile costruire triangoli: "), std::string::npos) << c.Name;
            EXPECT_GT(ExpectEquationsHold(Text, U.Unit, c.Name), 0) << c.Name << "\n" << Text;
        }
}

TEST(WorkedAngleText, DmsAnglesInDegreesMinutesSecondsWithTheirSign) {
    const TrigCls Trig;
    struct Case {
        double Dms; // d.mmss of the magnitude
        bool Negative;
        const char* Text;
    };
    for (const Case& c :
         {Case{6.031516, true, "\u22126°03'15,16\""}, Case{0.493330, true, "\u22120°49'33,3\""},
          Case{25.3118, false, "25°31'18\""}, Case{60, false, "60°00'00\""}, Case{10.3, false, "10°30'00\""},
          Case{1.5, false, "1°50'00\""}, Case{10.30455, false, "10°30'45,5\""}}) {
        const double Radians = Trig.DmsRad(c.Dms) * (c.Negative ? -1 : 1);
        EXPECT_EQ(WorkedAngleText(Radians, AngleUnit::Dms), c.Text) << c.Dms;
    }
    // The other units: the number text of the angle in the unit, as the fields show it.
    EXPECT_EQ(WorkedAngleText(TalmeoPi / 2, AngleUnit::Deg), "90");
    EXPECT_EQ(WorkedAngleText(TalmeoPi / 2, AngleUnit::Grad), "100");
    EXPECT_EQ(WorkedAngleText(-0.5, AngleUnit::Rad), "-0,5");
}

// Tiny angles in Dms: the seconds alone, and seconds too small for plain digits as a power of ten, in the
// text and in its HTML page alike (never a number text's "E" among the seconds' digits).
TEST(WorkedAngleText, TinyDmsAnglesWriteTheirSecondsWithAPowerOfTen) {
    const TrigCls Trig;
    struct Case {
        double Dms;
        const char* Text;
        const char* Html; // the seconds in the HTML page
    };
    for (const Case& c :
         {Case{1.2e-13, "0°00'1,2\u00B710\u207B\u2079\"",
               "1,2&#8201;&middot;&#8201;10<sup>&minus;9</sup>&quot;"},
          Case{1e-9, "0°00'1\u00B710\u207B\u2075\"", "1&#8201;&middot;&#8201;10<sup>&minus;5</sup>&quot;"},
          Case{4.5e-12, "0°00'4,5\u00B710\u207B\u2078\"",
               "4,5&#8201;&middot;&#8201;10<sup>&minus;8</sup>&quot;"},
          Case{1e-8, "0°00'00,0001\"", "00,0001&quot;"}, Case{5e-5, "0°00'00,5\"", "00,5&quot;"}}) {
        const double Radians = Trig.DmsRad(c.Dms);
        const std::string Text = WorkedAngleText(Radians, AngleUnit::Dms);
        EXPECT_EQ(Text, c.Text) << c.Dms;
        EXPECT_EQ(Text.find('E'), std::string::npos) << Text;
        const std::string Page = WorkedSolutionPage(
            "Svolgimento", "", study::UnitHeading(AngleUnit::Dms) + "\nSono dati:\n\tGamma = " + Text + "\n");
        EXPECT_NE(Page.find(c.Html), std::string::npos) << Page;
    }
    // A negative tiny angle keeps its sign.
    EXPECT_EQ(WorkedAngleText(-Trig.DmsRad(1.2e-13), AngleUnit::Dms), "\u22120°00'1,2\u00B710\u207B\u2079\"");
}

TEST(WorkedAngleText, NegativeRemaindersInDms) {
    // Two angles that pass a half turn: the angle left for the third is written with its sign.
    TriangleProblem Problem(AngleUnit::Dms);
    ASSERT_TRUE(Problem.Give(ElementId::Perimeter, "959.232922819349"));
    ASSERT_TRUE(Problem.Give(ElementId::Beta, "25.52172797385"));
    ASSERT_TRUE(Problem.Give(ElementId::Alfa, "160.10578857402"));
    const std::string Text = WorkedSolutionLines(Problem);
    EXPECT_NE(Text.find("\n\u22126°03'15,16"), std::string::npos) << Text;
    EXPECT_EQ(Text.find("-5,96848345212999"), std::string::npos) << Text;
}

TEST(WorkedSolutionRoute, ALineSaysWhenAndWhyTheAccurateRouteWasTaken) {
    struct Case {
        AccuracyCause Cause;
        const char* Why;
    };
    for (const Case& c : {Case{AccuracyCause::NeedleLike, "il triangolo è molto sottile"},
                          Case{AccuracyCause::VeryObtuse, "vicinissimo a un angolo piatto"},
                          Case{AccuracyCause::ExtremeScale, "molto lontane da 1"},
                          Case{AccuracyCause::Precision, "al limite dell'aritmetica"}}) {
        TriangleProblem Problem(AngleUnit::Deg);
        for (auto [Id, Value] : {std::pair{ElementId::a, "3"}, {ElementId::b, "4"}, {ElementId::Area, "5"}})
            ASSERT_TRUE(Problem.Give(Id, Value));
        const std::string Plain = WorkedSolutionLines(Problem);
        EXPECT_EQ(Plain.find("Calcolo accurato"), std::string::npos);
        // The second of the two triangles took the accurate route: its line comes before its results only.
        // The model hands out its solver read only; this problem is not const, so the test may write into it.
        TriangCalcClsTestPeer::SetRoute(const_cast<TriangCalcCls&>(Problem.Solver()), 2,
                                        RouteNote{SolveRoute::Accurate, c.Cause});
        const std::string Text = WorkedSolutionLines(Problem);
        const std::size_t Second = Text.find("Secondo triangolo:\n");
        const std::size_t Line = Text.find("Calcolo accurato: ");
        ASSERT_NE(Line, std::string::npos) << Text;
        EXPECT_GT(Line, Second);
        EXPECT_LT(Line, Text.find("Risultato:\n", Second));
        EXPECT_EQ(Text.find("Calcolo accurato: ", Line + 1), std::string::npos);
        EXPECT_NE(Text.find(c.Why, Line), std::string::npos) << Text;
    }
}

TEST(WorkedSolutionPage, OneSelfContainedPageTypesetLikeATextbook) {
    TriangleProblem Problem(AngleUnit::Deg);
    for (auto [Id, Value] : {std::pair{ElementId::a, "3"}, {ElementId::b, "4"}, {ElementId::Area, "5"}})
        ASSERT_TRUE(Problem.Give(Id, Value));
    const std::string Page = WorkedSolutionPage("Svolgimento", "E' possibile costruire due triangoli\n",
                                                WorkedSolutionLines(Problem));
    EXPECT_EQ(Page.rfind("<!DOCTYPE html>\n<html lang=\"it\">", 0), 0u);
    EXPECT_NE(Page.find("<meta charset=\"utf-8\">"), std::string::npos);
    // Nothing from outside: no links, scripts, images or fonts to fetch.
    for (const char* Outside : {"http:", "https:", "<script", "<img", "<link", "src=", "@import", "url("})
        EXPECT_EQ(Page.find(Outside), std::string::npos) << Outside;
    // Textbook notation: the root over its radicand, squares, a centred dot, a true minus, Greek letters.
    for (const char* Mark : {"&radic;<span style=\"text-decoration: overline\">", "<sup>2</sup>", "&middot;",
                             "&minus;", "&gamma;", "&pi;", "<h3>Secondo triangolo</h3>"})
        EXPECT_NE(Page.find(Mark), std::string::npos) << Mark;
    // The element captions stay as they are in the value tables.
    EXPECT_NE(Page.find("<td class=\"name\">Gamma</td>"), std::string::npos);
    EXPECT_EQ(Page.find("PIGRECO"), std::string::npos);
    EXPECT_EQ(Page.find("Sqr("), std::string::npos);
    // Every table closed, the page ended.
    std::size_t Opened = 0, Closed = 0;
    for (std::size_t At = 0; (At = Page.find("<table", At)) != std::string::npos; ++At)
        ++Opened;
    for (std::size_t At = 0; (At = Page.find("</table>", At)) != std::string::npos; ++At)
        ++Closed;
    EXPECT_EQ(Opened, Closed);
    EXPECT_GT(Opened, 5u);
    EXPECT_EQ(Page.substr(Page.size() - 8), "</html>\n");
}

} // namespace
} // namespace talmeo
