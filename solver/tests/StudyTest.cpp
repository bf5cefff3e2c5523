// Worked solutions: the exact texts, the "*" and -1 conventions, and the failures that write nothing.
#include <talmeo/solver/TriangCalcCls.h>
#include <talmeo/solver/TriangCaseAccess.h>
#include <talmeo/trig/NumberText.h>
#include <talmeo/trig/TrigCls.h>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <string>

namespace talmeo {

// Takes the unit as a raw number and casts it to AngleUnit, so tests can pass codes such as 4 or
// 9.
struct StudyTextsTestPeer {
    static double Superf(TriangCalcCls& S, std::int16_t Unit, double X, double Y, double Z,
                         std::string& Text) {
        // any code, for the checks
        return TriangCaseAccess::StudySuperf2Lat1AngComp(S, static_cast<AngleUnit>(Unit), X, Y, Z, Text);
    }
    static bool TreLati(TriangCalcCls& S, std::int16_t Unit, std::array<TrigItemCls, 9>& Items,
                        std::string& Text) {
        // any code, for the checks
        return TriangCaseAccess::StudyTreLati(S, static_cast<AngleUnit>(Unit), Items, Text);
    }
};

namespace {

// Appends CRLF after every line, the last one included, as the routines write their text.
std::string Lines(std::initializer_list<std::string> L) {
    std::string s;
    for (const auto& line : L)
        s += line + "\r\n";
    return s;
}

// NumberText writes a comma as decimal mark, e.g. "0,5", so results are compared as printed text.
std::string N(double Value) {
    return NumberText(Value);
}

// Builds records for slots 1 to 8 with ids and names, and -7 in every value, then writes the three
// sides. Slot 0 keeps a default record.
std::array<TrigItemCls, 9> Records(double A, double B, double C) {
    static const char* const Names[] = {"",     "a",     "b",          "c",        "Alfa",
                                        "Beta", "Gamma", "Superficie", "Perimetro"};
    std::array<TrigItemCls, 9> items;
    for (std::int16_t id = 1; id <= 8; ++id) {
        items[static_cast<std::size_t>(id)].Id = ElementOfCode(id);
        items[static_cast<std::size_t>(id)].Nome = Names[id];
        items[static_cast<std::size_t>(id)].Misura = -7; // a value the routine must overwrite or keep
    }
    items[1].Misura = A;
    items[2].Misura = B;
    items[3].Misura = C;
    return items;
}

const std::string AngleSumLine =
    "Visto che in un triangolo la somma degli angoli è pari a PIGRECO, per differenza:";
const std::string AreaHeading =
    "Calcolo la SUPERFICIE con la misura di 2 lati e con l'angolo tra essi compreso:";

// Arguments are Ang1 = 0.5, Ang2 = 1, Lat1 = 2. The routine appends nine lines after "prima",
// which stays. Lat2 = 2 / sin 0.5 * sin 1, Ang3 = pi - 1.5, and Lat3 = 2 / sin 0.5 * sin(pi -
// 1.5).
TEST(StudySeniPerLato, WritesTheNineLinesOfTheLawOfSines) {
    TriangCalcCls s;
    std::string text = "prima\r\n";
    double l2 = 0, l3 = 0, a3 = 0;
    ASSERT_TRUE(s.StudySeniPerLato(0.5, 1, 2, &l2, &l3, &a3, nullptr, &text));
    const std::string L2 = N((2 / std::sin(0.5)) * std::sin(1.0));
    const std::string A3 = N(TalmeoPi - 1.5);
    const std::string L3 = N((2 / std::sin(0.5)) * std::sin(TalmeoPi - 1.5));
    EXPECT_EQ(text,
              "prima\r\n" + Lines({"Per il teorema dei SENI:", "Lat2 = Lat1 / Sin(Ang1) * Sin(Ang2)",
                                   L2 + " = 2 / Sin(0,5) * Sin(1)", AngleSumLine,
                                   "Ang3 = PIGRECO - (Ang1 + Ang2)", A3 + " = 3,14159265358979 - (0,5 + 1)",
                                   "Per il teorema dei SENI:", "Lat3 = Lat1 / Sin(Ang1) * Sin(Ang3)",
                                   L3 + " = 2 / Sin(0,5) * Sin(" + A3 + ")"}));
    // The outputs only need to print the same as the expected values.
    EXPECT_EQ(N(l2), L2);
    EXPECT_EQ(N(a3), A3);
    EXPECT_EQ(N(l3), L3);
}

// A text of "*" solves silently and stays "*". The area is written only when its pointer is given,
// so -1 survives here.
TEST(StudySeniPerLato, StarOrNoTextSolvesSilentlyAndAreaOnlyWhenWanted) {
    TriangCalcCls s;
    double l2 = -1, l3 = -1, a3 = -1, area = -1;
    std::string star = "*";
    ASSERT_TRUE(s.StudySeniPerLato(0.5, 1, 2, &l2, &l3, &a3, &area, &star));
    EXPECT_EQ(star, "*");
    EXPECT_EQ(area, -1); // not wanted
    EXPECT_DOUBLE_EQ(l2, (2 / std::sin(0.5)) * std::sin(1.0));
    EXPECT_DOUBLE_EQ(a3, TalmeoPi - 1.5);
    EXPECT_DOUBLE_EQ(l3, (2 / std::sin(0.5)) * std::sin(TalmeoPi - 1.5));

    double wanted = 0;
    ASSERT_TRUE(s.StudySeniPerLato(0.5, 1, 2, nullptr, nullptr, nullptr, &wanted));
    // Area = Lat1 * Lat2 * sin(Ang3) / 2, with Lat1 = 2.
    EXPECT_DOUBLE_EQ(wanted, 2 * l2 * std::sin(a3) / 2);
    // With every output left at its default, the call still reports success.
    EXPECT_TRUE(s.StudySeniPerLato(0.5, 1, 2));
}

// Rejected pairs: 2 + 1.2 exceeds pi, two right angles leave nothing for Ang3, and a zero angle on
// either side. Each fails and leaves the text as it was.
TEST(StudySeniPerLato, FailuresLeaveTheTextAsItWas) {
    TriangCalcCls s;
    for (auto angles : {std::array<double, 2>{2, 1.2}, {TalmeoPi / 2, TalmeoPi / 2}, {0, 1}, {1, 0}}) {
        std::string text = "x";
        EXPECT_FALSE(s.StudySeniPerLato(angles[0], angles[1], 2, nullptr, nullptr, nullptr, nullptr, &text))
            << angles[0] << " " << angles[1];
        EXPECT_EQ(text, "x");
    }
}

// With sides 3 and 4 and a right included angle, Lat3 = 5 and area 6. Although the unit is Deg,
// the expected text prints angles in radians, e.g. Cos(1,5707963267949).
TEST(StudyTalmeo2Lat1AngComp, WritesTheLawOfCosinesThenTheLawOfSines) {
    TriangCalcCls s;
    std::string text;
    double a1 = -1, a2 = -1, l3 = -1, area = -1;
    ASSERT_TRUE(s.StudyTalmeo2Lat1AngComp(AngleUnit::Deg, 3, 4, RightAngle, &a1, &a2, &l3, &area, &text));
    EXPECT_EQ(N(l3), "5");
    EXPECT_EQ(N(area), "6");
    EXPECT_EQ(
        text,
        Lines({"Per il teorema del coseno:", "Lat3 = Sqr(Lat1^2 + Lat2^2 - 2 * Lat1 * Lat2 * Cos(Ang3))",
               "5 = Sqr(3^2 + 4^2 - 2 * 3 * 4 * Cos(1,5707963267949))", "Per il teorema dei SENI:",
               "Lat2 = Lat1 / Sin(Ang1) * Sin(Ang2)", "4 = 3 / Sin(" + N(a1) + ") * Sin(" + N(a2) + ")",
               AngleSumLine, "Ang3 = PIGRECO - (Ang1 + Ang2)",
               "1,5707963267949 = 3,14159265358979 - (" + N(a1) + " + " + N(a2) + ")",
               "Per il teorema dei SENI:", "Lat3 = Lat1 / Sin(Ang1) * Sin(Ang3)",
               "5 = 3 / Sin(" + N(a1) + ") * Sin(1,5707963267949)"}));
    // The angles are checked within a tolerance, not exactly.
    EXPECT_NEAR(a1, std::acos(0.8), 1e-14);
    EXPECT_NEAR(a2, std::acos(0.6), 1e-14);
}

// Zero or negative sides and an included angle of 0 or pi are refused, and the text stays "x".
// Valid data with "*" succeeds without writing text.
TEST(StudyTalmeo2Lat1AngComp, RefusesBadDataWithoutText) {
    TriangCalcCls s;
    struct Case {
        double Lat1, Lat2, Ang3;
    };
    for (const Case c : {Case{0, 4, 1}, Case{3, -4, 1}, Case{3, 4, TalmeoPi}, Case{3, 4, 0}}) {
        std::string text = "x";
        EXPECT_FALSE(s.StudyTalmeo2Lat1AngComp(AngleUnit::Deg, c.Lat1, c.Lat2, c.Ang3, nullptr, nullptr,
                                               nullptr, nullptr, &text));
        EXPECT_EQ(text, "x");
    }
    std::string star = "*";
    EXPECT_TRUE(
        s.StudyTalmeo2Lat1AngComp(AngleUnit::Deg, 3, 4, 1, nullptr, nullptr, nullptr, nullptr, &star));
    EXPECT_EQ(star, "*");
}

// The last line prints the angle in the unit given by the code: 0 shows Sin(90), 2 shows Sin(100).
// It ends "/2" without the space that StudyTreLati writes.
TEST(StudySuperf2Lat1AngComp, EndsWithTheShortHalf) {
    TriangCalcCls s;
    std::string text;
    EXPECT_EQ(N(StudyTextsTestPeer::Superf(s, 0, 3, 4, RightAngle, text)), "6");
    EXPECT_EQ(text, Lines({AreaHeading, "Sup = Lat1 * Lat2 * Sin(Ang3) / 2", "6 = 3 * 4 * Sin(90) /2"}));
    std::string grad;
    StudyTextsTestPeer::Superf(s, 2, 3, 4, RightAngle, grad);
    // rfind finds the last line, the one with the result.
    EXPECT_EQ(grad.substr(grad.rfind("6 =")), "6 = 3 * 4 * Sin(100) /2\r\n");
    std::string star = "*";
    EXPECT_EQ(N(StudyTextsTestPeer::Superf(s, 0, 3, 4, RightAngle, star)), "6");
    EXPECT_EQ(star, "*");
}

// Unit codes run from 0 to 3; 4 aborts.
TEST(StudySuperf2Lat1AngCompDeathTest, UnitOutsideTheFourStops) {
    TriangCalcCls s;
    std::string text;
    EXPECT_DEATH(StudyTextsTestPeer::Superf(s, 4, 3, 4, 1, text), "unit");
}

// With equal sides, each angle is exactly pi / 3, printed as 60 for code 0. The area 2 * 2 *
// sin(pi/3) / 2 prints like sqrt(3), and the perimeter is 6.
TEST(StudyTreLati, EqualSidesInDegrees) {
    TriangCalcCls s;
    auto items = Records(2, 2, 2);
    std::string text;
    ASSERT_TRUE(StudyTextsTestPeer::TreLati(s, 0, items, text));
    for (std::size_t k : {4, 5, 6})
        EXPECT_EQ(items[k].Misura, TalmeoPi / 3);
    EXPECT_EQ(items[7].Misura, 2.0 * 2.0 * std::sin(TalmeoPi / 3) / 2);
    EXPECT_EQ(N(items[7].Misura), N(std::sqrt(3.0)));
    EXPECT_EQ(items[8].Misura, 6);
    const std::string area = N(items[7].Misura);
    EXPECT_EQ(text, Lines({"Angoli misurati con gradi Sessadecimali (angolo giro = 360)",
                           "Sono dati i tre lati:", "\ta = 2", "\tb = 2", "\tc = 2",
                           "Dato che i tre lati sono uguali anche gli angoli lo sono:",
                           "Alfa = Beta = Gamma = 180 / 3", "\tAlfa = 60", "\tBeta = 60", "\tGamma = 60",
                           AreaHeading, "Superficie = a * b * Sin(Gamma) / 2",
                           "Superficie = 2 * 2 * Sin(60) / 2", "\tSuperficie = " + area, "\tPerimetro = 6"}));
}

// One heading per unit, equal sides or not, with the unit's full turn as a number text.
TEST(StudyTreLati, EqualSidesHeadingAndHalfTurnPerUnit) {
    struct Case {
        AngleUnit Unit;
        const char* Heading;
        const char* Sum;
    };
    // For each unit the heading is the first line, for equal and unequal sides alike. The
    // equal-sides sum divides that unit's half turn by 3.
    for (const Case c :
         {Case{AngleUnit::Dms, "Angoli misurati con gradi Sessagesimali (angolo giro = 360°)", "= 180 / 3"},
          Case{AngleUnit::Grad, "Angoli misurati con gradi Centesimali (angolo giro = 400)", "= 200 / 3"},
          Case{AngleUnit::Rad, "Angoli misurati in Radianti (angolo giro = 6,28318530717958)",
               "= 3,14159265358979 / 3"}}) {
        TriangCalcCls s;
        std::string text;
        auto equal = Records(5, 5, 5);
        ASSERT_TRUE(TriangCaseAccess::StudyTreLati(s, c.Unit, equal, text));
        EXPECT_EQ(text.substr(0, text.find("\r\n")), c.Heading);
        EXPECT_NE(text.find(c.Sum), std::string::npos) << text;
        std::string unequal;
        auto scalene = Records(3, 4, 5);
        ASSERT_TRUE(TriangCaseAccess::StudyTreLati(s, c.Unit, scalene, unequal));
        EXPECT_EQ(unequal.substr(0, unequal.find("\r\n")), c.Heading);
    }
}

// Code 2 is grads. The text shows one law-of-cosines line for Ang1, then the area line with Ang3
// as 100 grads. The perimeter is 3 + 4 + 5 = 12.
TEST(StudyTreLati, UnequalSidesInGrad) {
    TriangCalcCls s;
    auto items = Records(3, 4, 5);
    std::string text = "prima\r\n";
    ASSERT_TRUE(StudyTextsTestPeer::TreLati(s, 2, items, text));
    // Converts the stored radians to grads to build the expected text.
    const TrigCls t;
    EXPECT_EQ(text, "prima\r\n" +
                        Lines({"Angoli misurati con gradi Centesimali (angolo giro = 400)",
                               "Per il teorema del coseno:",
                               "Ang1 = ArcCos((Lat2^2 + Lat3^2 - Lat1^2) / (2 * Lat2 * Lat3))",
                               N(t.RadGrad(items[4].Misura)) + " = ArcCos((4^2 + 5^2 - 3^2) / (2 * 4 * 5))",
                               AreaHeading, "Sup = Lat1 * Lat2 * Sin(Ang3) / 2",
                               "6 = 3 * 4 * Sin(" + N(t.RadGrad(items[6].Misura)) + ") / 2"}));
    EXPECT_EQ(N(t.RadGrad(items[6].Misura)), "100");
    EXPECT_EQ(items[8].Misura, 12);
}

// 1 + 2 = 3 is flat. The call fails, the text stays "x", and slots 4 to 8 keep -7.
TEST(StudyTreLati, NoTriangleChangesNothing) {
    TriangCalcCls s;
    auto items = Records(1, 2, 3);
    std::string text = "x";
    EXPECT_FALSE(StudyTextsTestPeer::TreLati(s, 0, items, text));
    EXPECT_EQ(text, "x");
    for (std::size_t k = 4; k <= 8; ++k)
        EXPECT_EQ(items[k].Misura, -7);
}

// "*" with code 0, and any text with unknown code 9, both solve without writing text.
TEST(StudyTreLati, StarOrUnknownUnitSolvesWithoutText) {
    TriangCalcCls s;
    for (std::int16_t unit : {std::int16_t{0}, std::int16_t{9}}) {
        auto items = Records(3, 4, 5);
        std::string text = unit == 0 ? "*" : "";
        ASSERT_TRUE(StudyTextsTestPeer::TreLati(s, unit, items, text));
        EXPECT_EQ(text, unit == 0 ? "*" : "");
        EXPECT_EQ(items[8].Misura, 12);
    }
}

} // namespace
} // namespace talmeo
