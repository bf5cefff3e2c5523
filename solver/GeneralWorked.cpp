// The worked solution of a problem with givens beyond the eight: written from what SolveGeneral computed
// (its method, its search record, its triangles), never by solving again; only the check recomputes the
// givens from each triangle's sides.
#include <talmeo/solver/GeneralSolve.h>
#include <talmeo/trig/NumberText.h>
#include <talmeo/trig/TrigCls.h>

#include <string>

namespace talmeo {

namespace {

using G = GeneralElement;

// The element as a formula in the sides and angles (s the semiperimeter).
std::string FormulaOf(G Id) {
    // Code is the element's GeneralCode, and k(First) is its offset from First, the code each case
    // treats as its family's first member. This offset picks index 0, 1 or 2 among a, b, c and the
    // angles opposite them.
    const int Code = GeneralCode(Id);
    static constexpr const char* Side[3] = {"a", "b", "c"};
    static constexpr const char* Angle[3] = {"Alfa", "Beta", "Gamma"};
    const auto k = [&](int First) { return static_cast<std::size_t>(Code - First); };
    // The index is taken modulo 3, so k + 1 and k + 2 wrap round to the two other sides. For
    // example, for mb, k is 1, so the other sides are index 2, c, and index 3 % 3 = 0, a.
    const auto S = [&](std::size_t i) { return std::string(Side[i % 3]); };
    switch (Id) {
    case G::Area:
        return "√(s·(s − a)·(s − b)·(s − c)), s = (a + b + c)/2";
    case G::Perimeter:
        return "a + b + c";
    case G::ha:
    case G::hb:
    case G::hc:
        return "2·Superficie/" + S(k(9));
    case G::ma:
    case G::mb:
    case G::mc:
        // Traced for ma, where k is 0, this gives ½·√(2·b² + 2·c² − a²): the two sides beside the
        // median are doubled and the side it bisects is subtracted.
        return "½·√(2·" + S(k(12) + 1) + "² + 2·" + S(k(12) + 2) + "² − " + S(k(12)) + "²)";
    case G::ta:
    case G::tb:
    case G::tc:
        // The bisector from angle k is built from the two sides enclosing that angle, k + 1 and k
        // + 2, and the cosine of half that same angle.
        return "2·" + S(k(15) + 1) + "·" + S(k(15) + 2) + "·cos(" + Angle[k(15)] + "/2)/(" + S(k(15) + 1) +
               " + " + S(k(15) + 2) + ")";
    case G::r:
        return "Superficie/s";
    case G::R:
        return "a·b·c/(4·Superficie)";
    case G::ra:
    case G::rb:
    case G::rc:
        return "Superficie/(s − " + S(k(20)) + ")";
    // Sides, angles and any other element without a formula here give an empty string, which
    // callers read as "nothing to write".
    default:
        return "";
    }
}

// "\tName = Value\n" (appended piece by piece: GCC 12 warns falsely on a literal added to a temporary).
void PutLine(std::string& Out, std::string_view Name, std::string_view Value) {
    Out += '\t';
    Out += Name;
    Out += " = ";
    Out += Value;
    Out += '\n';
}

// The method paragraph is built only from what the solver recorded, namely s.Method and, for a
// numerical solve, the counters in s.Search.
std::string MethodText(const GeneralSolution& s, AngleUnit Unit) {
    // Half is the straight angle TalmeoPi formatted in the display unit, quoted as what the three
    // angles add up to.
    const std::string Half = GeneralValueText(G::Alfa, TalmeoPi, Unit);
    switch (s.Method) {
    case GeneralMethod::TwoAngles:
        return "Forma chiusa: due angoli fissano la forma del triangolo e il terzo è ciò che resta di un "
               "angolo "
               "piatto (" +
               Half + "); l'elemento rimasto fissa la grandezza.";
    case GeneralMethod::ThreeHeights:
        return "Forma chiusa: a·ha = b·hb = c·hc = 2·Superficie, quindi i lati sono proporzionali a 1/ha, "
               "1/hb, "
               "1/hc. Con S0 la superficie del triangolo di lati 1/ha, 1/hb, 1/hc (formula di Erone): a = "
               "(1/ha)/(2·S0), b = (1/hb)/(2·S0), c = (1/hc)/(2·S0).";
    case GeneralMethod::ThreeMedians:
        return "Forma chiusa: il triangolo delle mediane ha lati ma, mb, mc; a = (2/3)·√(2·mb² + 2·mc² − "
               "ma²), b = "
               "(2/3)·√(2·mc² + 2·ma² − mb²), c = (2/3)·√(2·ma² + 2·mb² − mc²).";
    case GeneralMethod::TwoSidesAndR:
    case GeneralMethod::SideAngleAndR:
        return "Forma chiusa (teorema dei seni): per ogni lato dato sin(angolo opposto) = lato/(2·R); "
               "l'angolo "
               "e il suo supplementare sono entrambi possibili, e si tengono le combinazioni in cui il terzo "
               "angolo resta positivo.";
    // The sentence on undecided regions appears only when Search.Undecided is positive, and the
    // closing warning only when Search.Complete is false. The box counts are printed as the solver
    // left them.
    case GeneralMethod::Certified:
        return "Il sistema non ha una soluzione in forma chiusa ed è stato risolto numericamente. Ogni "
               "elemento è una funzione della forma del triangolo moltiplicata per la scala (alla potenza 0 "
               "per "
               "gli angoli, 1 per le lunghezze, 2 per la superficie): fissata la scala con un dato, restano "
               "due "
               "equazioni nella forma (gli eccessi s − a, s − b, s − c con s = 1), scritte come differenze "
               "di "
               "logaritmi per le lunghezze e di ampiezze per gli angoli. L'intera famiglia delle forme è "
               "stata "
               "esplorata con l'aritmetica degli intervalli (arrotondamento verso l'esterno): " +
               std::to_string(s.Search.Boxes) +
               " regioni esaminate, ciascuna scartata quando un'equazione non "
               "può annullarsi in essa; " +
               std::to_string(s.Search.Certified) +
               " regioni contengono con certezza una e una sola soluzione (test di Krawczyk)" +
               (s.Search.Undecided > 0
                    ? "; " + std::to_string(s.Search.Undecided) +
                          " regioni minime, non decise, sono state decise con il metodo di Newton "
                          "in precisione estesa"
                    : std::string()) +
               ". Ogni soluzione è stata poi rifinita con il metodo di Newton." +
               (s.Search.Complete
                    ? std::string()
                    : std::string(" Attenzione: la ricerca ha raggiunto il suo limite di regioni "
                                  "prima di esaminare tutte le forme; altri triangoli molto "
                                  "vicini a forme degeneri potrebbero esistere."));
    // With no method, the empty string makes GeneralWorkedSolution leave out the whole method
    // section.
    case GeneralMethod::None:
        break;
    }
    return "";
}

} // namespace

// A note is produced only in the case where MethodText also prints its incomplete-search warning:
// a certified search that hit its region limit.
std::optional<ResultNote> GeneralNote(const GeneralSolution& s) {
    if (s.Method == GeneralMethod::Certified && !s.Search.Complete)
        return NoteOf(NoteCode::SearchIncomplete);
    return std::nullopt;
}

Outcome GeneralOutcome(const GeneralSolution& s) {
    // These statuses mean the givens do not fix a triangle, so they take priority over how many
    // triangles were stored.
    if (s.Status == GeneralStatus::Undetermined || s.Status == GeneralStatus::AnglesOnly ||
        s.Status == GeneralStatus::NotDistinct)
        return Outcome::InsufficientData;
    // Otherwise the number of triangles decides. Zero gives None, one gives FirstSet, and two or
    // more give BothSets.
    switch (s.Triangles.size()) {
    case 0:
        return Outcome::None;
    case 1:
        return Outcome::FirstSet;
    default:
        return Outcome::BothSets;
    }
}

std::string GeneralStatusText(const GeneralSolution& s) {
    // The outcome texts only name up to two sets, so three or more triangles get their count
    // written out instead.
    if (s.Triangles.size() > 2)
        return "E' possibile costruire " + std::to_string(s.Triangles.size()) + " triangoli";
    return std::string(OutcomeStatusText(GeneralOutcome(s)));
}

// The text runs in a fixed order: the givens, their equations, an optional relation, the method,
// each triangle with its check, and finally the reason or the triangle count.
std::string GeneralWorkedSolution(const GeneralSolution& s, AngleUnit Unit) {
    std::string Out = "Sono dati:\n";
    for (const GeneralGiven& g : s.Given)
        PutLine(Out, NamesOf(g.Id).Caption, GeneralValueText(g.Id, g.Value, Unit));
    Out += "\nEquazioni (dai dati):\n";
    // Givens with an empty formula, such as sides and angles, still appear under "Sono dati" but
    // add no equation line.
    for (const GeneralGiven& g : s.Given) {
        const std::string f = FormulaOf(g.Id);
        if (!f.empty())
            PutLine(Out, NamesOf(g.Id).Caption, f + " = " + GeneralValueText(g.Id, g.Value, Unit));
    }
    if (!s.Relation.empty())
        Out += "\nI tre dati sono legati dalla relazione " + s.Relation + ".\n";
    const std::string Method = MethodText(s, Unit);
    if (!Method.empty())
        Out += "\nMetodo:\n" + Method + "\n";
    for (std::size_t t = 0; t < s.Triangles.size(); ++t) {
        const GeneralTriangle& T = s.Triangles[t];
        // A lone triangle is titled "Soluzione"; when there are several, they are numbered from 1
        // in the order the solver stored them.
        if (s.Triangles.size() == 1) {
            Out += "\nSoluzione:\n";
        } else {
            Out += "\nTriangolo ";
            Out += std::to_string(t + 1);
            Out += ":\n";
        }
        for (G Id : {G::a, G::b, G::c, G::Alfa, G::Beta, G::Gamma})
            PutLine(Out, NamesOf(Id).Caption, GeneralValueText(Id, T[Id], Unit));
        // The check: the givens recomputed from the sides alone.
        GeneralTriangle Check;
        // The check block is written only when GeneralElementsOfSides reports success for these
        // sides. Each given is then shown recomputed beside its stated value, so any disagreement
        // is visible.
        if (GeneralElementsOfSides(T[G::a], T[G::b], T[G::c], Check)) {
            Out += "Verifica (dai lati):\n";
            for (const GeneralGiven& g : s.Given)
                PutLine(Out, NamesOf(g.Id).Caption,
                        GeneralValueText(g.Id, Check[g.Id], Unit) +
                            " (dato: " + GeneralValueText(g.Id, g.Value, Unit) + ")");
        }
    }
    // The solver's reason is printed only when there is no triangle. With two or more triangles,
    // the closing line gives their count instead.
    if (s.Triangles.empty() && s.Reason)
        Out.append("\n").append(s.Reason->Text).append("\n");
    else if (s.Triangles.size() > 1)
        Out += "\nI dati individuano " + std::to_string(s.Triangles.size()) + " triangoli.\n";
    return Out;
}

} // namespace talmeo
