// Worked solutions of every family: the solver's routines for the case are called once more with the same
// arguments, and each step is written as a formula in element names and with its numbers. The values the
// text ends on are read from a solver that solved the same elements.
#include <talmeo/solver/WorkedSolution.h>

#include "SuperscriptDigits.h"

#include <talmeo/solver/Bisection.h>
#include <talmeo/solver/ElementId.h>
#include <talmeo/solver/SolveRoute.h>
#include <talmeo/solver/StudyPhrases.h>
#include <talmeo/solver/TextLines.h>
#include <talmeo/solver/TriangCaseAccess.h>
#include <talmeo/solver/TriangleCase.h>
#include <talmeo/solver/TriangleProblem.h>
#include <talmeo/solver/TriangleReasons.h>
#include <talmeo/solver/WorkedAngleText.h>
#include <talmeo/trig/NumberText.h>
#include <talmeo/trig/TrigCls.h>

#include <cmath>
#include <string>
#include <string_view>

namespace talmeo {

namespace {

// Short local names for the shared plain headings; each step helper below writes one of them as
// the first line of its step.
constexpr std::string_view LawOfSines = study::PlainLawOfSines;
constexpr std::string_view LawOfCosines = study::PlainLawOfCosines;
constexpr std::string_view AngleSum = study::PlainAngleSum;
constexpr std::string_view AreaHeading = study::PlainAreaHeading;
constexpr std::string_view HalfAngleHeading = study::PlainHalfAngles;
constexpr std::string_view HeronHeading = study::PlainHeron;

// An angle in radians, written in the text's unit.
struct Ang {
    // Kept in radians whatever the text's unit; Put hands it to WorkedAngleText, which converts it
    // to the unit the Writer was given.
    double Rad;
};
// A number that may be negative, written in parentheses then (so that "(-9)^2" reads as meant).
struct Signed {
    // Put wraps the number text in parentheses only when Value is below zero, so Signed{-9}
    // followed by ^2 reads as the square of the negative number; zero and positive values are
    // written bare.
    double Value;
};

// The line that says the solver took the accurate route for a result set, and why.
std::string AccurateRouteLine(AccuracyCause Cause) {
    // Picks the reason sentence from the cause the solver recorded; Precision and None share the
    // general wording about the limits of the arithmetic.
    std::string_view Why;
    switch (Cause) {
    case AccuracyCause::NeedleLike:
        Why = "il triangolo è molto sottile (un angolo è molto piccolo) e le formule classiche perdono cifre "
              "per cancellazione";
        break;
    case AccuracyCause::VeryObtuse:
        Why =
            "un angolo è vicinissimo a un angolo piatto e il suo supplementare si perde nella differenza da "
            "PIGRECO";
        break;
    case AccuracyCause::ExtremeScale:
        Why = "le misure sono molto lontane da 1 e i quadrati e i prodotti delle formule classiche escono "
              "dall'intervallo dei numeri";
        break;
    case AccuracyCause::Precision:
    case AccuracyCause::None:
        Why = "le formule classiche perdono precisione al limite dell'aritmetica";
        break;
    }
    // The closing warning is needed because EndSet prints the solver's stored values from the
    // accurate computation, while the steps above show the classical formulas with their own
    // rounding.
    return "Calcolo accurato: " + std::string(Why) +
           ". Il risolutore ha ricalcolato questo triangolo con formule stabili: i valori del "
           "risultato sono quelli del calcolo accurato e possono differire nelle ultime cifre da quelli dei "
           "passi qui sopra.";
}

// Builds the worked text in Text, one line at a time. It keeps references to the case, the solver
// that already solved the data and the given items, so all three must outlive it. The family
// routines recompute each step on the private solver S and write it in names and numbers. They
// finish with EndSet, which reads the final values from Result rather than from S.
class Writer {
public:
    // Only stores the arguments; Text stays empty until Write runs.
    Writer(const TriangleCase& Case, AngleUnit AngTyp, TriangCalcCls& Solved, Outcome SolvedOutcome,
           const std::array<TrigItemCls, 3>& GivenItems)
        : C(Case), Unit(AngTyp), Result(Solved), Solution(SolvedOutcome), Given(GivenItems) {}

    // Grows only through Line; every line ends with a carriage return and a line feed.
    std::string Text;

    // ---- Lines ---------------------------------------------------------------------------------
    void Put(std::string& Out, std::string_view Piece) const { Out += Piece; }
    // Without the const char* overload, a string literal would match the string_view and
    // std::string overloads equally, each through a user-defined conversion.
    void Put(std::string& Out, const std::string& Piece) const { Out += Piece; }
    void Put(std::string& Out, const char* Piece) const { Out += Piece; }
    // Plain numbers go through NumberText; integer arguments such as the model side 1 also land
    // here after conversion to double.
    void Put(std::string& Out, double Value) const { Out += NumberText(Value); }
    void Put(std::string& Out, Signed Number) const {
        const bool Parenthesised = Number.Value < 0;
        if (Parenthesised)
            Out += '(';
        Out += NumberText(Number.Value);
        if (Parenthesised)
            Out += ')';
    }
    // Angles are converted only when written, so the steps compute in radians.
    void Put(std::string& Out, Ang Angle) const { Out += WorkedAngleText(Angle.Rad, Unit); }
    // A fold expression calls Put for each piece from left to right, choosing the overload by the
    // piece's type, then closes the line. For example, Line("s = ", 6.0) appends the text, the
    // number text of 6 and the line end.
    template <class... T> void Line(const T&... Pieces) {
        (Put(Text, Pieces), ...);
        Text += "\r\n";
    }

    // Reads a given value by its element code, indexing C.Given with the code itself (code 7 reads
    // C.Given[7]) and not with the code minus one.
    double V(std::int16_t Id) const { return C.Given[static_cast<std::size_t>(Id)]; }
    // Turns a zero-based position into an element code: 0 gives 1 and 2 gives 3.
    static std::int16_t Code(int Index) { return static_cast<std::int16_t>(Index + 1); }
    // The element's caption, used as its name in formulas and headings.
    static std::string N(std::int16_t Id) { return std::string(ElementCaption(ElementOfCode(Id))); }

