// Reasons for no triangle: for each family of cases, the condition its data must meet, checked in the
// order the solver meets it, with the limit that the data missed.
#include <talmeo/solver/TriangleReasons.h>

#include <talmeo/solver/AccurateSolve.h>
#include <talmeo/solver/GeneralSolve.h>
#include <talmeo/solver/TriangleCase.h>
#include <talmeo/trig/NumberText.h>
#include <talmeo/trig/TrigCls.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace talmeo {

namespace {

// Element names indexed by element id: slot 0 is the empty name, 1 to 3 the sides, 4 to 6 the
// angles, 7 the area and 8 the perimeter, matching the ids that V, MakeLimit and the loops below
// use.
constexpr std::array<const char*, 9> Names = {"",     "a",     "b",          "c",        "Alfa",
                                              "Beta", "Gamma", "Superficie", "Perimetro"};

// Ids 9 to 22 take their caption from the general solver's names. Every other id is read straight
// from Names, so callers pass only 0 to 22.
std::string Name(std::int16_t Id) {
    if (Id >= 9 && Id <= 22) // the further elements of the general solver
        return std::string(NamesOf(static_cast<GeneralElement>(Id)).Caption);
    return Names[static_cast<std::size_t>(Id)];
}

// Each number in a sentence or summary goes through NumberText, so the limits read the same way
// the fields show values.
std::string Num(double Value) {
    return NumberText(Value);
}

// Builds the reason of one case: the given values, the unit for angles in the sentence.
class ReasonBuilder {
public:
    // Keeps a reference to Case, so the case must outlive the builder. ReasonOfCase's local
    // builder meets this for each call.
    ReasonBuilder(const TriangleCase& Case, AngleUnit AngTyp) : C(Case), Unit(AngTyp) {}

    // The given value of element Id from the case. Angles are in radians, which is why Angle
    // converts from AngleUnit::Rad.
    double V(std::int16_t Id) const { return C.Given[static_cast<std::size_t>(Id)]; }
    // Converts a radian value to the problem's unit before writing it, so sentences name angles as
    // the user typed them. For example, a half turn shows as 180 in degrees.
    std::string Angle(double Radians) const {
        return Num(Trig.Angle1ToAngle2(AngleUnit::Rad, Unit, Radians));
    }
    std::string HalfTurn() const { return Angle(TalmeoPi); }
    std::string Right() const { return Angle(RightAngle); }

    // A reason with no limit. Fields not set here keep the defaults of NoTriangleReason.
    NoTriangleReason Make(ReasonCode Code, std::string Text) const {
        NoTriangleReason r;
        r.Code = Code;
        r.Text = std::move(Text);
        return r;
    }
    // A reason that also carries a limit. Limit is the bound's value, LimitId the element it
    // constrains (a side id, or 7 or 8), and Bound the relation. ReasonSummary turns these three
    // into its short "serve" line.
    NoTriangleReason MakeLimit(ReasonCode Code, std::string Text, double Limit, std::int16_t LimitId,
                               LimitBound Bound) const {
        NoTriangleReason r = Make(Code, std::move(Text));
        r.HasLimit = true;
        r.Limit = Limit;
        r.LimitId = LimitId;
        r.Bound = Bound;
        return r;
    }

    NoTriangleReason AngleTooLarge(std::int16_t A) const {
        return Make(ReasonCode::AnglesTooLarge, "L'angolo " + Name(A) + " (" + Angle(V(A)) +
                                                    ") raggiunge o supera un angolo piatto (" + HalfTurn() +
                                                    ").");
    }
    // The angles A and B leave no room for a third: their sum reaches a half turn (at 15 digits).
    bool NoRoomLeft(std::int16_t A, std::int16_t B) const {
        // The equality test at 15 digits also catches sums a hair below TalmeoPi that print as a
        // half turn. A pair the user sees as exactly flat is therefore refused, rather than passed
        // on to the solver.
        return !(V(A) + V(B) < TalmeoPi) || EqualAt15Digits(V(A) + V(B), TalmeoPi);
    }
    NoTriangleReason AnglePairTooLarge(std::int16_t A, std::int16_t B) const {
        return Make(ReasonCode::AnglesTooLarge, "Gli angoli " + Name(A) + " e " + Name(B) +
                                                    " insieme misurano " + Angle(V(A) + V(B)) +
                                                    ": raggiungono o superano un angolo piatto (" +
                                                    HalfTurn() + ") e al terzo angolo non resta ampiezza.");
    }

