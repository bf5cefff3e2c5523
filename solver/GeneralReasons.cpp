// The general solver's table of dependent triples and its reasons for no triangle.
//
// A dependent triple is three elements tied by one relation whatever the triangle (a = 2 R sin Alfa): their
// Jacobian with respect to the shape and the scale is singular everywhere, so they fix at most a family of
// triangles. The table below lists every such triple of the 22 elements; DependentTriplesTest checks it
// against the Jacobian at random shapes. The bounds are the simple inequalities between two elements that
// every triangle meets (r <= R / 2, ha <= b, ...): a broken one is the reason, with its limit.
#include "GeneralShape.h"

#include <talmeo/solver/GeneralSolve.h>
#include <talmeo/trig/NumberText.h>
#include <talmeo/trig/TrigCls.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace talmeo {
namespace general {
namespace {

using G = GeneralElement;
// Angles are held with TalmeoPi as the straight angle. Multiplying by this ratio turns them into
// radians with TruePi as the straight angle before sin or tan is taken.
constexpr long double ToTrue = TruePi / static_cast<long double>(TalmeoPi);

// For each family, k = 0, 1, 2 picks the a, b or c member: Side(1) is b, Angle(2) is Gamma,
// Height(0) is ha, ExRadius(2) is rc. Medians (12+k) and bisectors (15+k) are cast inline below.
G Side(int k) {
    return static_cast<G>(1 + k);
}
G Angle(int k) {
    return static_cast<G>(4 + k);
}
G Height(int k) {
    return static_cast<G>(9 + k);
}
G ExRadius(int k) {
    return static_cast<G>(20 + k);
}

std::string Caption(G Id) {
    return std::string(NamesOf(Id).Caption);
}

// One dependent triple: Target = Predict(value of P, value of Q) (angles in true radians).
struct Dependent {
    // Target is the element predicted from the given P and Q; the triple matches in any order.
    G Target, P, Q;
    std::string Relation;
    // Angle arguments arrive already converted by ToTrue.
    std::function<long double(long double, long double)> Predict;
};

const std::vector<Dependent>& DependentTable() {
    // Built once on first use. Each k adds 7 relations: the law of sines, two heights, two
    // height–radius relations, the area and the exradius. With the final area relation that makes
    // 22 entries.
    static const std::vector<Dependent> Table = [] {
        std::vector<Dependent> t;
        for (int k = 0; k < 3; ++k) {
            const std::string s = Caption(Side(k)), A = Caption(Angle(k));
            // The law of sines: a = 2 R sin Alfa.
            t.push_back(
                {Side(k), G::R, Angle(k), s + " = 2·R·sin(" + A + ")",
                 [](long double Radius, long double Angle0) { return 2 * Radius * std::sin(Angle0); }});
            // A height is a side times the sine of the angle between it and the base: ha = b sin Gamma.
            for (int j : {(k + 1) % 3, (k + 2) % 3}) {
                // The indices 0 + 1 + 2 sum to 3, so Between is the third index. For k = 0 and j =
                // 1 it is 2, giving ha = b·sin Gamma.
                const int Between = 3 - k - j;
                t.push_back(
                    {Height(k), Side(j), Angle(Between),
                     Caption(Height(k)) + " = " + Caption(Side(j)) + "·sin(" + Caption(Angle(Between)) + ")",
                     [](long double b, long double C) { return b * std::sin(C); }});
            }
            // 1/r = 1/ha + 1/hb + 1/hc and 1/ra = 1/hb + 1/hc - 1/ha: 2/ha = 1/r - 1/ra = 1/rb + 1/rc.
            t.push_back({Height(k), G::r, ExRadius(k),
                         "2/" + Caption(Height(k)) + " = 1/r - 1/" + Caption(ExRadius(k)),
                         [](long double r, long double ra) { return 2 / (1 / r - 1 / ra); }});
            // For k = 0 this reads 2/ha = 1/rb + 1/rc.
            t.push_back({Height(k), ExRadius((k + 1) % 3), ExRadius((k + 2) % 3),
                         "2/" + Caption(Height(k)) + " = 1/" + Caption(ExRadius((k + 1) % 3)) + " + 1/" +
                             Caption(ExRadius((k + 2) % 3)),
                         [](long double rb, long double rc) { return 2 / (1 / rb + 1 / rc); }});
            // Area = a ha / 2.
            t.push_back({G::Area, Side(k), Height(k), "Superficie = " + s + "·" + Caption(Height(k)) + "/2",
                         [](long double a, long double h) { return a * h / 2; }});
            // An exradius: ra = s tan(Alfa / 2), s half the perimeter.
            t.push_back(
                {ExRadius(k), G::Perimeter, Angle(k),
                 Caption(ExRadius(k)) + " = (Perimetro/2)·tan(" + A + "/2)",
                 [](long double Perim, long double Angle0) { return Perim / 2 * std::tan(Angle0 / 2); }});
        }
        // This triple also needs the r-versus-perimeter check in SolveDependent.
        t.push_back({G::Area, G::r, G::Perimeter, "Superficie = r·Perimetro/2",
                     [](long double r, long double p) { return r * p / 2; }});
        return t;
    }();
    return Table;
}

// Matching ignores order; the first entry that contains all three ids wins. Repeated ids never
// match. The returned pointer refers to the function-static table.
const Dependent* FindDependent(G e1, G e2, G e3) {
    for (const Dependent& d : DependentTable()) {
        const auto Has = [&](G Id) { return d.Target == Id || d.P == Id || d.Q == Id; };
        if (Has(e1) && Has(e2) && Has(e3) && e1 != e2 && e2 != e3 && e1 != e3)
            return &d;
    }
    return nullptr;
}

// The fields not set here keep their default values; the callers fill in the limit fields where
// one exists.
NoTriangleReason Make(ReasonCode Code, std::string Text) {
    NoTriangleReason r;
    r.Code = Code;
    r.Text = std::move(Text);
    return r;
}

// A simple bound between two elements: X (Bound) Factor * Y^(deg X / deg Y).
struct Bound {
    // X is compared with Factor·Y^(deg X / deg Y), the degrees coming from the names table. For
    // Area against r that is Factor·r².
    G X, Y;
    LimitBound How;
    long double Factor;
    // Phrase follows the words from BoundWords directly, so the "del" forms take a phrase without
    // its article.
    std::string_view Phrase; // "la metà del raggio circoscritto"
};

std::string_view BoundWords(LimitBound How) {
    switch (How) {
    case LimitBound::AtLeast:
        return "almeno";
    case LimitBound::Above:
        return "maggiore del";
    case LimitBound::AtMost:
        return "al massimo";
    case LimitBound::Below:
        return "minore del";
    }
    return "";
}

std::string_view BoundSign(LimitBound How) {
    // Indexed by the enumerator's value, so this array must follow the same order as the switch in
    // BoundWords: AtLeast, Above, AtMost, Below.
    static constexpr std::array<std::string_view, 4> Signs = {" ≥ ", " > ", " ≤ ", " < "};
    return Signs[static_cast<std::size_t>(How)];
}

const std::vector<Bound>& Bounds() {
    // Built once, 63 entries in all. BrokenBound reports the first broken entry, so the order
    // decides which reason is shown.
    static const std::vector<Bound> Table = [] {
        const long double Root3 = std::sqrt(3.0L);
        std::vector<Bound> t;
        using L = LimitBound;
        t.push_back({G::r, G::R, L::AtMost, 0.5L, "la metà del raggio circoscritto"});
        for (int k = 0; k < 3; ++k) {
            t.push_back({Side(k), G::R, L::AtMost, 2, "il doppio del raggio circoscritto"});
            t.push_back({Height(k), G::R, L::Below, 2, "doppio del raggio circoscritto"});
            // 12+k are the medians and 15+k the bisectors of the same vertex as Side(k).
            t.push_back({static_cast<G>(12 + k), G::R, L::Below, 2, "doppio del raggio circoscritto"});
            t.push_back({static_cast<G>(15 + k), G::R, L::Below, 2, "doppio del raggio circoscritto"});
            t.push_back({ExRadius(k), G::R, L::Below, 4, "quadruplo del raggio circoscritto"});
            t.push_back({Side(k), G::r, L::Above, 2, "doppio del raggio inscritto"});
            t.push_back({Height(k), G::r, L::Above, 2, "doppio del raggio inscritto"});
            t.push_back({static_cast<G>(12 + k), G::r, L::Above, 2, "doppio del raggio inscritto"});
            t.push_back({static_cast<G>(15 + k), G::r, L::Above, 2, "doppio del raggio inscritto"});
            t.push_back({ExRadius(k), G::r, L::Above, 1, "raggio inscritto"});
            // A height is at most either of the other two sides; for ha these are b and c.
            for (int j : {(k + 1) % 3, (k + 2) % 3})
                t.push_back({Height(k), Side(j), L::AtMost, 1,
                             NamesOf(Side(j)).Description}); // ha <= b: a side from the same vertex
            t.push_back({Height(k), static_cast<G>(15 + k), L::AtMost, 1,
                         NamesOf(static_cast<G>(15 + k)).Description});
            t.push_back({Height(k), static_cast<G>(12 + k), L::AtMost, 1,
                         NamesOf(static_cast<G>(12 + k)).Description});
            t.push_back({static_cast<G>(15 + k), static_cast<G>(12 + k), L::AtMost, 1,
                         NamesOf(static_cast<G>(12 + k)).Description});
            // Side, height, median and bisector each stay below half the perimeter.
            for (G X : {Side(k), Height(k), static_cast<G>(12 + k), static_cast<G>(15 + k)})
                t.push_back({X, G::Perimeter, L::Below, 0.5L, "semiperimetro"});
        }
        // The equilateral triangle meets each of these last five bounds with equality.
        t.push_back({G::Perimeter, G::r, L::AtLeast, 6 * Root3, "6·√3 volte il raggio inscritto"});
        t.push_back({G::Perimeter, G::R, L::AtMost, 3 * Root3, "3·√3 volte il raggio circoscritto"});
        t.push_back({G::Area, G::r, L::AtLeast, 3 * Root3, "3·√3 volte il quadrato del raggio inscritto"});
        t.push_back(
            {G::Area, G::R, L::AtMost, 3 * Root3 / 4, "3·√3/4 volte il quadrato del raggio circoscritto"});
        t.push_back({G::Area, G::Perimeter, L::AtMost, 1 / (12 * Root3),
                     "il quadrato del perimetro diviso per 12·√3"});
        return t;
    }();
    return Table;
}

std::string Value(G Id, double v, AngleUnit Unit) {
    return GeneralValueText(Id, v, Unit);
}

std::string Capitalised(std::string_view Text) {
    // Only an ASCII lower-case first letter is raised to upper case.
    std::string s(Text);
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z')
        s[0] = static_cast<char>(s[0] - 'a' + 'A');
    return s;
}

// "Il raggio inscritto deve essere al massimo la metà del raggio circoscritto (R = 5, quindi r ≤ 2,5)"
std::optional<NoTriangleReason> BrokenBound(const std::array<GeneralGiven, 3>& Given) {
    // A bound applies only when both its X and Y are among the givens. The slack is relative,
    // 1e-12 of the limit, so values that sit exactly at a limit still pass. For example, with r =
    // 3 and R = 5: the ratio is 1/1, the limit is 0.5·5 = 2.5, and 3 is more than 2.5 plus the
    // slack, so the bound is broken.
    for (const Bound& b : Bounds()) {
        const GeneralGiven *x = nullptr, *y = nullptr;
        for (const GeneralGiven& g : Given) {
            if (g.Id == b.X)
                x = &g;
            if (g.Id == b.Y)
                y = &g;
        }
        if (!x || !y)
            continue;
        const long double Ratio =
            static_cast<long double>(NamesOf(b.X).Degree) / static_cast<long double>(NamesOf(b.Y).Degree);
        // For Area against R the ratio is 2/1, so the limit is 3√3/4·R².
        const long double Limit = b.Factor * std::pow(static_cast<long double>(y->Value), Ratio);
        const long double v = x->Value, Slack = 1e-12L * Limit;
        bool Broken = false;
        switch (b.How) {
        case LimitBound::AtLeast:
        case LimitBound::Above:
            Broken = v < Limit - Slack;
            break;
        case LimitBound::AtMost:
        case LimitBound::Below:
            Broken = v > Limit + Slack;
            break;
        }
        if (!Broken)
            continue;
        // "Il raggio inscritto deve essere ...": the inradius without its symbol, the others with theirs.
        std::string Subject(NamesOf(b.X).Description);
        // The description of r ends with its own symbol, so it is replaced here.
        if (b.X == G::r)
            Subject = "il raggio inscritto";
        const std::string Text = Capitalised(Subject) + " deve essere " + std::string(BoundWords(b.How)) +
                                 " " + std::string(b.Phrase);
        // "minore del" + "doppio ..." reads "minore del doppio ..."; "al massimo" + "la metà ..." as is.
        NoTriangleReason r = Make(ReasonCode::ElementLimit,
                                  Text + " (" + Caption(b.Y) + " = " + Value(b.Y, y->Value, AngleUnit::Rad) +
                                      ", quindi " + Caption(b.X) + std::string(BoundSign(b.How)) +
                                      NumberText(static_cast<double>(Limit)) + ")");
        r.HasLimit = true;
        r.Limit = static_cast<double>(Limit);
        r.LimitId = GeneralCode(b.X);
        r.Bound = b.How;
        return r;
    }
    return std::nullopt;
}

// Three heights or three medians: the inequality they break.
std::optional<NoTriangleReason> BrokenTriangleOfThree(const std::array<GeneralGiven, 3>& Given) {
    // Only three heights, or three medians, are tested. Heights enter as reciprocals because 1/h
    // is proportional to its side (h = 2K/side).
    int Heights = 0, Medians = 0;
    for (const GeneralGiven& g : Given) {
        Heights += g.Id == G::ha || g.Id == G::hb || g.Id == G::hc;
        Medians += g.Id == G::ma || g.Id == G::mb || g.Id == G::mc;
    }
    if (Heights != 3 && Medians != 3)
        return std::nullopt;
    const bool H = Heights == 3;
    const G First = H ? G::ha : G::ma;
    std::array<double, 3> v{};
    for (const GeneralGiven& g : Given)
        v[static_cast<std::size_t>(GeneralCode(g.Id) - GeneralCode(First))] = H ? 1 / g.Value : g.Value;
    for (std::size_t k = 0; k < 3; ++k) {
        const std::size_t i = (k + 1) % 3, j = (k + 2) % 3;
        // Equality counts as broken: only a strict inequality passes.
        if (v[k] < v[i] + v[j])
            continue;
        const G Xk = static_cast<G>(GeneralCode(First) + static_cast<int>(k));
        const G Xi = static_cast<G>(GeneralCode(First) + static_cast<int>(i));
        const G Xj = static_cast<G>(GeneralCode(First) + static_cast<int>(j));
        const auto Of = [&](std::size_t n) { return H ? 1 / v[n] : v[n]; };
        std::string Text;
        NoTriangleReason r;
        if (H) {
            // For example, hb = hc = 2 gives v = 0.5 each, so the limit is 1 and ha must be
            // greater than 1.
            const double Limit = 1 / (v[i] + v[j]);
            Text = "I reciproci delle tre altezze devono soddisfare la disuguaglianza triangolare: 1/" +
                   Caption(Xk) + " < 1/" + Caption(Xi) + " + 1/" + Caption(Xj) + " (" + Caption(Xi) + " = " +
                   NumberText(Of(i)) + ", " + Caption(Xj) + " = " + NumberText(Of(j)) + ", quindi " +
                   Caption(Xk) + " > " + NumberText(Limit) + ")";
            r = Make(ReasonCode::TriangleInequality, Text);
            r.Limit = Limit;
            r.Bound = LimitBound::Above;
        } else {
            // For example, mb = 3 and mc = 4 give a limit of 7, so ma must be less than 7.
            const double Limit = v[i] + v[j];
            Text = "Le tre mediane devono soddisfare la disuguaglianza triangolare: " + Caption(Xk) + " < " +
                   Caption(Xi) + " + " + Caption(Xj) + " (" + Caption(Xi) + " = " + NumberText(Of(i)) + ", " +
                   Caption(Xj) + " = " + NumberText(Of(j)) + ", quindi " + Caption(Xk) + " < " +
                   NumberText(Limit) + ")";
            r = Make(ReasonCode::TriangleInequality, Text);
            r.Limit = Limit;
            r.Bound = LimitBound::Below;
        }
        r.HasLimit = true;
        r.LimitId = GeneralCode(Xk);
        // The offending element is reported both as the limited element and as the long side.
        r.LongSideId = GeneralCode(Xk);
        return r;
    }
    return std::nullopt;
}

} // namespace

// Tests run in this order: a finite angle of at least a straight angle, then a non-finite value.
// Anything else gets the "greater than zero" message; positivity itself is not tested here.
NoTriangleReason GivenNotValid(const GeneralGiven& g, AngleUnit Unit) {
    if (IsGeneralAngle(g.Id) && g.Value >= TalmeoPi && std::isfinite(g.Value))
        return Make(ReasonCode::AnglesTooLarge,
                    "L'angolo " + Caption(g.Id) + " (" + Value(g.Id, g.Value, Unit) +
                        ") raggiunge o supera un angolo piatto (" + Value(g.Id, TalmeoPi, Unit) + ").");
    if (!std::isfinite(g.Value))
        return Make(ReasonCode::OutOfRange,
                    "I valori dati escono dall'intervallo dei numeri che il calcolo può "
                    "rappresentare.");
    return Make(ReasonCode::Other, Capitalised(NamesOf(g.Id).Description) + " deve essere maggiore di zero.");
}

NoTriangleReason AnglesOnlyReason() {
    return Make(ReasonCode::AnglesOnly,
                "I tre angoli fissano solo la forma del triangolo, non la sua grandezza: "
                "serve anche un lato, la superficie o il perimetro.");
}

NoTriangleReason AnglePairTooLarge(const GeneralGiven& p, const GeneralGiven& q, AngleUnit Unit) {
    // The sum is shown in the unit of the first angle.
    return Make(ReasonCode::AnglesTooLarge, "Gli angoli " + Caption(p.Id) + " e " + Caption(q.Id) +
                                                " insieme misurano " + Value(p.Id, p.Value + q.Value, Unit) +
                                                ": raggiungono o superano un angolo piatto (" +
                                                Value(p.Id, TalmeoPi, Unit) +
                                                ") e al terzo angolo non resta "
                                                "ampiezza.");
}

// Returns nullopt when the three are not a dependent triple, leaving the case to other solving. A
// matched triple ends in one of three results: no triangle (the relation fails, or r is too large
// for the perimeter), the single equilateral triangle, or Undetermined.
std::optional<GeneralSolution> SolveDependent(const std::array<GeneralGiven, 3>& Given, AngleUnit Unit) {
    const Dependent* d = FindDependent(Given[0].Id, Given[1].Id, Given[2].Id);
    if (!d)
        return std::nullopt;
    GeneralSolution Out;
    Out.Given = Given;
    Out.Relation = d->Relation;
    double t = 0, p = 0, q = 0;
    for (const GeneralGiven& g : Given) {
        if (g.Id == d->Target)
            t = g.Value;
        if (g.Id == d->P)
            p = g.Value;
        if (g.Id == d->Q)
            q = g.Value;
    }
    // Only angles are rescaled; lengths and the area pass through unchanged.
    const auto True = [](G Id, double v) {
        return IsGeneralAngle(Id) ? static_cast<long double>(v) * ToTrue : static_cast<long double>(v);
    };
    const long double Expected = d->Predict(True(d->P, p), True(d->Q, q));
    const std::string Values =
        Caption(d->P) + " = " + Value(d->P, p, Unit) + " e " + Caption(d->Q) + " = " + Value(d->Q, q, Unit);
    // The negated test also catches NaN from Predict.
    if (!(Expected > 0 && std::isfinite(static_cast<double>(Expected)))) {
        Out.Status = GeneralStatus::NoTriangle;
        Out.Reason = Make(ReasonCode::RelationBroken, "I dati non rispettano la relazione " + d->Relation +
                                                          ": con " + Values + " nessun valore positivo di " +
                                                          Caption(d->Target) + " la soddisfa.");
        return Out;
    }
    // The match uses a relative tolerance. For example, R = 5 and Alfa = π/6 predict a = 5: a
    // given a = 5 is Undetermined, while a = 6 breaks the relation.
    if (!(std::fabs(Expected - t) <= 1e-12L * std::fabs(Expected))) {
        Out.Status = GeneralStatus::NoTriangle;
        Out.Reason = Make(ReasonCode::RelationBroken,
                          "I dati non rispettano la relazione " + d->Relation + ": con " + Values +
                              " deve essere " + Caption(d->Target) + " = " +
                              NumberText(static_cast<double>(Expected)) + ", non " + NumberText(t) + ".");
        return Out;
    }
    // Superficie = r·Perimetro/2 holds for every triangle, but r is at most Perimetro / (6 √3)
    // (the equilateral triangle, the only one at the limit).
    if (d->Target == G::Area && d->P == G::r) {
        // q is the perimeter here. For example, q = 18 gives a limit of 18/(6√3) ≈ 1.732: r = 2
        // means no triangle, and r ≈ 1.732 gives the equilateral triangle with side 6.
        const long double Limit = static_cast<long double>(q) / (6 * std::sqrt(3.0L));
        if (p > Limit * (1 + 1e-12L)) {
            Out.Status = GeneralStatus::NoTriangle;
            NoTriangleReason r =
                Make(ReasonCode::ElementLimit,
                     "Il raggio inscritto deve essere al massimo il perimetro diviso per 6·√3 "
                     "(Perimetro = " +
                         NumberText(q) + ", quindi r ≤ " + NumberText(static_cast<double>(Limit)) + ")");
            r.HasLimit = true;
            r.Limit = static_cast<double>(Limit);
            r.LimitId = GeneralCode(G::r);
            r.Bound = LimitBound::AtMost;
            Out.Reason = r;
            return Out;
        }
        if (p >= Limit * (1 - 1e-12L)) {
            GeneralTriangle Equilateral;
            const double Side = q / 3;
            GeneralElementsOfSides(Side, Side, Side, Equilateral);
            Out.Status = GeneralStatus::Triangles;
            Out.Method = GeneralMethod::None;
            Out.Triangles.push_back(Equilateral);
            return Out;
        }
    }
    // Consistent data for a dependent triple fixes only two independent values, so a whole family
    // of triangles fits.
    Out.Status = GeneralStatus::Undetermined;
    Out.Reason = Make(ReasonCode::DependentData,
                      "I dati non individuano un solo triangolo: " + Caption(d->Target) + ", " +
                          Caption(d->P) + " e " + Caption(d->Q) + " sono legati dalla relazione " +
                          d->Relation + ", che i valori dati rispettano (" + Values + " danno " +
                          Caption(d->Target) + " = " + NumberText(static_cast<double>(Expected)) +
                          "): sono solo due dati indipendenti, e infiniti triangoli li hanno.");
    return Out;
}

NoTriangleReason ReasonForNoGeneralTriangle(const std::array<GeneralGiven, 3>& Given, AngleUnit Unit) {
    // The inequality on three heights or medians comes first, then the two-element bounds, then
    // the generic message.
    if (auto r = BrokenTriangleOfThree(Given))
        return *r;
    if (auto r = BrokenBound(Given))
        return *r;
    std::string Text = "Nessun triangolo ha insieme ";
    for (std::size_t i = 0; i < 3; ++i) {
        Text += Caption(Given[i].Id) + " = " + Value(Given[i].Id, Given[i].Value, Unit);
        // Joins the givens as "X = …, Y = … e Z = …".
        Text += i == 0 ? ", " : (i == 1 ? " e " : "");
    }
    Text += ": la ricerca certificata sull'intera famiglia delle forme non ha trovato soluzioni.";
    return Make(ReasonCode::NoFittingShape, Text);
}

} // namespace general

// The returned view points into the function-static table, so it stays valid after this call
// returns.
std::optional<std::string_view> DependentRelation(GeneralElement e1, GeneralElement e2, GeneralElement e3) {
    if (const auto* d = general::FindDependent(e1, e2, e3))
        return std::string_view(d->Relation);
    return std::nullopt;
}

} // namespace talmeo