    // ---- Steps ---------------------------------------------------------------------------------
    // t = k / Sin(K) * Sin(T), as the law of sines' routines evaluate it: (k / sin K) * sin T.
    void SinesSide(const std::string& tN, double t, const std::string& kN, double k, const std::string& KN,
                   double K, const std::string& TN, double T) {
        Line(LawOfSines);
        // Each step writes two lines after its heading: the formula in element names, then the
        // same formula with numbers, with the result on the left.
        Line(tN, " = ", kN, " / Sin(", KN, ") * Sin(", TN, ")");
        Line(t, " = ", k, " / Sin(", Ang{K}, ") * Sin(", Ang{T}, ")");
    }
    // T = ArcSin(t * Sin(K) / k), the angle opposite t when k is opposite K.
    void SinesAngle(const std::string& TN, double T, const std::string& tN, double t, const std::string& KN,
                    double K, const std::string& kN, double k) {
        Line(LawOfSines);
        Line(TN, " = ArcSin(", tN, " * Sin(", KN, ") / ", kN, ")");
        // T is the value the routine returned, not recomputed here; the numbers line shows the
        // inputs that produced it.
        Line(Ang{T}, " = ArcSin(", t, " * Sin(", Ang{K}, ") / ", k, ")");
    }
    // N = PIGRECO - A - B: (pi - A) - B.
    void RemainderLeft(const std::string& NN, double V0, const std::string& AN, double A,
                       const std::string& BN, double B) {
        Line(AngleSum);
        // RemainderLeft and RemainderSum write the same angle in two evaluation orders, because
        // (pi - A) - B and pi - (A + B) can round differently in floating point. Each caller picks
        // the order its value was computed in.
        Line(NN, " = PIGRECO - ", AN, " - ", BN);
        Line(Ang{V0}, " = ", Ang{TalmeoPi}, " - ", Ang{A}, " - ", Ang{B});
    }
    // N = PIGRECO - (A + B).
    void RemainderSum(const std::string& NN, double V0, const std::string& AN, double A,
                      const std::string& BN, double B) {
        Line(AngleSum);
        Line(NN, " = PIGRECO - (", AN, " + ", BN, ")");
        Line(Ang{V0}, " = ", Ang{TalmeoPi}, " - (", Ang{A}, " + ", Ang{B}, ")");
    }
    // z = Sqr(x^2 + y^2 - 2 * x * y * Cos(Z)).
    void CosinesSide(const std::string& rN, double r, const std::string& pN, double p, const std::string& qN,
                     double q, const std::string& RN, double R) {
        Line(LawOfCosines);
        // r is the value the routine returned. With p = 3, q = 4 and R a right angle, the numbers
        // line reads 5 = Sqr(3^2 + 4^2 - 2 * 3 * 4 * Cos(90)) in degrees.
        Line(rN, " = Sqr(", pN, "^2 + ", qN, "^2 - 2 * ", pN, " * ", qN, " * Cos(", RN, "))");
        Line(r, " = Sqr(", p, "^2 + ", q, "^2 - 2 * ", p, " * ", q, " * Cos(", Ang{R}, "))");
    }
    // The angles opposite L1 and L2 of three sides by the law of cosines, as TalmeoTreLati finds them.
    void CosinesAngles(const std::string& L1N, double L1, const std::string& L2N, double L2,
                       const std::string& L3N, double L3, const std::string& A1N, double A1,
                       const std::string& A2N, double A2) {
        // The shortcut needs exact equality: sides 3, 3 and 3.0000001 take the full cosine
        // formulas.
        if (L1 == L2 && L2 == L3) {
            EqualSides(A1N, A1, A2N, A2);
            return;
        }
        Line(LawOfCosines);
        // L1 is opposite A1, so L1's square is the one subtracted; the second formula swaps the
        // roles of L1 and L2.
        Line(A1N, " = ArcCos((", L2N, "^2 + ", L3N, "^2 - ", L1N, "^2) / (2 * ", L2N, " * ", L3N, "))");
        Line(Ang{A1}, " = ArcCos((", L2, "^2 + ", L3, "^2 - ", L1, "^2) / (2 * ", L2, " * ", L3, "))");
        Line(LawOfCosines);
        Line(A2N, " = ArcCos((", L1N, "^2 + ", L3N, "^2 - ", L2N, "^2) / (2 * ", L1N, " * ", L3N, "))");
        Line(Ang{A2}, " = ArcCos((", L1, "^2 + ", L3, "^2 - ", L2, "^2) / (2 * ", L1, " * ", L3, "))");
    }
    void EqualSides(const std::string& A1N, double A1, const std::string& A2N, double A2) {
        // A1 and A2 are the solver's values, shown beside PIGRECO / 3.
        Line("Dato che i tre lati sono uguali anche gli angoli lo sono:");
        Line(A1N, " = ", A2N, " = PIGRECO / 3");
        Line(Ang{A1}, " = ", Ang{A2}, " = ", Ang{TalmeoPi}, " / 3");
    }
    // The angles opposite L1 and L2 by the half-angle formulas, as NeperoTreLati finds them; s is written.
    void HalfAngles(const std::string& L1N, double L1, const std::string& L2N, double L2,
                    const std::string& L3N, double L3, const std::string& A1N, double A1,
                    const std::string& A2N, double A2) {
        if (L1 == L2 && L2 == L3) {
            EqualSides(A1N, A1, A2N, A2);
            return;
        }
        // s is written once and reused in both numbers lines. With sides 3, 4 and 5, s = 6 and the
        // first angle reads 2 * ArcSin(Sqr((6 - 4) * (6 - 5) / (4 * 5))).
        const double s = SemiPerimeter(L1N, L1, L2N, L2, L3N, L3);
        Line(HalfAngleHeading);
        Line(A1N, " = 2 * ArcSin(Sqr((s - ", L2N, ") * (s - ", L3N, ") / (", L2N, " * ", L3N, ")))");
        Line(Ang{A1}, " = 2 * ArcSin(Sqr((", s, " - ", L2, ") * (", s, " - ", L3, ") / (", L2, " * ", L3,
             ")))");
        Line(HalfAngleHeading);
        Line(A2N, " = 2 * ArcSin(Sqr((s - ", L1N, ") * (s - ", L3N, ") / (", L1N, " * ", L3N, ")))");
        Line(Ang{A2}, " = 2 * ArcSin(Sqr((", s, " - ", L1, ") * (", s, " - ", L3, ") / (", L1, " * ", L3,
             ")))");
    }
    double SemiPerimeter(const std::string& L1N, double L1, const std::string& L2N, double L2,
                         const std::string& L3N, double L3) {
        // Sides 3, 4 and 5 give s = 6; the value is returned so that later numbers lines can show
        // it.
        const double s = (L1 + L2 + L3) / 2;
        Line("Semiperimetro:");
        Line("s = (", L1N, " + ", L2N, " + ", L3N, ") / 2");
        Line(s, " = (", L1, " + ", L2, " + ", L3, ") / 2");
        return s;
    }
    void Heron(const std::string& SN, double Sv, const std::string& L1N, double L1, const std::string& L2N,
               double L2, const std::string& L3N, double L3, bool WriteS) {
        // s is computed here as well, so the numbers line can show it even when WriteS is false
        // and the semiperimeter lines are not repeated. Sv is the caller's area and is not
        // recomputed: for sides 3, 4 and 5 the line reads 6 = Sqr(6 * (6 - 3) * (6 - 4) * (6 -
        // 5)).
        const double s = (L1 + L2 + L3) / 2;
        if (WriteS)
            SemiPerimeter(L1N, L1, L2N, L2, L3N, L3);
        Line(HeronHeading);
        Line(SN, " = Sqr(s * (s - ", L1N, ") * (s - ", L2N, ") * (s - ", L3N, "))");
        Line(Sv, " = Sqr(", s, " * (", s, " - ", L1, ") * (", s, " - ", L2, ") * (", s, " - ", L3, "))");
    }
    void AreaTwoSides(const std::string& SN, double Sv, const std::string& pN, double p,
                      const std::string& qN, double q, const std::string& RN, double R) {
        // Half the product of two sides and the sine of the angle between them; Sv comes from the
        // routine the caller ran.
        Line(AreaHeading);
        Line(SN, " = ", pN, " * ", qN, " * Sin(", RN, ") / 2");
        Line(Sv, " = ", p, " * ", q, " * Sin(", Ang{R}, ") / 2");
    }
    // Name = Formula, then the value = the formula with its numbers.
    template <class V0, class... T>
    void Assign(const std::string& Name, const std::string& Formula, const V0& Value, const T&... Numbers) {
        // Numbers form the right side of the second line, joined with no separator, so callers
        // pass operators as text pieces between the values.
        Line(Name, " = ", Formula);
        Line(Value, " = ", Numbers...);
    }

    // The test three sides fail: each side must be shorter than the other two together (written up to
    // the first side that is not).
    void SidesCheck(double a, double b, double c) {
        Line("Ogni lato deve essere minore della somma degli altri due:");
        // For each side k, the other two indices are ordered so that the lower code is named
        // first: k = 1 gives p = 2 and q = 0, written as b < a + c.
        const double v[3] = {a, b, c};
        for (int k = 0; k < 3; ++k) {
            const int p = (k + 1) % 3, q = (k + 2) % 3;
            const int First = p < q ? p : q, Second = p < q ? q : p;
            const double Sum = v[First] + v[Second];
            // The comparison is strict. Sides 1, 2 and 3 pass for a (1 < 5) and for b (2 < 4),
            // then fail for c (3 < 3), and the check stops there.
            const bool Holds = v[k] < Sum;
            Line(N(Code(k)), " < ", N(Code(First)), " + ", N(Code(Second)), ": ", v[k], " < ", v[First],
                 " + ", v[Second], " = ", Sum, Holds ? ": sì" : ": no");
            if (!Holds)
                return;
        }
    }
    // An angle left by the others that is not positive: the given angles fill the half turn.
    void NotPositive(const std::string& Name) {
        Line(Name, " non è positivo: gli angoli dati arrivano già a PIGRECO (", Ang{TalmeoPi}, ").");
    }