    // Data that the family's condition admits: the solver failed on the range of doubles or on precision.
    NoTriangleReason Admitted() const {
        // Whether the triangle exists in exact arithmetic: then only its values as doubles failed.
        const AccurateSolution Exact = SolveAccurately(C.Family, C.Angles, C.Given);
        // The accurate computation itself leaves the double range, so no sentence about the data's
        // condition applies.
        if (Exact.OutOfRange)
            return OutOfRange();
        // In exact arithmetic at least one triangle exists, so only rounding to doubles lost it.
        if (Exact.Count > 0) {
            return Make(ReasonCode::FlatterThanDoubles,
                        "Il triangolo esiste, ma è così schiacciato che i suoi lati, con la precisione dei "
                        "numeri del calcolo, non soddisfano più la disuguaglianza triangolare.");
        }
        // Scans the eight basic elements and skips zeros, which are elements not given. The area
        // (id 7) gets bounds of 1e±300 because it grows as a product of two lengths. Every other
        // element uses 1e±150. For example, a side of 1e200 marks the data as extreme.
        bool Extreme = false;
        for (std::int16_t id = 1; id <= 8; ++id) {
            const double v = V(id);
            if (v == 0)
                continue;
            const double Top = id == 7 ? 1e300 : 1e150;
            const double Bottom = id == 7 ? 1e-300 : 1e-150;
            if (!std::isfinite(v) || v > Top || v < Bottom)
                Extreme = true;
        }
        if (Extreme)
            return OutOfRange();
        // The data look ordinary, yet neither exact nor double arithmetic found a triangle: a
        // near-degenerate case at the edge of precision.
        return Make(ReasonCode::Other, "I dati descrivono un triangolo quasi degenere, al limite della "
                                       "precisione del calcolo.");
    }
    NoTriangleReason OutOfRange() const {
        return Make(ReasonCode::OutOfRange, "I valori dati, o quelli che se ne ricavano, escono "
                                            "dall'intervallo dei numeri che il calcolo può rappresentare.");
    }
    // A limit that is not a finite number cannot be stated: the data are beyond the double range.
    NoTriangleReason Checked(NoTriangleReason r) const {
        // A limit that overflowed to infinity, became NaN, or is not positive is reported as out
        // of range instead of as a number. For example, two sides near the largest double have an
        // infinite sum.
        if (r.HasLimit && !(std::isfinite(r.Limit) && r.Limit > 0))
            return OutOfRange();
        return r;
    }

