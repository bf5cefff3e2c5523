// Worked solutions of every case key: every number the text gives for an element, in a step or in the
// result lines, is the number text of the value the solver shows for it, to the last digit; lines end
// with CR LF; a problem without a triangle ends with its reason.
#include "CaseTestSupport.h"
#include "SolverTestSupport.h"
#include <talmeo/solver/TriangleReasons.h>
#include <talmeo/solver/WorkedSolution.h>
#include <talmeo/trig/NumberText.h>
#include <talmeo/trig/TrigCls.h>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace talmeo {
namespace {

// Indexed by element code 1 to 8, with index 0 unused so that codes index the array directly.
// Steps and result lines are matched against these spellings.
const std::array<std::string, 9> Names = {"",     "a",     "b",          "c",        "Alfa",
                                          "Beta", "Gamma", "Superficie", "Perimetro"};

// Splits on CR LF. A trailing piece without CR LF fails the test and is dropped. An empty Text
// gives no lines.
std::vector<std::string> CrLfLines(const std::string& Text) {
    std::vector<std::string> Lines;
    std::size_t Start = 0;
    while (Start < Text.size()) {
        const std::size_t End = Text.find("\r\n", Start);
        EXPECT_NE(End, std::string::npos) << "a line without CR LF at the end";
        if (End == std::string::npos)
            break;
        Lines.push_back(Text.substr(Start, End - Start));
        Start = End + 2;
    }
    return Lines;
}

// The number texts the window and the command line show for result set Set (1 or 2) in Unit.
std::array<std::string, 9> ShownTexts(TriangCalcCls& Calc, int Set, AngleUnit Unit) {
    const TrigCls Trig;
    std::array<std::string, 9> Out;
    // Codes 1 to 3 are sides and are shown as they are. Codes 4 to 6 are angles kept in radians
    // and converted to Unit, so the text is compared with the digits the field shows. Set 1 reads
    // GetItem, any other set GetItemB.
    for (std::int16_t id = 1; id <= 6; ++id) {
        const double v =
            Set == 1 ? Calc.GetItem(ElementOfCode(id)).Misura : Calc.GetItemB(ElementOfCode(id)).Misura;
        Out[static_cast<std::size_t>(id)] =
            NumberText(id >= 4 ? Trig.Angle1ToAngle2(AngleUnit::Rad, Unit, v) : v);
    }
    // Area and perimeter come from their own getters, not GetItem.
    Out[7] = NumberText(Set == 1 ? Calc.GetSuperf() : Calc.GetSuperfB());
    Out[8] = NumberText(Set == 1 ? Calc.GetPerim() : Calc.GetPerimB());
    return Out;
}

// An angle the text writes in degrees, minutes and seconds (12°05'30,25") as the d.mmss text of its
// field (12,053025); any other text as it is.
std::string AsFieldText(const std::string& Text) {
    // Example: 12°05'30,25" gives Digits 05 then 30, plus 25 from between the comma and the
    // closing quote, so 053025. No trailing zeros are dropped, and the result is 12,053025. For
    // 60°00'00" every digit is a zero and is stripped, giving 60.
    const std::size_t Degree = Text.find("°");
    if (Degree == std::string::npos)
        return Text;
    // Minutes is the byte just after the degree sign, whatever its byte length.
    const std::size_t Minutes = Degree + std::string("°").size();
    EXPECT_EQ(Text[Minutes + 2], '\'') << Text;
    EXPECT_EQ(Text.back(), '"') << Text;
    std::string Digits = Text.substr(Minutes, 2) + Text.substr(Minutes + 3, 2);
    if (Text.size() > Minutes + 5 && Text[Minutes + 5] == ',')
        Digits += Text.substr(Minutes + 6, Text.size() - Minutes - 7);
    while (!Digits.empty() && Digits.back() == '0')
        Digits.pop_back();
    return Text.substr(0, Degree) + (Digits.empty() ? "" : "," + Digits);
}

std::string AsFieldLine(const std::string& Line) {
    const std::size_t Eq = Line.find(" = ");
    // Only the text after the first " = " is converted; the name before it stays.
    return Eq == std::string::npos ? Line : Line.substr(0, Eq + 3) + AsFieldText(Line.substr(Eq + 3));
}

// Returns the code whose name plus " = " starts the line, else 0. Result lines begin with a tab,
// so they never match here.
int ElementOfStep(const std::string& Line) {
    for (std::size_t id = 1; id <= 8; ++id)
        if (Line.rfind(Names[id] + " = ", 0) == 0)
            return static_cast<int>(id);
    return 0;
}

// Checks the worked text of the given elements against a solver that solved them.
void ExpectTextAgrees(const std::array<TrigItemCls, 3>& Given, AngleUnit Unit) {
    TriangCalcCls Calc;
    std::int16_t Outcome = -1;
    // Gives Given[2] first and Given[0] last, so Given[0] is the most recent. Outcome keeps only
    // the code of the last call.
    for (std::size_t k = 3; k-- > 0;)
        Outcome = OutcomeCode(Calc.CalcWithThis(Given[k], Unit));
    const std::string Text = WorkedSolution(Given, Unit);
    ASSERT_FALSE(Text.empty());
    const auto Lines = CrLfLines(Text);
    // Indexed by set number, with 0 unused. Outcome 1 accepts set 1, 2 accepts set 2, 3 accepts
    // both, and 0 (see below) means no triangle.
    const bool Accepted[3] = {false, Outcome == 1 || Outcome == 3, Outcome == 2 || Outcome == 3};
    const std::array<std::string, 9> Shown[3] = {{}, ShownTexts(Calc, 1, Unit), ShownTexts(Calc, 2, Unit)};
    int Set = 1;
    int Results = 0;
    int StepsChecked = 0;
    for (std::size_t i = 0; i < Lines.size(); ++i) {
        const std::string& L = Lines[i];
        // These headings choose which set the following steps and results are compared with.
        if (L == "Soluzione:" || L == "Primo triangolo:")
            Set = 1;
        else if (L == "Secondo triangolo:")
            Set = 2;
        if (L == "Risultato:") {
            ++Results;
            ASSERT_TRUE(Accepted[Set]) << "results of a set the solver did not accept";
            // All eight result lines must follow the heading inside Lines.
            ASSERT_LE(i + 8, Lines.size() - 1);
            for (std::size_t id = 1; id <= 8; ++id)
                EXPECT_EQ(AsFieldLine(Lines[i + id]), "\t" + Names[id] + " = " + Shown[Set][id]) << Text;
            // Skips the result lines so they are not read again as steps.
            i += 8;
            continue;
        }
        const int id = ElementOfStep(L);
        // Skips lines that are not steps, a step on the last line with no numbers line after it,
        // and steps of sets the solver did not accept.
        if (id == 0 || i + 1 >= Lines.size() || !Accepted[Set])
            continue;
        // On the accurate route the steps show the classical formulas; the result lines hold what it gave.
        if ((Set == 1 ? Calc.GetRoute() : Calc.GetRouteB()).Route == SolveRoute::Accurate)
            continue;
        // A step: the formula in names, then its value = the formula with the numbers.
        const std::string& Numbers = Lines[i + 1];
        const std::size_t Eq = Numbers.find(" = ");
        ASSERT_NE(Eq, std::string::npos) << L << " / " << Numbers;
        // The value before " = " on the numbers line must equal the shown text, digit for digit.
        EXPECT_EQ(AsFieldText(Numbers.substr(0, Eq)), Shown[Set][static_cast<std::size_t>(id)])
            << "step '" << L << "' in set " << Set << ":\n"
            << Text;
        ++StepsChecked;
    }
    // One result block for each accepted set, no more and no fewer.
    EXPECT_EQ(Results, int(Accepted[1]) + int(Accepted[2])) << Text;
    if (Outcome != 0) {
        EXPECT_GT(StepsChecked, 0) << Text;
    }
    if (Outcome == 0) {
        ASSERT_FALSE(Lines.empty());
        // With no triangle, the last line must carry the same reason text that ReasonForNoTriangle
        // gives for these elements.
        EXPECT_EQ(Lines.back(), "Impossibile costruire triangoli: " + ReasonForNoTriangle(Given, Unit).Text);
    }
}

std::array<TrigItemCls, 3> GivenOfKey(std::int16_t Key, const std::array<double, 9>& Values) {
    std::array<TrigItemCls, 3> Given;
    std::size_t n = 0;
    // Bit id - 1 of Key marks element id as given. Example: Key 7 sets bits 0 to 2, so Given
    // becomes c, b, a.
    for (std::int16_t id = 8; id >= 1; --id) // the highest id most recent: any order solves the same case
        if ((Key >> (id - 1)) & 1)
            Given[n++] = Element(ElementOfCode(id), Values[static_cast<std::size_t>(id)]);
    return Given;
}

TEST(WorkedSolution, EveryCaseKeyAgreesWithTheSolutionInEveryUnit) {
    std::vector<RefTriangle> Triangles(ReferenceTriangles().begin(), ReferenceTriangles().end());
    for (const RefTriangle& t : SampleTriangles(6))
        Triangles.push_back(t);
    for (std::int16_t Key : TriangCaseAccess::CaseKeys()) {
        for (const RefTriangle& Ref : Triangles) {
            for (const AngleUnitName& U : AngleUnitNames) {
                const AngleUnit Unit = U.Unit;
                // Every failure inside this scope is prefixed with the key, unit and sides, so it
                // can be traced to its problem.
                SCOPED_TRACE("key " + std::to_string(Key) + " unit " + std::string(U.CliName) + " sides " +
                             NumberText(Ref.Value[1]) + " " + NumberText(Ref.Value[2]) + " " +
                             NumberText(Ref.Value[3]));
                ExpectTextAgrees(GivenOfKey(Key, Ref.Value), Unit);
            }
        }
    }
}

TEST(WorkedSolution, NoTriangleEndsWithTheReason) {
    // Three sides 1, 2, 3; sides 3 and 4 with area 7; perimeter 5.9 with side 3 and its opposite angle.
    ExpectTextAgrees({Element(IdA, 1), Element(IdB, 2), Element(IdC, 3)}, AngleUnit::Deg);
    ExpectTextAgrees({Element(IdSuperf, 7), Element(IdA, 3), Element(IdB, 4)}, AngleUnit::Deg);
    ExpectTextAgrees({Element(IdPerim, 5.9), Element(IdA, 3), Element(IdAlfa, std::asin(0.6))},
                     AngleUnit::Deg);
    ExpectTextAgrees({Element(IdPerim, 12), Element(IdSuperf, 7), Element(IdA, 3)}, AngleUnit::Deg);
    ExpectTextAgrees({Element(IdA, 2), Element(IdB, 4), Element(IdAlfa, Deg(40))}, AngleUnit::Deg);
    ExpectTextAgrees({Element(IdC, 2), Element(IdAlfa, Deg(100)), Element(IdBeta, Deg(80))}, AngleUnit::Deg);
}

TEST(WorkedSolution, PerimeterWithTwoSidesReadsStepByStep) {
    const std::string Text =
        WorkedSolution({Element(IdPerim, 12), Element(IdB, 4), Element(IdA, 3)}, AngleUnit::Deg);
    // rfind at position 0 returns 0 only when Text starts with this prefix. The numbers follow
    // from the givens: 12 - (3 + 4) = 5.
    EXPECT_EQ(
        Text.rfind("Angoli misurati con gradi Sessadecimali (angolo giro = 360)\r\nSono dati:\r\n\ta = 3\r\n"
                   "\tb = 4\r\n\tPerimetro = 12\r\nSoluzione:\r\n"
                   "Il terzo lato è ciò che resta del perimetro:\r\n"
                   "c = Perimetro - (a + b)\r\n5 = 12 - (3 + 4)\r\nSemiperimetro:\r\n",
                   0),
        0u)
        << Text;
    // The semiperimeter is 6, and 6 * 3 * 2 * 1 = 36, whose root is the area 6.
    EXPECT_NE(Text.find("Per la formula di Erone:\r\nSuperficie = Sqr(s * (s - a) * (s - b) * (s - c))\r\n"
                        "6 = Sqr(6 * (6 - 3) * (6 - 4) * (6 - 5))\r\n"),
              std::string::npos)
        << Text;
}

TEST(WorkedSolution, SearchesStateTheirMethodAndWhereTheyEnded) {
    // The 3, 4, 5 right triangle fits these numbers: area 6, and sin Alfa = 0.6 opposite side 3.
    // So the check below ends on 6 / 6.
    const std::string Text = WorkedSolution(
        {Element(IdSuperf, 6), Element(IdA, 3), Element(IdAlfa, std::asin(0.6))}, AngleUnit::Deg);
    EXPECT_NE(Text.find("Ricerca per bisezione dell'angolo Beta:"), std::string::npos) << Text;
    EXPECT_NE(Text.find("- Beta parte tra 0 e (PIGRECO - Alfa) / 2 = "), std::string::npos) << Text;
    EXPECT_NE(Text.find("La ricerca si è fermata dopo "), std::string::npos) << Text;
    const std::size_t Check =
        Text.find("Verifica: Superficie / A, arrotondato a 3 decimali, deve valere 1:\r\n");
    ASSERT_NE(Check, std::string::npos) << Text;
    EXPECT_NE(Text.find(" = 6 / 6", Check), std::string::npos) << Text;
    EXPECT_NE(Text.find("\r\narrotondato a 3 decimali: 1\r\n", Check), std::string::npos) << Text;
    EXPECT_NE(Text.find("Secondo triangolo:\r\nÈ il triangolo speculare del primo"), std::string::npos)
        << Text;
}

TEST(WorkedSolution, NotACaseGivesNoText) {
    // Three angles, and a side given twice, are not cases, and an empty text is expected for each.
    EXPECT_EQ(WorkedSolution({Element(IdAlfa, 1), Element(IdBeta, 1), Element(IdGamma, 1)}, AngleUnit::Deg),
              "");
    EXPECT_EQ(WorkedSolution({Element(IdA, 1), Element(IdA, 2), Element(IdB, 1)}, AngleUnit::Deg), "");
}

} // namespace
} // namespace talmeo