    // ---- Sections and results ------------------------------------------------------------------
    void Section(bool Two, int Set) {
        // With one triangle the heading is Soluzione; with two, Set picks the heading of the first
        // or the second triangle.
        Line(!Two ? "Soluzione:" : (Set == 1 ? "Primo triangolo:" : "Secondo triangolo:"));
    }
    // Tells whether the solver's outcome shows this result set; when it does not, EndSet writes a
    // rejection line instead of values.
    bool Accepted(int Set) const { return Set == 1 ? ShowsFirstSet(Solution) : ShowsSecondSet(Solution); }
    // The perimeter and the eight values of result set Set, as the window and the command line show
    // them (the perimeter is the sum of the three sides, the area the set's area element).
    void EndSet(int Set) {
        if (!Accepted(Set)) {
            Line("Questo triangolo non supera la verifica finale del risolutore: non è una soluzione.");
            return;
        }
        // Values come from Result, the solver that solved the data, taking its first or second set
        // by Set and never from the private solver S.
        const auto Value = [&](std::int16_t Id) {
            return Set == 1 ? Result.GetItem(ElementOfCode(Id)).Misura
                            : Result.GetItemB(ElementOfCode(Id)).Misura;
        };
        // The route note belongs to the same set; the accurate-route reason and the aligned-sides
        // note come before the perimeter.
        const RouteNote Note = Set == 1 ? Result.GetRoute() : Result.GetRouteB();
        if (Note.Route == SolveRoute::Accurate)
            Line(AccurateRouteLine(Note.Cause));
        if (Note.SidesLookAligned)
            Line(NoteOf(NoteCode::SidesLookAligned).Text);
        const double a = Value(1), b = Value(2), c = Value(3);
        // The perimeter is recomputed as the sum of this set's sides and stands in for code 8 in
        // the result list, so the listed perimeter matches the line above it.
        const double Perim = a + b + c;
        Line("Il perimetro è la somma dei lati:");
        Line("Perimetro = a + b + c");
        Line(Perim, " = ", a, " + ", b, " + ", c);
        Line("Risultato:");
        // Codes 1 to 8 in order; codes 4 to 6 are angles and are written in the text's unit.
        for (std::int16_t id = 1; id <= 8; ++id) {
            if (id >= 4 && id <= 6)
                Line("\t", N(id), " = ", Ang{Value(id)});
            else
                Line("\t", N(id), " = ", id == 8 ? Perim : Value(id));
        }
    }
    // The second set is described as the first with y, z and Y, Z swapped. No steps are written,
    // and its values still come from the solver's second set.
    void Mirror() {
        Section(true, 2);
        Line("È il triangolo speculare del primo: si scambiano ", N(y), " con ", N(z), " e ", N(Y), " con ",
             N(Z), ".");
        EndSet(2);
    }
    // The data make no triangle: the reason closes the text (only when the solver found none).
    // When the accurate computation found the triangle that the classical steps could not (a triangle
    // so flat that its values, rounded, no longer pass their tests), its results close the text instead.
    void Fail() {
        // Runs at most once. Write calls Fail again when the solver found nothing, after a family
        // routine may already have failed, and the flag keeps the text to one ending.
        if (Failed)
            return;
        Failed = true;
        if (Solution == Outcome::None) {
            // Only this branch explains why no triangle exists; it uses the given items and the
            // unit.
            Line("Impossibile costruire triangoli: ", ReasonForNoTriangle(Given, Unit).Text);
            return;
        }
        // Here the solver found triangles that the classical steps did not reach, so each reported
        // set is headed and closed as in a normal solution.
        Line("Con la precisione dei numeri del calcolo i passi classici si fermano qui; il calcolo accurato "
             "trova il triangolo.");
        const ReportedSets Sets(Solution);
        for (const ResultSet Set : Sets) {
            const int Index = Set == ResultSet::First ? 1 : 2;
            // Two headings appear only when both sets are reported; Index maps the set to 1 or 2
            // for EndSet.
            Section(Sets.size() == 2, Index);
            EndSet(Index);
        }
    }

    void Write();

private:
    void TreLati();
    void DueLatiAngComp();
    void LatoAngOppAng();
    void LatoDueAngAdiac();
    void DueLatiAngOpp();
    void Superf2Lati();
    void SuperfLatoAngAdiac();
    void SuperfLatoAngOpp();
    void DueAngSuperf();
    void Perim2Lati();
    void PerimLatoAngOpp();
    void PerimLatoAngAdiac();
    void DueAngPerim();
    void SuperfPerimLato();
    void SuperfPerimAng();
    // One triangle of two sides and the angle opposite the first (SeniPerAngoloUno). True on success.
    bool OppositeAngleTriangle(double Angle, const std::string& AngleName, bool Two);