    const TriangleCase& C;
    AngleUnit Unit;
    TrigCls Trig;
    TriangCalcCls Solver; // the solver's own routines for limits it computes itself
};

// The angle check below runs before any family is examined, so an angle of a half turn or more
// always wins over every other reason.
NoTriangleReason ReasonOfCase(const TriangleCase& Case, AngleUnit AngTyp) {
    ReasonBuilder R(Case, AngTyp);
    // Uppercase X, Y, Z are the angle ids of the case and lowercase x, y, z the side ids. Each
    // family reads only the ones it uses.
    const std::int16_t X = Case.Angles.X, Y = Case.Angles.Y, Z = Case.Angles.Z;
    const std::int16_t x = Case.Angles.x, y = Case.Angles.y, z = Case.Angles.z;
    // S is the given area (id 7) and P the given perimeter (id 8). Both are zero when not given.
    const double S = R.V(7), P = R.V(8);
    // Every given angle must lie below a half turn.
    for (std::int16_t id = 4; id <= 6; ++id)
        if (R.V(id) >= TalmeoPi)
            return R.AngleTooLarge(id);
    // Outputs of SeniPerLato. Only l2, l3 and area are read afterwards.
    double l2 = 0, l3 = 0, a3 = 0, area = 0, perim = 0;

    switch (Case.Family) {
    case CaseFamily::TreLati: {
        // For side k, o1 and o2 are the other two sides: k=1 gives 2 and 3, k=2 gives 1 and 3, k=3
        // gives 1 and 2. The first side that reaches their sum is reported. For sides 1, 2, 5: k=3
        // has 5 >= 1 + 2, so the limit is 3 on c.
        for (std::int16_t k = 1; k <= 3; ++k) {
            const std::int16_t o1 = k == 1 ? 2 : 1;
            const std::int16_t o2 = k == 3 ? 2 : 3;
            const double Sum = R.V(o1) + R.V(o2);
            if (R.V(k) >= Sum) {
                NoTriangleReason r = R.MakeLimit(
                    ReasonCode::TriangleInequality,
                    "Il lato " + Name(k) + " (" + Num(R.V(k)) +
                        ") è troppo lungo: ogni lato deve essere minore della somma degli altri due, " +
                        Name(o1) + " + " + Name(o2) + " = " + Num(Sum) + ".",
                    Sum, k, LimitBound::Below);
                r.LongSideId = k;
                return R.Checked(r);
            }
        }
        // All three inequalities hold, so the failure lies in the doubles.
        return R.Admitted();
    }
    // These families have no data condition checked here; any failure goes straight to Admitted.
    case CaseFamily::DueLatiAngComp:
    case CaseFamily::SuperfLatoAngAdiac:
        return R.Admitted();
    case CaseFamily::LatoAngOppAng:
    case CaseFamily::DueAngSuperf:
    case CaseFamily::DueAngPerim:
        // Both given angles must leave room for the third angle.
        if (R.NoRoomLeft(X, Y))
            return R.AnglePairTooLarge(X, Y);
        return R.Admitted();
    case CaseFamily::LatoDueAngAdiac:
        // In this family the two given angles are Y and Z.
        if (R.NoRoomLeft(Y, Z))
            return R.AnglePairTooLarge(Y, Z);
        return R.Admitted();
    case CaseFamily::DueLatiAngOpp: {
        const double vx = R.V(x), vy = R.V(y), vX = R.V(X);
        // Equal sides force equal opposite angles. Two such angles fit in a triangle only when
        // each stays below a right angle.
        if (vx == vy) {
            if (vX >= RightAngle)
                return R.Make(ReasonCode::AnglesTooLarge,
                              "I lati " + Name(x) + " e " + Name(y) +
                                  " sono uguali, quindi lo sono anche "
                                  "gli angoli opposti " +
                                  Name(X) + " e " + Name(Y) + ": " + Name(X) + " (" + R.Angle(vX) +
                                  ") deve essere minore di un angolo retto (" + R.Right() + ").");
            return R.Admitted();
        }
        // The side opposite the given angle is the longer one, so any angle below a half turn
        // (already checked) fits.
        if (vx > vy)
            return R.Admitted();
        // The opposite side is shorter, so its angle must be acute: an angle that is not acute
        // must face the longest side.
        if (vX >= RightAngle)
            return R.Checked(R.MakeLimit(
                ReasonCode::SideTooShort,
                "L'angolo " + Name(X) + " (" + R.Angle(vX) + ") non è acuto, quindi il lato opposto " +
                    Name(x) + " deve essere il più lungo: deve superare " + Name(y) + " = " + Num(vy) + ".",
                vy, x, LimitBound::Above));
        // Height is the distance from the vertex between y and z to the line through the other
        // vertex. For example, y = 10 and X = 30° give 5, so x = 4 cannot reach that line.
        const double Height = vy * std::sin(vX);
        if (vx < Height)
            return R.Checked(R.MakeLimit(ReasonCode::SideTooShort,
                                         "Il lato " + Name(x) + " (" + Num(vx) +
                                             ") è troppo corto per raggiungere la retta del lato " + Name(z) +
                                             ": deve misurare almeno " + Num(Height) + ", la distanza " +
                                             Name(y) + " · sen(" + Name(X) + ").",
                                         Height, x, LimitBound::AtLeast));
        return R.Admitted();
    }
    case CaseFamily::Superf2Lati: {
        double ax = 0, ay = 0, z0 = 0, SMax = 0;
        // With a right angle between x and y, the solver's routine yields the largest area SMax
        // these sides can enclose. ax, ay and z0 are not used. For example, x = 3 and y = 4 give
        // SMax = 6, so S = 7 is refused. A value equal to SMax at 15 digits is let through.
        R.Solver.Nepero(R.V(x), R.V(y), RightAngle, ax, ay, z0, SMax);
        if (S > SMax && !EqualAt15Digits(S, SMax))
            return R.Checked(R.MakeLimit(ReasonCode::AreaTooLarge,
                                         "La superficie (" + Num(S) + ") è troppo grande: con i lati " +
                                             Name(x) + " e " + Name(y) + " può essere al massimo " +
                                             Num(SMax) + ", quella del triangolo rettangolo in " + Name(Z) +
                                             " (" + Name(x) + " · " + Name(y) + " / 2).",
                                         SMax, 7, LimitBound::AtMost));
        return R.Admitted();
    }
    case CaseFamily::SuperfLatoAngOpp: {
        // The area grows with Y up to the isosceles triangle, where the search's upper bound lies.
        R.Solver.SeniPerLato(R.V(X), (TalmeoPi - R.V(X)) / 2, R.V(x), l2, l3, a3, area, perim);
        if (S > area)
            return R.Checked(
                R.MakeLimit(ReasonCode::AreaTooLarge,
                            "La superficie (" + Num(S) + ") è troppo grande: con il lato " + Name(x) +
                                " e l'angolo opposto " + Name(X) + " può essere al massimo " + Num(area) +
                                ", quella del triangolo isoscele con " + Name(y) + " = " + Name(z) + ".",
                            area, 7, LimitBound::AtMost));
        return R.Admitted();
    }
    case CaseFamily::Perim2Lati: {
        const double vx = R.V(x), vy = R.V(y);
        // Third side z must lie strictly between |x − y| and x + y, so P lies strictly between
        // these two bounds. For example, x = 3 and y = 5 give 10 < P < 16. P = 10 would make z =
        // 2, which equals y − x and gives a degenerate triangle.
        const double Low = 2 * std::max(vx, vy);
        const double High = 2 * (vx + vy);
        if (P <= Low)
            return R.Checked(R.MakeLimit(ReasonCode::PerimeterTooSmall,
                                         "Il perimetro (" + Num(P) + ") è troppo piccolo: con i lati " +
                                             Name(x) + " e " + Name(y) + " deve superare " + Num(Low) +
                                             ", il doppio del lato più lungo, perché il terzo lato " +
                                             Name(z) + " superi la loro differenza.",
                                         Low, 8, LimitBound::Above));
        if (P >= High)
            return R.Checked(R.MakeLimit(ReasonCode::PerimeterTooLarge,
                                         "Il perimetro (" + Num(P) + ") è troppo grande: con i lati " +
                                             Name(x) + " e " + Name(y) + " deve essere minore di " +
                                             Num(High) +
                                             ", il doppio della loro somma, perché il terzo lato " + Name(z) +
                                             " resti minore della loro somma.",
                                         High, 8, LimitBound::Below));
        return R.Admitted();
    }
    case CaseFamily::PerimLatoAngOpp:
    case CaseFamily::PerimLatoAngAdiac: {
        const double vx = R.V(x);
        // The other two sides together must exceed x, so P must exceed twice x.
        const double Low = 2 * vx;
        if (P <= Low)
            return R.Checked(R.MakeLimit(ReasonCode::PerimeterTooSmall,
                                         "Il perimetro (" + Num(P) + ") è troppo piccolo: con il lato " +
                                             Name(x) + " deve superare " + Num(Low) +
                                             ", il doppio del lato, perché gli altri due lati insieme "
                                             "siano più lunghi di " +
                                             Name(x) + ".",
                                         Low, 8, LimitBound::Above));
        // Only the opposite-angle family gets an upper bound here. With an adjacent angle, only
        // the lower bound is checked.
        if (Case.Family == CaseFamily::PerimLatoAngOpp) {
            // The perimeter grows with Y up to the isosceles triangle, the search's upper bound.
            R.Solver.SeniPerLato(R.V(X), (TalmeoPi - R.V(X)) / 2, vx, l2, l3, a3, area, perim);
            // The perimeter of the isosceles triangle just solved, which is the largest for this
            // side and opposite angle.
            const double High = (vx + l2) + l3;
            if (P > High)
                return R.Checked(
                    R.MakeLimit(ReasonCode::PerimeterTooLarge,
                                "Il perimetro (" + Num(P) + ") è troppo grande: con il lato " + Name(x) +
                                    " e l'angolo opposto " + Name(X) + " può essere al massimo " + Num(High) +
                                    ", quello del triangolo isoscele con " + Name(y) + " = " + Name(z) + ".",
                                High, 8, LimitBound::AtMost));
        }
        return R.Admitted();
    }
    case CaseFamily::SuperfPerimLato: {
        const double vx = R.V(x);
        // If x >= s, the other two sides sum to at most x, so no triangle fits.
        const double s = P / 2;
        if (vx >= s) {
            // The least perimeter for this side and area: the isosceles triangle on x.
            const double Least = vx + std::sqrt(vx * vx + 16 * S * S / (vx * vx));
            return R.Checked(R.MakeLimit(ReasonCode::PerimeterTooSmall,
                                         "Il perimetro (" + Num(P) + ") è troppo piccolo: con il lato " +
                                             Name(x) + " e la superficie " + Num(S) + " deve essere almeno " +
                                             Num(Least) + ", quello del triangolo isoscele con " + Name(y) +
                                             " = " + Name(z) + ".",
                                         Least, 8, LimitBound::AtLeast));
        }
        // Isosceles triangle on base x with perimeter P: each leg is s − x/2, the height is
        // sqrt(s(s − x)), and the area is x/2 times the height. For example, x = 6 and P = 16 give
        // s = 8, height 4 and SMax = 12.
        const double SMax = (vx / 2) * std::sqrt(s * (s - vx));
        if (S > SMax)
            return R.Checked(
                R.MakeLimit(ReasonCode::AreaTooLarge,
                            "La superficie (" + Num(S) + ") è troppo grande: con il lato " + Name(x) +
                                " e il perimetro " + Num(P) + " può essere al massimo " + Num(SMax) +
                                ", quella del triangolo isoscele con " + Name(y) + " = " + Name(z) + ".",
                            SMax, 7, LimitBound::AtMost));
        return R.Admitted();
    }
    case CaseFamily::SuperfPerimAng: {
        const double vX = R.V(X);
        // The isosceles triangle with apex angle X and legs L has perimeter 2L(1 + sin(X/2)), so L
        // follows from P. For example, X = 60° and P = 12 give L = 4 and SMax = 4√3, about 6.93.
        const double Leg = P / (2 * (1 + std::sin(vX / 2))); // y = z of the isosceles triangle
        const double SMax = Leg * Leg * std::sin(vX) / 2;
        if (S > SMax)
            return R.Checked(
                R.MakeLimit(ReasonCode::AreaTooLarge,
                            "La superficie (" + Num(S) + ") è troppo grande: con l'angolo " + Name(X) +
                                " e il perimetro " + Num(P) + " può essere al massimo " + Num(SMax) +
                                ", quella del triangolo isoscele con " + Name(y) + " = " + Name(z) + ".",
                            SMax, 7, LimitBound::AtMost));
        return R.Admitted();
    }
    }
    // Reached only by a family that no case above names.
    return R.Admitted();
}

} // namespace

// Other, and any value the switch does not name, map to "other".
std::string_view ReasonCodeName(ReasonCode Code) {
    switch (Code) {
    case ReasonCode::AnglesTooLarge:
        return "angles_too_large";
    case ReasonCode::TriangleInequality:
        return "triangle_inequality";
    case ReasonCode::SideTooShort:
        return "side_too_short";
    case ReasonCode::AreaTooLarge:
        return "area_too_large";
    case ReasonCode::PerimeterTooSmall:
        return "perimeter_too_small";
    case ReasonCode::PerimeterTooLarge:
        return "perimeter_too_large";
    case ReasonCode::OutOfRange:
        return "out_of_range";
    case ReasonCode::FlatterThanDoubles:
        return "flatter_than_doubles";
    case ReasonCode::CollinearPoints:
        return "collinear_points";
    case ReasonCode::AnglesOnly:
        return "angles_only";
    case ReasonCode::DependentData:
        return "dependent_data";
    case ReasonCode::RelationBroken:
        return "relation_broken";
    case ReasonCode::ElementLimit:
        return "element_limit";
    case ReasonCode::NoFittingShape:
        return "no_fitting_shape";
    case ReasonCode::Other:
        break;
    }
    return "other";
}

// A reason with a limit becomes a short constraint, the element name followed by the sign chosen
// by Bound and then the limit: for sides 1, 2, 5, the name c, the sign, and 3. Only reasons
// without a limit use the fixed phrases below.
std::string ReasonSummary(const NoTriangleReason& Reason) {
    if (Reason.HasLimit) {
        static constexpr std::array<const char*, 4> Signs = {" ≥ ", " > ", " ≤ ", " < "};
        return "serve " + Name(Reason.LimitId) + Signs[static_cast<std::size_t>(Reason.Bound)] +
               Num(Reason.Limit);
    }
    switch (Reason.Code) {
    case ReasonCode::AnglesTooLarge:
        return "Angoli troppo grandi";
    case ReasonCode::OutOfRange:
        return "Valori fuori intervallo";
    case ReasonCode::FlatterThanDoubles:
        return "Triangolo troppo schiacciato";
    case ReasonCode::CollinearPoints:
        return "Punti allineati";
    case ReasonCode::AnglesOnly:
        return "Solo angoli: manca una misura";
    // Every other code, including SideTooShort or AreaTooLarge reached without a limit, shares
    // this phrase.
    default:
        return "Dati al limite della precisione";
    }
}