    const TriangleCase& C;
    AngleUnit Unit;
    TriangCalcCls& Result;
    // Decides which sets EndSet accepts and whether Fail explains the failure or completes the
    // text.
    Outcome Solution; // what the solver found
    const std::array<TrigItemCls, 3>& Given;
    TrigCls Trig;
    // A separate solver object on which the steps are recomputed, kept apart from Result.
    TriangCalcCls S; // the routines, called once more with the case's arguments
    // Set by the first call to Fail.
    bool Failed = false;
    // Element codes of the case's orientation: uppercase for angles, lowercase for the side
    // opposite each one. They are declared after C, so C is already bound when these initialisers
    // read it.
    std::int16_t X = C.Angles.X, Y = C.Angles.Y, Z = C.Angles.Z;
    std::int16_t x = C.Angles.x, y = C.Angles.y, z = C.Angles.z;
};

void Writer::Write() {
    // The text opens with the unit heading, then lists the given elements by code.
    Line(study::UnitHeading(Unit));
    Line("Sono dati:");
    for (std::int16_t id = 1; id <= 8; ++id) {
        // Bit id - 1 of C.Key marks element id as given, so a key of 5 lists codes 1 and 3.
        if (!((C.Key >> (id - 1)) & 1))
            continue;
        if (id >= 4 && id <= 6)
            Line("\t", N(id), " = ", Ang{V(id)});
        else
            Line("\t", N(id), " = ", V(id));
    }
    // Each family writes its steps and ends with EndSet or Fail.
    switch (C.Family) {
    case CaseFamily::TreLati:
        TreLati();
        break;
    case CaseFamily::DueLatiAngComp:
        DueLatiAngComp();
        break;
    case CaseFamily::LatoAngOppAng:
        LatoAngOppAng();
        break;
    case CaseFamily::LatoDueAngAdiac:
        LatoDueAngAdiac();
        break;
    case CaseFamily::DueLatiAngOpp:
        DueLatiAngOpp();
        break;
    case CaseFamily::Superf2Lati:
        Superf2Lati();
        break;
    case CaseFamily::SuperfLatoAngAdiac:
        SuperfLatoAngAdiac();
        break;
    case CaseFamily::SuperfLatoAngOpp:
        SuperfLatoAngOpp();
        break;
    case CaseFamily::DueAngSuperf:
        DueAngSuperf();
        break;
    case CaseFamily::Perim2Lati:
        Perim2Lati();
        break;
    case CaseFamily::PerimLatoAngOpp:
        PerimLatoAngOpp();
        break;
    case CaseFamily::PerimLatoAngAdiac:
        PerimLatoAngAdiac();
        break;
    case CaseFamily::DueAngPerim:
        DueAngPerim();
        break;
    case CaseFamily::SuperfPerimLato:
        SuperfPerimLato();
        break;
    case CaseFamily::SuperfPerimAng:
        SuperfPerimAng();
        break;
    }
    // Closes the text when the solver found nothing; the Failed flag stops a second ending when
    // the family routine already called Fail.
    if (Solution == Outcome::None)
        Fail();
}

// ---- Sides and angles only ------------------------------------------------------------------------

void Writer::TreLati() {
    // This family reads codes 1 to 3 directly and writes the fixed captions a, b, c, Alfa, Beta
    // and Gamma instead of the case's orientation.
    const double a = V(1), b = V(2), c = V(3);
    double A1 = 0, A2 = 0, A3 = 0, Sup = 0, Per = 0;
    // When the routine refuses the sides, the triangle-inequality check shows which side fails
    // before Fail.
    if (!S.TalmeoTreLati(a, b, c, A1, A2, A3, Sup, Per)) {
        SidesCheck(a, b, c);
        return Fail();
    }
    Section(false, 1);
    // With equal sides, one line covers Alfa and Beta together with Gamma, and the cosine formulas
    // and the angle sum are skipped.
    if (a == b && b == c) {
        EqualSides("Alfa = Beta", A1, "Gamma", A3);
    } else {
        CosinesAngles("a", a, "b", b, "c", c, "Alfa", A1, "Beta", A2);
        RemainderSum("Gamma", A3, "Alfa", A1, "Beta", A2);
    }
    // Code 7 is the area element; its caption heads the area step.
    AreaTwoSides(N(7), Sup, "a", a, "b", b, "Gamma", A3);
    EndSet(1);
}

void Writer::DueLatiAngComp() {
    const double vx = V(x), vy = V(y), vZ = V(Z);
    double A1 = 0, A2 = 0, L3 = 0, Sup = 0, Per = 0;
    // Two sides and the angle between them are given. The area is written first because it needs
    // only the data, then the third side, then the other two angles from all three sides.
    if (!S.Talmeo2Lat1AngComp(vx, vy, vZ, A1, A2, L3, Sup, Per))
        return Fail();
    Section(false, 1);
    AreaTwoSides(N(7), Sup, N(x), vx, N(y), vy, N(Z), vZ);
    CosinesSide(N(z), L3, N(x), vx, N(y), vy, N(Z), vZ);
    CosinesAngles(N(x), vx, N(y), vy, N(z), L3, N(X), A1, N(Y), A2);
    EndSet(1);
}

void Writer::LatoAngOppAng() {
    const double vx = V(x), vX = V(X), vY = V(Y);
    double l2 = 0, l3 = 0, a3 = 0, Sup = 0, Per = 0;
    if (!S.SeniPerLato(vX, vY, vx, l2, l3, a3, Sup, Per)) {
        // On failure the remainder is still written, computed in the same (pi - X) - Y order that
        // RemainderLeft shows, and followed by the statement that it is not positive.
        RemainderLeft(N(Z), (TalmeoPi - vX) - vY, N(X), vX, N(Y), vY);
        NotPositive(N(Z));
        return Fail();
    }
    Section(false, 1);
    SinesSide(N(y), l2, N(x), vx, N(X), vX, N(Y), vY);
    // a3 is the routine's third angle, the Z used by the next sine step.
    RemainderLeft(N(Z), a3, N(X), vX, N(Y), vY);
    SinesSide(N(z), l3, N(x), vx, N(X), vX, N(Z), a3);
    AreaTwoSides(N(7), Sup, N(x), vx, N(y), l2, N(Z), a3);
    EndSet(1);
}

void Writer::LatoDueAngAdiac() {
    const double vx = V(x), vY = V(Y), vZ = V(Z);
    Section(false, 1);
    // The angle opposite the given side first, whatever its sign.
    const double vX = TalmeoPi - (vY + vZ);
    RemainderSum(N(X), vX, N(Y), vY, N(Z), vZ);
    double l2 = 0, l3 = 0, a3 = 0, Sup = 0, Per = 0;
    // The negated comparison also rejects a NaN remainder, after the remainder line has been
    // shown.
    if (!(vX > 0)) {
        NotPositive(N(X));
        return Fail();
    }
    if (!S.SeniPerLato(vX, vY, vx, l2, l3, a3, Sup, Per))
        return Fail();
    SinesSide(N(y), l2, N(x), vx, N(X), vX, N(Y), vY);
    // Z is not recomputed here; a3 is the value SeniPerLato derived, written as a parenthesis.
    Line("(con ", N(Z), " = PIGRECO - ", N(X), " - ", N(Y), " = ", Ang{a3},
         ", come lo ricava il teorema dei seni)");
    SinesSide(N(z), l3, N(x), vx, N(X), vX, N(Z), a3);
    AreaTwoSides(N(7), Sup, N(x), vx, N(y), l2, N(Z), a3);
    EndSet(1);
}

// Angle is either the given opposite angle or the limit L, named by AngleName. With Two set, the
// second, obtuse triangle follows the first.
bool Writer::OppositeAngleTriangle(double Angle, const std::string& AngleName, bool Two) {
    const double vx = V(x), vy = V(y);
    double A2 = 0, A3 = 0, L3 = 0, Sup = 0, Per = 0;
    // A false result writes nothing here; the caller decides whether to Fail.
    if (!TriangCaseAccess::SeniPerAngoloUno(S, vx, vy, Angle, A2, A3, L3, Sup, Per))
        return false;
    Section(Two, 1);
    SinesAngle(N(Y), A2, N(y), vy, AngleName, Angle, N(x), vx);
    RemainderSum(N(Z), A3, AngleName, Angle, N(Y), A2);
    SinesSide(N(z), L3, N(x), vx, AngleName, Angle, N(Z), A3);
    AreaTwoSides(N(7), Sup, N(x), vx, N(y), vy, N(Z), A3);
    EndSet(1);
    if (!Two)
        return true;
    // The second triangle takes the obtuse solution for the angle opposite y.
    const double A2B = TalmeoPi - A2;
    const double A3B = (TalmeoPi - Angle) - A2B;
    Section(true, 2);
    Line("L'angolo ", N(Y), " è ottuso, il supplementare di quello del primo triangolo (", N(Y), "'):");
    Assign(N(Y), "PIGRECO - " + N(Y) + "'", Ang{A2B}, Ang{TalmeoPi}, " - ", Ang{A2});
    RemainderLeft(N(Z), A3B, AngleName, Angle, N(Y), A2B);
    double B1 = 0, B2 = 0, L3B = 0, SupB = 0, PerB = 0;
    // The second triangle's side z and area come from the two sides and the angle between them. If
    // that routine fails, these steps are left out, but EndSet still closes the set.
    if (S.Talmeo2Lat1AngComp(vx, vy, A3B, B1, B2, L3B, SupB, PerB)) {
        AreaTwoSides(N(7), SupB, N(x), vx, N(y), vy, N(Z), A3B);
        CosinesSide(N(z), L3B, N(x), vx, N(y), vy, N(Z), A3B);
    }
    EndSet(2);
    return true;
}

void Writer::DueLatiAngOpp() {
    const double vx = V(x), vy = V(y), vX = V(X);
    // When x is not shorter than y, only the acute solution for Y can exist.
    if (vx >= vy) {
        Line("Il lato ", N(x), ", opposto all'angolo dato, non è il più corto: c'è al più un triangolo.");
        // With x = y the triangle is isosceles and X must stay under a right angle; otherwise any
        // angle under PIGRECO can work.
        const double Limit = vx == vy ? RightAngle : TalmeoPi;
        if (!(vX < Limit) || !OppositeAngleTriangle(vX, N(X), false))
            Fail();
        return;
    }
    // The limit angle: the largest angle opposite x for which x still reaches the line of z.
    double L = 0, t3 = 0, tl = 0, ts = 0, tp = 0;
    // Called with the sides swapped and a right angle, so L = ArcSin(x / y): x = 1 and y = 2 give
    // L = 30 degrees.
    const bool LimitFound = TriangCaseAccess::SeniPerAngoloUno(S, vy, vx, RightAngle, L, t3, tl, ts, tp);
    Line("Il lato ", N(x), ", opposto all'angolo dato, è il più corto: ", N(X),
         " non può superare l'angolo limite L, per il quale ", N(x), " è perpendicolare a ", N(z), ":");
    Assign("L", "ArcSin(" + N(x) + " * Sin(PIGRECO / 2) / " + N(y) + ")", Ang{L}, "ArcSin(", vx, " * Sin(",
           Ang{RightAngle}, ") / ", vy, ")");
    if (!LimitFound)
        return Fail();
    // An angle equal to L at 15 digits counts as L, and the right triangle is written with L
    // itself as the angle.
    if (EqualAt15Digits(L, vX)) {
        Line(N(X), " coincide con L a 15 cifre: il triangolo è rettangolo e si usa L.");
        if (!OppositeAngleTriangle(L, "L", false))
            Fail();
        return;
    }
    // The negated comparison also rejects a NaN angle.
    if (!(vX < L)) {
        Line(N(X), " (", Ang{vX}, ") supera L (", Ang{L}, ").");
        return Fail();
    }
    // Below L, both the acute Y and its supplement fit, so both triangles are written.
    Line(N(X), " è minore di L: ci sono due triangoli, con ", N(Y), " acuto e con ", N(Y), " ottuso.");
    if (!OppositeAngleTriangle(vX, N(X), true))
        Fail();
}

// ---- With the area ---------------------------------------------------------------------------------

void Writer::Superf2Lati() {
    const double vx = V(x), vy = V(y), vS = V(7);
    const std::string z0 = N(z) + "0";
    double X0 = 0, Y0 = 0, L0 = 0, SMax = 0;
    // The largest area with sides x and y comes with a right angle between them. Nepero returns
    // that triangle's third side L0 and its area SMax: x = 3 and y = 4 give z0 = 5 and Smax = 6.
    const bool MaxFound = S.Nepero(vx, vy, RightAngle, X0, Y0, L0, SMax);
    Line("La superficie più grande con i lati ", N(x), " e ", N(y), " è quella del triangolo rettangolo in ",
         N(Z), ":");
    CosinesSide(z0, L0, N(x), vx, N(y), vy, "PIGRECO / 2", RightAngle);
    if (!MaxFound)
        return Fail();
    Heron("Smax", SMax, N(x), vx, N(y), vy, z0, L0, true);
    // An area equal to the maximum at 15 digits gives the single right triangle.
    const bool Equal = EqualAt15Digits(vS, SMax);
    if (!Equal && vS > SMax) {
        Line("La Superficie data supera Smax.");
        return Fail();
    }
    if (Equal) {
        Line("La Superficie data coincide con Smax a 15 cifre: il triangolo è rettangolo in ", N(Z), ".");
        Section(false, 1);
        Assign(N(z), z0, L0, L0);
        HalfAngles(N(x), vx, N(y), vy, z0, L0, N(X), X0, N(Y), Y0);
        Assign(N(Z), "PIGRECO / 2", Ang{RightAngle}, Ang{TalmeoPi}, " / 2");
        EndSet(1);
        return;
    }
    // The height to side x follows from the area: x = 3 and Superficie = 3 give h = 2.
    const double h = 2 * vS / vx;
    Line("Altezza relativa al lato ", N(x), ":");
    Assign("h", "2 * Superficie / " + N(x), h, "2 * ", vS, " / ", vx);
    double Acute = 0, Phi = 0, u[8] = {};
    // The steps go on only when SeniPerAngolo returns -1; any other value fails.
    if (S.SeniPerAngolo(vy, h, RightAngle, Acute, Phi, u[0], u[1], u[2], u[3], u[4], u[5], u[6], u[7]) != -1)
        return Fail();
    Line("Nel triangolo rettangolo di ipotenusa ", N(y), " e cateto h, l'angolo acuto di ", N(Z),
         " e il suo complemento Fi:");
    Assign("Acuto", "ArcSin(h * Sin(PIGRECO / 2) / " + N(y) + ")", Ang{Acute}, "ArcSin(", h, " * Sin(",
           Ang{RightAngle}, ") / ", vy, ")");
    // Fi is the complement of the acute angle whose sine is h / y. With h = 2 and y = 4, Acuto =
    // 30 and Fi = 60 degrees.
    Assign("Fi", "PIGRECO - (PIGRECO / 2 + Acuto)", Ang{Phi}, Ang{TalmeoPi}, " - (", Ang{RightAngle}, " + ",
           Ang{Acute}, ")");
    // These are the two angles between x and y with that sine: PIGRECO / 2 - Fi (30 degrees in the
    // example) and PIGRECO / 2 + Fi (150 degrees).
    const double ZA = RightAngle - Phi, ZB = RightAngle + Phi;
    double zA = 0, XA = 0, YA = 0, zB = 0, XB = 0, YB = 0;
    double NoArea = -1, NoAreaB = -1;
    const bool AcuteFound = S.Nepero(vx, vy, ZA, XA, YA, zA, NoArea);
    const bool ObtuseFound = S.Nepero(vx, vy, ZB, XB, YB, zB, NoAreaB);
    // A second triangle is written only when the obtuse angle also gives a triangle.
    const bool Two = ObtuseFound;
    Section(Two, 1);
    Assign(N(Z), "PIGRECO / 2 - Fi", Ang{ZA}, Ang{RightAngle}, " - ", Ang{Phi});
    CosinesSide(N(z), zA, N(x), vx, N(y), vy, N(Z), ZA);
    // The cosines step is written either way; the half-angle step is written only when Nepero
    // found the acute triangle.
    if (AcuteFound)
        HalfAngles(N(x), vx, N(y), vy, N(z), zA, N(X), XA, N(Y), YA);
    EndSet(1);
    if (!Two)
        return;
    Section(true, 2);
    Assign(N(Z), "PIGRECO / 2 + Fi", Ang{ZB}, Ang{RightAngle}, " + ", Ang{Phi});
    CosinesSide(N(z), zB, N(x), vx, N(y), vy, N(Z), ZB);
    HalfAngles(N(x), vx, N(y), vy, N(z), zB, N(X), XB, N(Y), YB);
    EndSet(2);
}

void Writer::SuperfLatoAngAdiac() {
    const double vy = V(y), vZ = V(Z), vS = V(7);
    Section(false, 1);
    // Divides in the order the text shows: Superficie = 6, Z = 90 degrees and y = 4 give x = 12 /
    // 1 / 4 = 3.
    const double vx = ((2 * vS) / std::sin(vZ)) / vy;
    Line("Dalla superficie, con l'angolo ", N(Z), " compreso tra i lati ", N(x), " e ", N(y), ":");
    Assign(N(x), "2 * Superficie / Sin(" + N(Z) + ") / " + N(y), vx, "2 * ", vS, " / Sin(", Ang{vZ}, ") / ",
           vy);
    double vX = 0, vY = 0, vz = 0, NoArea = -1;
    const bool Found = S.Nepero(vx, vy, vZ, vX, vY, vz, NoArea);
    // The third side's step is written before the check, so a failing case still shows it.
    CosinesSide(N(z), vz, N(x), vx, N(y), vy, N(Z), vZ);
    if (!Found)
        return Fail();
    HalfAngles(N(x), vx, N(y), vy, N(z), vz, N(X), vX, N(Y), vY);
    EndSet(1);
}

void Writer::SuperfLatoAngOpp() {
    const double vx = V(x), vX = V(X), vS = V(7);
    // The upper bound is the isosceles Y, where the area peaks, so the search covers only the side
    // below it.
    const double Top = (TalmeoPi - vX) / 2;
    Line("Ricerca per bisezione dell'angolo ", N(Y), ":");
    Line("- ", N(Y), " parte tra 0 e (PIGRECO - ", N(X), ") / 2 = ", Ang{Top},
         ", l'angolo del triangolo isoscele, dove la superficie è massima;");
    Line("- a ogni passo ", N(Y),
         " è il punto medio dell'intervallo e il teorema dei seni dà il triangolo di "
         "prova con la sua superficie A;");
    Line("- se A < Superficie il limite inferiore sale a ", N(Y),
         ", se A > Superficie il superiore scende a ", N(Y), ";");
    Line("- la ricerca si ferma quando due superfici successive coincidono a 15 cifre (al primo passo A si "
         "confronta con la Superficie data), o quando il punto medio non cambia più.");
    // The solver's search, pass by pass.
    double angY = 0, l2 = 0, l3 = 0, a3 = 0, A = 0, mp = 0;
    BisectionTrace Trace;
    Bisect(
        vS, 0, Top, angY,
        [&](double Angle) {
            // The probe writes the trial triangle into l2, l3, a3 and A. After Bisect they hold
            // the values of the last probe call, which the steps below write out.
            const bool Measured = S.SeniPerLato(vX, Angle, vx, l2, l3, a3, A, mp);
            return BisectionPass{false, Measured, A};
        },
        &Trace);
    // Trace keeps the pass count and the final bounds, from which the last midpoint is written.
    const double usedLo = Trace.Lo, usedHi = Trace.Hi;
    Line("La ricerca si è fermata dopo ", std::to_string(Trace.Passes), " passi, con ", N(Y), " tra ",
         Ang{usedLo}, " e ", Ang{usedHi}, ".");
    // The ratio is rounded half to even to 3 decimals: 1.0004 rounds to 1.000 and passes, while
    // 1.0006 rounds to 1.001 and fails.
    const bool Found = RoundHalfEven(vS / A, 3) == 1;
    // When Y differs from Z, the mirrored triangle with y and z swapped is the second solution; an
    // isosceles result leaves one triangle.
    const bool Two = Found && angY / a3 != 1;
    Section(Two, 1);
    Assign(N(Y), "inf + (sup - inf) / 2", Ang{angY}, Ang{usedLo}, " + (", Ang{usedHi}, " - ", Ang{usedLo},
           ") / 2");
    SinesSide(N(y), l2, N(x), vx, N(X), vX, N(Y), angY);
    RemainderLeft(N(Z), a3, N(X), vX, N(Y), angY);
    SinesSide(N(z), l3, N(x), vx, N(X), vX, N(Z), a3);
    AreaTwoSides("A", A, N(x), vx, N(y), l2, N(Z), a3);
    Line("Verifica: Superficie / A, arrotondato a 3 decimali, deve valere 1:");
    Line(vS / A, " = ", vS, " / ", A);
    Line("arrotondato a 3 decimali: ", RoundHalfEven(vS / A, 3));
    if (!Found)
        return Fail();
    EndSet(1);
    if (Two)
        Mirror();
}

void Writer::DueAngSuperf() {
    const double vX = V(X), vY = V(Y), vS = V(7);
    Section(false, 1);
    const double vZ = TalmeoPi - (vX + vY);
    RemainderSum(N(Z), vZ, N(X), vX, N(Y), vY);
    // The model triangle has the given angles and x = 1. Areas scale with the square of the
    // factor, so k = Sqr(Superficie / A1).
    const std::string x1 = N(x) + "1", y1 = N(y) + "1", z1 = N(z) + "1";
    double l2 = 0, l3 = 0, a3 = 0, A1 = 0, mp = 0;
    if (!S.SeniPerLato(vX, vY, 1, l2, l3, a3, A1, mp)) {
        // The not-positive line is written only when that is the cause; otherwise Fail follows
        // alone.
        if (!(vZ > 0))
            NotPositive(N(Z));
        return Fail();
    }
    Line("Triangolo modello con gli stessi angoli e il lato ", x1, " = 1:");
    SinesSide(y1, l2, x1, 1, N(X), vX, N(Y), vY);
    SinesSide(z1, l3, x1, 1, N(X), vX, N(Z), a3);
    AreaTwoSides("A1", A1, x1, 1, y1, l2, N(Z), a3);
    // Example: X = 90 and Y = Z = 45 degrees give y1 = z1 ≈ 0.7071 and A1 = 0.25. Superficie = 1
    // then gives k = 2 and sides 2, 1.414 and 1.414.
    const double k = std::sqrt(vS / A1);
    Line("Fattore di scala:");
    Assign("k", "Sqr(Superficie / A1)", k, "Sqr(", vS, " / ", A1, ")");
    Assign(N(x), "k * 1", k, k, " * 1");
    Assign(N(y), "k * " + y1, k * l2, k, " * ", l2);
    Assign(N(z), "k * " + z1, k * l3, k, " * ", l3);
    EndSet(1);
}

// ---- With the perimeter ----------------------------------------------------------------------------

void Writer::Perim2Lati() {
    const double vx = V(x), vy = V(y), vP = V(8);
    Section(false, 1);
    // Perimetro = 12 with x = 3 and y = 4 gives z = 5; NeperoTreLati then rejects sides that make
    // no triangle.
    const double vz = vP - (vx + vy);
    Line("Il terzo lato è ciò che resta del perimetro:");
    Assign(N(z), "Perimetro - (" + N(x) + " + " + N(y) + ")", vz, vP, " - (", vx, " + ", vy, ")");
    double vX = 0, vY = 0, vZ = 0, Sup = 0;
    if (!TriangCaseAccess::NeperoTreLati(S, vx, vy, vz, vX, vY, vZ, Sup))
        return Fail();
    HalfAngles(N(x), vx, N(y), vy, N(z), vz, N(X), vX, N(Y), vY);
    RemainderLeft(N(Z), vZ, N(X), vX, N(Y), vY);
    // WriteS is false, so the semiperimeter lines are not written again.
    Heron(N(7), Sup, N(x), vx, N(y), vy, N(z), vz, false);
    EndSet(1);
}

void Writer::PerimLatoAngOpp() {
    const double vx = V(x), vX = V(X), vP = V(8);
    const double Top = (TalmeoPi - vX) / 2;
    Line("Ricerca per bisezione dell'angolo ", N(Y), ":");
    Line("- ", N(Y), " parte tra 0 e (PIGRECO - ", N(X), ") / 2 = ", Ang{Top},
         ", l'angolo del triangolo isoscele, dove il perimetro è massimo;");
    Line("- a ogni passo ", N(Y),
         " è il punto medio dell'intervallo e il teorema dei seni dà il triangolo di "
         "prova con il suo perimetro d;");
    Line("- se d < Perimetro il limite inferiore sale a ", N(Y), ", se d > Perimetro il superiore scende a ",
         N(Y), ";");
    Line("- la ricerca si ferma quando due perimetri successivi coincidono a 15 cifre (al primo passo d si "
         "confronta con il Perimetro dato), o quando il punto medio non cambia più.");
    double angY = 0, l2 = 0, l3 = 0, a3 = 0, A = 0, mp = 0, d = 0;
    bool ModelFound = false;
    BisectionTrace Trace;
    Bisect(
        vP, 0, Top, angY,
        [&](double Angle) {
            // ModelFound keeps the last probe's result. The trial perimeter is (x + y) + z, in
            // that order, and feeds the search whether or not the model was found.
            ModelFound = S.SeniPerLato(vX, Angle, vx, l2, l3, a3, A, mp);
            d = (vx + l2) + l3;
            return BisectionPass{false, true, d};
        },
        &Trace);
    const double usedLo = Trace.Lo, usedHi = Trace.Hi;
    Line("La ricerca si è fermata dopo ", std::to_string(Trace.Passes), " passi, con ", N(Y), " tra ",
         Ang{usedLo}, " e ", Ang{usedHi}, ".");
    // Both the last probe's model and the ratio check must hold.
    const bool Found = ModelFound && RoundHalfEven(vP / d, 3) == 1;
    const bool Two = Found && angY / a3 != 1;
    Section(Two, 1);
    Assign(N(Y), "inf + (sup - inf) / 2", Ang{angY}, Ang{usedLo}, " + (", Ang{usedHi}, " - ", Ang{usedLo},
           ") / 2");
    SinesSide(N(y), l2, N(x), vx, N(X), vX, N(Y), angY);
    RemainderLeft(N(Z), a3, N(X), vX, N(Y), angY);
    SinesSide(N(z), l3, N(x), vx, N(X), vX, N(Z), a3);
    Assign("d", N(x) + " + " + N(y) + " + " + N(z), d, vx, " + ", l2, " + ", l3);
    Line("Verifica: Perimetro / d, arrotondato a 3 decimali, deve valere 1:");
    Line(vP / d, " = ", vP, " / ", d);
    Line("arrotondato a 3 decimali: ", RoundHalfEven(vP / d, 3));
    if (!Found)
        return Fail();
    // The area step is written only once the check has passed.
    AreaTwoSides(N(7), A, N(x), vx, N(y), l2, N(Z), a3);
    EndSet(1);
    if (Two)
        Mirror();
}

void Writer::PerimLatoAngAdiac() {
    const double vx = V(x), vY = V(Y), vP = V(8);
    // Z ranges over the angles left beside Y; each probe derives X from it.
    const double Top = TalmeoPi - vY;
    Line("Ricerca per bisezione dell'angolo ", N(Z), ":");
    Line("- ", N(Z), " parte tra 0 e PIGRECO - ", N(Y), " = ", Ang{Top}, ";");
    Line("- a ogni passo ", N(Z), " è il punto medio dell'intervallo, ", N(X), " = PIGRECO - (", N(Y), " + ",
         N(Z), ") e il teorema dei seni dà il triangolo di prova con il suo perimetro d;");
    Line("- se d < Perimetro il limite inferiore sale a ", N(Z), ", se d > Perimetro il superiore scende a ",
         N(Z), ";");
    Line("- la ricerca si ferma quando due perimetri successivi coincidono a 15 cifre (al primo passo d si "
         "confronta con il Perimetro dato), o quando il punto medio non cambia più.");
    double angZ = 0, angX = 0, l2 = 0, l3 = 0, a3 = 0, A = 0, mp = 0, d = 0;
    BisectionTrace Trace;
    const bool Searched = Bisect(
        vP, 0, Top, angZ,
        [&](double Angle) {
            angX = TalmeoPi - (vY + Angle);
            // A probe that finds no triangle returns a pass with a zero value. When Bisect returns
            // false, the text reports the pass count reached.
            if (!S.SeniPerLato(angX, vY, vx, l2, l3, a3, A, mp))
                return BisectionPass{true, false, 0};
            d = (vx + l2) + l3;
            return BisectionPass{false, true, d};
        },
        &Trace);
    if (!Searched) {
        Line("Il triangolo di prova non esiste al passo ", std::to_string(Trace.Passes), ".");
        return Fail();
    }
    const double usedLo = Trace.Lo, usedHi = Trace.Hi;
    Line("La ricerca si è fermata dopo ", std::to_string(Trace.Passes), " passi, con ", N(Z), " tra ",
         Ang{usedLo}, " e ", Ang{usedHi}, ".");
    Section(false, 1);
    Assign(N(Z), "inf + (sup - inf) / 2", Ang{angZ}, Ang{usedLo}, " + (", Ang{usedHi}, " - ", Ang{usedLo},
           ") / 2");
    RemainderSum(N(X), angX, N(Y), vY, N(Z), angZ);
    SinesSide(N(y), l2, N(x), vx, N(X), angX, N(Y), vY);
    // The trial third side is named z' because z itself is then taken from the perimeter rather
    // than from the sines.
    const std::string z1 = N(z) + "'";
    // a3 is the trial triangle's third angle from SeniPerLato, used here in place of angZ.
    SinesSide(z1, l3, N(x), vx, N(X), angX, N(Z), a3);
    Assign("d", N(x) + " + " + N(y) + " + " + z1, d, vx, " + ", l2, " + ", l3);
    Line("Verifica: Perimetro / d, arrotondato a 3 decimali, deve valere 1:");
    Line(vP / d, " = ", vP, " / ", d);
    Line("arrotondato a 3 decimali: ", RoundHalfEven(vP / d, 3));
    Line("Il lato ", N(z), " chiude il Perimetro dato:");
    // z closes the given perimeter: z = Perimetro - (x + y).
    const double vz = vP - (vx + l2);
    Assign(N(z), "Perimetro - (" + N(x) + " + " + N(y) + ")", vz, vP, " - (", vx, " + ", l2, ")");
    AreaTwoSides(N(7), A, N(x), vx, N(y), l2, N(Z), a3);
    // The check comes after the steps, so a failing case still shows the whole trial.
    if (RoundHalfEven(vP / d, 3) != 1)
        return Fail();
    EndSet(1);
}

void Writer::DueAngPerim() {
    const double vX = V(X), vY = V(Y), vP = V(8);
    Section(false, 1);
    const double vZ = TalmeoPi - (vX + vY);
    RemainderSum(N(Z), vZ, N(X), vX, N(Y), vY);
    const std::string x1 = N(x) + "1", y1 = N(y) + "1", z1 = N(z) + "1";
    double l2 = 0, l3 = 0, a3 = 0, A1 = 0, mp = 0;
    if (!S.SeniPerLato(vX, vY, 1, l2, l3, a3, A1, mp)) {
        if (!(vZ > 0))
            NotPositive(N(Z));
        return Fail();
    }
    Line("Triangolo modello con gli stessi angoli e il lato ", x1, " = 1:");
    SinesSide(y1, l2, x1, 1, N(X), vX, N(Y), vY);
    SinesSide(z1, l3, x1, 1, N(X), vX, N(Z), a3);
    // Perimeters scale linearly. The 90, 45, 45 model has sides 1, 0.7071 and 0.7071, summing to
    // 2.4142, so Perimetro = 4.8284 gives k = 2.
    const double k = vP / ((1 + l2) + l3);
    Line("Fattore di scala:");
    Assign("k", "Perimetro / (" + x1 + " + " + y1 + " + " + z1 + ")", k, vP, " / (1 + ", l2, " + ", l3, ")");
    const double vx = k * 1, vy = k * l2, vz = k * l3;
    Assign(N(x), "k * 1", vx, k, " * 1");
    Assign(N(y), "k * " + y1, vy, k, " * ", l2);
    Assign(N(z), "k * " + z1, vz, k, " * ", l3);
    double u1 = 0, u2 = 0, u3 = 0, Sup = 0;
    // NeperoTreLati on the scaled sides supplies the area for Heron's step, which writes its own
    // semiperimeter.
    if (!TriangCaseAccess::NeperoTreLati(S, vx, vy, vz, u1, u2, u3, Sup))
        return Fail();
    Heron(N(7), Sup, N(x), vx, N(y), vy, N(z), vz, true);
    EndSet(1);
}

// ---- With area and perimeter -----------------------------------------------------------------------

void Writer::SuperfPerimLato() {
    const double vx = V(x), vS = V(7), vP = V(8);
    // y + z is Perimetro - x, and Heron's formula gives y * z = s^2 - s * x + Superficie^2 / (s *
    // (s - x)). With d = x - Perimetro and q = 4 * y * z, Delta equals (y - z)^2.
    Line("I lati ", N(y), " e ", N(z), " sono le radici di t^2 - (Perimetro - ", N(x), ") * t + ", N(y),
         " * ", N(z), " = 0, con il prodotto ", N(y), " * ", N(z), " dato dalla formula di Erone:");
    const double s = vP / 2;
    Assign("s", "Perimetro / 2", s, vP, " / 2");
    // q divides by s * (s - x), so x must be below s.
    if (vx >= s) {
        Line("Il lato ", N(x), " non è minore di s.");
        return Fail();
    }
    const double d = vx - vP;
    Assign("d", N(x) + " - Perimetro", d, vx, " - ", vP);
    // Sides 3, 4 and 5 with x = 3: s = 6, d = -9, q = 4 * (18 + 36 / 18) = 80 and Delta = 81 - 80
    // = 1, so y = (1 + 9) / 2 = 5 and z = (9 - 1) / 2 = 4.
    const double q = 4 * ((s * s - s * vx) + vS * vS / (s * (s - vx)));
    Assign("q", "4 * ((s^2 - s * " + N(x) + ") + Superficie^2 / (s * (s - " + N(x) + ")))", q, "4 * ((", s,
           "^2 - ", s, " * ", vx, ") + ", vS, "^2 / (", s, " * (", s, " - ", vx, ")))");
    const double Delta = d * d - q;
    Assign("Delta", "d^2 - q", Delta, Signed{d}, "^2 - ", q);
    if (!(Delta >= 0)) {
        Line("Delta è negativo: l'equazione non ha radici.");
        return Fail();
    }
    // y takes the larger root and z the smaller one.
    const double vy = (std::sqrt(Delta) - d) / 2;
    const double vz = (-d - std::sqrt(Delta)) / 2;
    double vX = 0, vY = 0, vZ = 0, u1 = 0, u2 = 0;
    const bool Found = S.TalmeoTreLati(vx, vy, vz, vX, vY, vZ, u1, u2);
    const bool Two = Found && vY / vZ != 1;
    Section(Two, 1);
    Assign(N(y), "(Sqr(Delta) - d) / 2", vy, "(Sqr(", Delta, ") - ", Signed{d}, ") / 2");
    Assign(N(z), "(-d - Sqr(Delta)) / 2", vz, "(-", Signed{d}, " - Sqr(", Delta, ")) / 2");
    if (!Found)
        return Fail();
    CosinesAngles(N(x), vx, N(y), vy, N(z), vz, N(X), vX, N(Y), vY);
    // For equal sides, CosinesAngles has already written the equal-angles lines, so no remainder
    // step follows.
    if (!(vx == vy && vy == vz))
        RemainderSum(N(Z), vZ, N(X), vX, N(Y), vY);
    EndSet(1);
    if (Two)
        Mirror();
}

void Writer::SuperfPerimAng() {
    const double vX = V(X), vS = V(7), vP = V(8);
    Line("I lati ", N(y), " e ", N(z), " sono le radici di t^2 - m * t + ", N(y), " * ", N(z), " = 0, con ",
         N(y), " * ", N(z), " = 2 * Superficie / Sin(", N(X), ") e la somma m dal teorema del coseno:");
    // With m = y + z and x = Perimetro - m, the law of cosines x^2 = m^2 - 2 * y * z * (1 +
    // Cos(X)) solves to this m. X = 90 degrees, Superficie = 6 and Perimetro = 12 give m = 6 + 12
    // / 12 * 1 = 7.
    const double m = vP / 2 + ((2 * vS) / (vP * std::sin(vX))) * (1 + std::cos(vX));
    Assign("m", "Perimetro / 2 + 2 * Superficie / (Perimetro * Sin(" + N(X) + ")) * (1 + Cos(" + N(X) + "))",
           m, vP, " / 2 + 2 * ", vS, " / (", vP, " * Sin(", Ang{vX}, ")) * (1 + Cos(", Ang{vX}, "))");
    // q is four times y * z. In the example q = 48, Delta = 1, y = 4 and z = 3.
    const double q = ((2 * vS) / std::sin(vX)) * 4;
    Assign("q", "2 * Superficie / Sin(" + N(X) + ") * 4", q, "2 * ", vS, " / Sin(", Ang{vX}, ") * 4");
    const double Delta = m * m - q;
    Assign("Delta", "m^2 - q", Delta, m, "^2 - ", q);
    if (!(Delta >= 0)) {
        Line("Delta è negativo: l'equazione non ha radici.");
        return Fail();
    }
    const double vy = (m + std::sqrt(Delta)) / 2;
    const double vz = (m - std::sqrt(Delta)) / 2;
    // x = Perimetro - (y + z) must be positive.
    if (vP <= vy + vz) {
        Line(N(y), " + ", N(z), " non è minore del Perimetro: non resta spazio per il lato ", N(x), ".");
        return Fail();
    }
    double vY = 0, vZ = 0, vx = 0, u1 = 0, u2 = 0;
    // The two sides and the angle between them give Y, Z and the side x.
    const bool Found = S.Talmeo2Lat1AngComp(vy, vz, vX, vY, vZ, vx, u1, u2);
    const bool Two = Found && vY / vZ != 1;
    Section(Two, 1);
    Assign(N(y), "(m + Sqr(Delta)) / 2", vy, "(", m, " + Sqr(", Delta, ")) / 2");
    Assign(N(z), "(m - Sqr(Delta)) / 2", vz, "(", m, " - Sqr(", Delta, ")) / 2");
    if (!Found)
        return Fail();
    CosinesSide(N(x), vx, N(y), vy, N(z), vz, N(X), vX);
    // The side order y, z, x makes the two written angles Y and Z.
    CosinesAngles(N(y), vy, N(z), vz, N(x), vx, N(Y), vY, N(Z), vZ);
    EndSet(1);
    if (Two)
        Mirror();
}

} // namespace

// The exponent of a number text ("-09", "+20") in superscript digits ("⁻⁹", "²⁰").
static std::string SuperscriptExponent(std::string_view Exponent) {
    // The sign is taken first: a plus is dropped and a minus is written as its superscript.
    // Leading zeros then go while more than one digit remains, so +00 becomes a single superscript
    // zero. The rest must be decimal digits, since each one indexes SuperscriptDigits by its
    // distance from '0'.
    std::string Out;
    if (!Exponent.empty() && (Exponent.front() == '-' || Exponent.front() == '+')) {
        if (Exponent.front() == '-')
            Out += SuperscriptMinus;
        Exponent.remove_prefix(1);
    }
    while (Exponent.size() > 1 && Exponent.front() == '0')
        Exponent.remove_prefix(1);
    for (const char Ch : Exponent)
        Out += SuperscriptDigits[static_cast<std::size_t>(Ch - '0')];
    return Out;
}

std::string WorkedAngleText(double Radians, AngleUnit Unit) {
    const TrigCls Trig;
    // Units other than degrees-minutes-seconds are a plain conversion from radians to number text.
    if (Unit != AngleUnit::Dms)
        return NumberText(Trig.Angle1ToAngle2(AngleUnit::Rad, Unit, Radians));
    // The digits of the d.mmss text the field shows, set out as degrees, minutes and seconds. The d.mmss
    // conversion has no sexagesimal meaning for a negative angle, so the sign is taken off first.
    const bool Negative = Radians < 0;
    // The d.mmss number is read here as degrees before the comma, then two digits of minutes, two
    // of seconds and any decimals of seconds.
    const double Dms = Trig.RadDms(Negative ? -Radians : Radians);
    std::string Digits = NumberText(Dms);
    if (Digits.find('E') != std::string::npos) {
        // Below a ten-thousandth of a degree: only seconds, written by themselves. Seconds too small for
        // plain digits are written as a power of ten (1,2·10⁻⁹), never with the number text's "E", which
        // reads as part of the seconds' digits.
        const std::string Seconds = NumberText(Dms * 10000);
        const std::size_t E = Seconds.find('E');
        const std::string Sign = Negative ? "\u2212" : "";
        if (E == std::string::npos)
            return Sign + "0°00'" + (Dms * 10000 < 10 ? "0" : "") + Seconds + "\"";
        return Sign + "0°00'" + Seconds.substr(0, E) + "\u00B710" +
               SuperscriptExponent(Seconds.substr(E + 1)) + "\"";
    }
    // Example: 12,3045 gives 12°30'45"; 12,3 pads to 3000 and gives 12°30'00"; 12,304512 gives
    // 12°30'45,12". Without a comma, the fraction pads to four zeros.
    const std::size_t Comma = Digits.find(',');
    const std::string Degrees = Digits.substr(0, Comma);
    std::string Fraction = Comma == std::string::npos ? std::string() : Digits.substr(Comma + 1);
    // A single digit after the comma counts as tens of minutes, one after the minutes as tens of seconds.
    if (Fraction.size() < 4)
        Fraction.append(4 - Fraction.size(), '0');
    // The sign is the Unicode minus sign, the same one the small-angle branch uses.
    std::string Out = Negative ? "\u2212" : "";
    Out += Degrees + "°" + Fraction.substr(0, 2) + "'" + Fraction.substr(2, 2);
    if (Fraction.size() > 4)
        Out += "," + Fraction.substr(4);
    return Out + "\"";
}

std::string WorkedSolution(const std::array<TrigItemCls, 3>& Given, AngleUnit AngTyp) {
    TriangleCase Case;
    // Returns an empty text for an unknown unit or for data that match no case family.
    if (!IsAngleUnit(AngTyp) || !FindTriangleCase(Given, Case))
        return {};
    // The oldest element first, so that the solver's queue ends as the given one.
    TriangCalcCls Solved;
    // Found ends as the outcome of the last call, the one made with all three elements in.
    Outcome Found = Outcome::InsufficientData;
    for (std::size_t k = Given.size(); k-- > 0;)
        Found = Solved.CalcWithThis(Given[k], AngTyp);
    // Solved, Case and Given stay alive in this function for as long as W holds references to
    // them.
    Writer W(Case, AngTyp, Solved, Found, Given);
    W.Write();
    return W.Text;
}

std::string WorkedSolution(const TriangleProblem& Problem) {
    std::array<TrigItemCls, 3> Given;
    // Queue slots 1 to 3 fill Given[0] to Given[2] in order.
    for (std::int16_t slot = 1; slot <= 3; ++slot)
        Given[static_cast<std::size_t>(slot - 1)] = Problem.Solver().GetCodaItem(slot);
    TriangleCase Case;
    // There is no unit check here; the problem's own unit is used.
    if (!FindTriangleCase(Given, Case))
        return {};
    // The values the text ends on are the problem's own.
    TriangCalcCls Solved = Problem.Solver();
    // Solved is a local object because Writer takes a non-const solver and Problem is const; the
    // outcome shown is the problem's last one.
    Writer W(Case, Problem.Unit(), Solved, Problem.LastOutcome(), Given);
    W.Write();
    return W.Text;
}

std::string WorkedSolutionLines(const TriangleProblem& Problem) {
    // An empty text means that no case family matched, and the fallback line takes the place of
    // the worked solution.
    const std::string Text = WorkedSolution(Problem);
    if (Text.empty())
        return "Soluzione commentata non disponibile per questi elementi dati.\n";
    // The text, whose lines end with a carriage return and a line feed, is passed through
    // LineFeedLines.
    return LineFeedLines(Text);
}

std::string WorkedSolution(const TriangCalcCls& Solver, AngleUnit AngTyp) {
    std::array<TrigItemCls, 3> Given;
    // Fills Given in the same slot order as the TriangleProblem overload, then uses the array
    // overload, which solves the data again with the given unit.
    for (std::int16_t slot = 1; slot <= 3; ++slot)
        Given[static_cast<std::size_t>(slot - 1)] = Solver.GetCodaItem(slot);
    return WorkedSolution(Given, AngTyp);
}

} // namespace talmeo