// Without a solvable case, such as two copies of one element or three angles, the reason keeps its
// default code and gets only this text.
NoTriangleReason ReasonForNoTriangle(const std::array<TrigItemCls, 3>& Given, AngleUnit AngTyp) {
    TriangleCase Case;
    if (!FindTriangleCase(Given, Case)) {
        NoTriangleReason r;
        r.Text = "Servono tre elementi diversi, e non i tre angoli.";
        return r;
    }
    return ReasonOfCase(Case, AngTyp);
}

NoTriangleReason CollinearPointsReason() {
    NoTriangleReason r;
    r.Code = ReasonCode::CollinearPoints;
    r.Text = "I tre vertici sono allineati, o coincidono: non formano un triangolo.";
    return r;
}

// Queue slots 1 to 3 fill array positions 0 to 2, most recent first, the same order in which
// FindTriangleCase receives them from other callers.
NoTriangleReason ReasonForNoTriangle(const TriangCalcCls& Solver, AngleUnit AngTyp) {
    std::array<TrigItemCls, 3> Given;
    for (std::int16_t slot = 1; slot <= 3; ++slot)
        Given[static_cast<std::size_t>(slot - 1)] = Solver.GetCodaItem(slot);
    return ReasonForNoTriangle(Given, AngTyp);
}

// Only two outcomes get a reason: None, and InsufficientData with all three angles given. Every
// other outcome returns no reason.
std::optional<NoTriangleReason> ReasonForOutcome(const TriangleProblem& Problem) {
    const Outcome Result = Problem.LastOutcome();
    if (Result == Outcome::None)
        return ReasonForNoTriangle(Problem.Solver(), Problem.Unit());
    // Only the angles were given (anything else would have filled the queue): similar triangles of every
    // size share them.
    if (Result != Outcome::InsufficientData || !Problem.WasGiven(ElementId::Alfa) ||
        !Problem.WasGiven(ElementId::Beta) || !Problem.WasGiven(ElementId::Gamma))
        return std::nullopt;
    // WasGiven is used because a third angle pushes an older one out of the queue, so the queue
    // alone shows only two of the three.
    NoTriangleReason r;
    r.Code = ReasonCode::AnglesOnly;
    r.Text = "I tre angoli fissano solo la forma del triangolo, non la sua grandezza: serve anche un lato, "
             "la superficie o il perimetro.";
    return r;
}

// SidesLookAligned leaves the switch and takes the shared return below, the same one that any code
// not named reaches.
std::string_view NoteCodeName(NoteCode Code) {
    switch (Code) {
    case NoteCode::SidesLookAligned:
        break;
    case NoteCode::SearchIncomplete:
        return "search_incomplete";
    }
    return "sides_look_aligned";
}

// SearchIncomplete returns its own text early. SidesLookAligned, and any code not named, falls
// through to the aligned-sides note.
ResultNote NoteOf(NoteCode Code) {
    ResultNote n;
    n.Code = Code;
    switch (Code) {
    case NoteCode::SidesLookAligned:
        break;
    case NoteCode::SearchIncomplete:
        n.Text = "La ricerca ha raggiunto il suo limite di regioni prima di decidere tutte le forme: i "
                 "triangoli elencati non sono certificati, e altri triangoli molto vicini a forme degeneri "
                 "potrebbero esistere.";
        n.Summary = "Ricerca non certificata";
        return n;
    }
    n.Text = "Il triangolo è così schiacciato che i suoi lati, arrotondati alla precisione dei numeri del "
             "calcolo, sembrano allineati; gli elementi sono comunque calcolati con tutte le loro cifre.";
    n.Summary = "Lati arrotondati allineati";
    return n;
}

// The first reported set whose route found aligned-looking sides gives the note. Even when both
// sets have the flag, only one note is returned.
std::optional<ResultNote> NoteForOutcome(const TriangleProblem& Problem) {
    for (const ResultSet Set : ReportedSets(Problem.LastOutcome()))
        if (Problem.Route(Set).SidesLookAligned)
            return NoteOf(NoteCode::SidesLookAligned);
    return std::nullopt;
}

} // namespace talmeo
