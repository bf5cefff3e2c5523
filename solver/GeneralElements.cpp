// The 22 elements: names, how each scales, and each one's shape function.
#include "GeneralShape.h"

#include <talmeo/solver/GeneralSolve.h>
#include <talmeo/trig/Check.h>
#include <talmeo/trig/NumberText.h>
#include <talmeo/trig/TrigCls.h>

#include <array>
#include <cmath>

namespace talmeo {

namespace {
using G = GeneralElement;
// Each row holds the Id, two command-line spellings (the second may be empty), a caption, the
// Italian description used in messages, and a trailing number. That number is 0 for the angles, 1
// for the lengths and 2 for the area: the power with which the element scales when the triangle is
// enlarged. NamesOf reads the row at GeneralIndex(Id), so the rows must stay in the order of that
// index.
constexpr std::array<GeneralElementName, GeneralElementCount> Names = {{
    {G::a, "a", "", "a", "il lato a", 1},
    {G::b, "b", "", "b", "il lato b", 1},
    {G::c, "c", "", "c", "il lato c", 1},
    {G::Alfa, "alfa", "", "Alfa", "l'angolo Alfa", 0},
    {G::Beta, "beta", "", "Beta", "l'angolo Beta", 0},
    {G::Gamma, "gamma", "", "Gamma", "l'angolo Gamma", 0},
    {G::Area, "area", "superficie", "Superficie", "la superficie", 2},
    {G::Perimeter, "perimeter", "perimetro", "Perimetro", "il perimetro", 1},
    {G::ha, "ha", "", "ha", "l'altezza ha", 1},
    {G::hb, "hb", "", "hb", "l'altezza hb", 1},
    {G::hc, "hc", "", "hc", "l'altezza hc", 1},
    {G::ma, "ma", "", "ma", "la mediana ma", 1},
    {G::mb, "mb", "", "mb", "la mediana mb", 1},
    {G::mc, "mc", "", "mc", "la mediana mc", 1},
    {G::ta, "ta", "", "ta", "la bisettrice ta", 1},
    {G::tb, "tb", "", "tb", "la bisettrice tb", 1},
    {G::tc, "tc", "", "tc", "la bisettrice tc", 1},
    {G::r, "r", "inradius", "r", "il raggio inscritto r", 1},
    {G::R, "R", "circumradius", "R", "il raggio circoscritto R", 1},
    {G::ra, "ra", "", "ra", "il raggio exinscritto ra", 1},
    {G::rb, "rb", "", "rb", "il raggio exinscritto rb", 1},
    {G::rc, "rc", "", "rc", "il raggio exinscritto rc", 1},
}};

// Only Name is folded, and only ASCII A–Z, so Lower must already be lower case or it never
// matches. For example, ("PERIMETRO", "perimetro") is true, while ("perimetro", "Perimetro") is
// false.
bool EqualFolded(std::string_view Name, std::string_view Lower) {
    if (Name.size() != Lower.size())
        return false;
    for (std::size_t i = 0; i < Name.size(); ++i) {
        const char Ch = Name[i] >= 'A' && Name[i] <= 'Z' ? static_cast<char>(Name[i] - 'A' + 'a') : Name[i];
        if (Ch != Lower[i])
            return false;
    }
    return true;
}
} // namespace

const std::array<GeneralElementName, GeneralElementCount>& GeneralElementNames() {
    return Names;
}

const GeneralElementName& NamesOf(GeneralElement Id) {
    // Rejects any code outside 1..22 before it is used to index the 22-row table.
    TALMEO_CHECK(GeneralCode(Id) >= 1 && GeneralCode(Id) <= 22, "general element outside 1..22");
    return Names[GeneralIndex(Id)];
}

// Lookup runs in three stages: exact "r" and "R", then the eight's own parser, then a case-folded
// search of the table. For r and R, only their aliases are folded ("Inradius" gives r,
// "CIRCUMRADIUS" gives R), because folding "R" itself would turn it into the inradius.
std::optional<GeneralElement> GeneralElementFromCliName(std::string_view Name) {
    // r and R differ only by case: these two are taken as written.
    if (Name == "r")
        return G::r;
    if (Name == "R")
        return G::R;
    // The eight's own spellings win over the table; the ElementId found is carried over by its
    // code.
    if (const auto Eight = ElementIdFromCliName(Name))
        return AsGeneralElement(*Eight);
    for (const GeneralElementName& Entry : Names) {
        if (Entry.Id == G::r || Entry.Id == G::R) {
            if (EqualFolded(Name, Entry.CliAlias))
                return Entry.Id;
            continue;
        }
        if (EqualFolded(Name, Entry.CliName) ||
            (!Entry.CliAlias.empty() && EqualFolded(Name, Entry.CliAlias)))
            return Entry.Id;
    }
    return std::nullopt;
}

ElementId AsElementId(GeneralElement Id) {
    TALMEO_CHECK(IsOneOfTheEight(Id) && GeneralCode(Id) >= 1, "not one of the eight elements");
    return ElementOfCode(GeneralCode(Id));
}

GeneralElement AsGeneralElement(ElementId Id) {
    // The eight's code is taken unchanged as the general code, so codes 1..8 must name the same
    // elements in both enumerations.
    return static_cast<GeneralElement>(ElementCode(ElementOfCode(ElementCode(Id))));
}

std::string GeneralValueText(GeneralElement Id, double Value, AngleUnit Unit) {
    // Angles are held in radians and converted only here, into the unit they are shown in.
    if (IsGeneralAngle(Id))
        return NumberText(TrigCls().Angle1ToAngle2(AngleUnit::Rad, Unit, Value));
    return NumberText(Value);
}

namespace general {

// The result is the log of an element over a shape normalised to semiperimeter 1, written as Const
// + Σ Coef[i]·log(atom i), with the atoms read by AtomValue. Under that scale the perimeter is the
// constant log 2, and r = K / s has the same form as K. Angles have no such product form.
LogForm LogFormOf(GeneralElement Id) {
    LogForm f;
    const long double Log2 = 0.693147180559945309417232121458176568L;
    auto Heron = [&f] { // log K = (log x + log y + log z) / 2
        f.Coef[AtX] += 0.5;
        f.Coef[AtY] += 0.5;
        f.Coef[AtZ] += 0.5;
    };
    const int Code = GeneralCode(Id);
    switch (Id) {
    case G::a:
    case G::b:
    case G::c:
        // Codes 1..3 map to AtA, AtA+1 and AtA+2, so the three side atoms must be consecutive.
        f.Coef[AtA + static_cast<std::size_t>(Code - 1)] = 1;
        break;
    case G::Area:
    case G::r: // r = K / s
        Heron();
        break;
    case G::Perimeter:
        f.Const = Log2;
        break;
    case G::ha:
    case G::hb:
    case G::hc: // 2 K / a
        Heron();
        f.Const = Log2;
        // Codes 9..11 minus 9 pick the side the height stands on; for hb that is Coef[AtA+1], the
        // side b.
        f.Coef[AtA + static_cast<std::size_t>(Code - 9)] -= 1;
        break;
    case G::ma:
    case G::mb:
    case G::mc:
        // Each median atom is raised to the power 0.5, so that atom is the median's square.
        f.Coef[AtMA + static_cast<std::size_t>(Code - 12)] = 0.5;
        break;
    case G::ta:
    case G::tb:
    case G::tc: { // 2 sqrt(b c s x) / (b + c)
        // With k = 0 (ta), the two sides are b and c (offsets 1 and 2), the excess is x, and
        // AtBC+0 is the b + c denominator.
        const std::size_t k = static_cast<std::size_t>(Code - 15);
        f.Const = Log2;
        f.Coef[AtA + (k + 1) % 3] += 0.5;
        f.Coef[AtA + (k + 2) % 3] += 0.5;
        f.Coef[AtX + k] += 0.5;
        f.Coef[AtBC + k] -= 1;
        break;
    }
    case G::R: // a b c / (4 K)
        f.Coef[AtA] = f.Coef[AtB] = f.Coef[AtC] = 1;
        f.Coef[AtX] = f.Coef[AtY] = f.Coef[AtZ] = -0.5;
        // -2·log 2 is -log 4, the 4 in a b c / (4 K).
        f.Const = -2 * Log2;
        break;
    case G::ra:
    case G::rb:
    case G::rc: { // K / (s - a) = sqrt(y z / x)
        const std::size_t k = static_cast<std::size_t>(Code - 20);
        f.Coef[AtX] = f.Coef[AtY] = f.Coef[AtZ] = 0.5;
        // This is set after the three 0.5s, so the element's own excess ends at -0.5. For rb (k =
        // 1) that gives sqrt(x z / y).
        f.Coef[AtX + k] = -0.5;
        break;
    }
    default:
        // ShapeValue sends angles to AngleValue before calling here, so this case is reached only
        // by a direct call with an angle.
        TALMEO_CHECK(false, "an angle has no log form");
    }
    return f;
}

// The value is rebuilt as exp(Const)·Π atom^Coef, with exponents ±1 and ±0.5 handled directly and
// pow used only for the rest. For ha this gives exp(log 2) = 2, times sqrt(x y z), times 1/a,
// which is 2K/a.
long double ShapeValue(GeneralElement Id, const Excesses<long double>& s) {
    if (IsGeneralAngle(Id))
        return AngleValue(s, AngleNumber(Id));
    const LogForm f = LogFormOf(Id);
    long double v = std::exp(f.Const);
    for (std::size_t i = 0; i < AtomCount; ++i)
        if (f.Coef[i] != 0) {
            const long double x = AtomValue(s, i);
            const double k = f.Coef[i];
            v *= k == 1 ? x
                        : (k == -1 ? 1 / x
                                   : (k == 0.5 ? std::sqrt(x)
                                               : (k == -0.5 ? 1 / std::sqrt(x)
                                                            : std::pow(x, static_cast<long double>(k)))));
        }
    return v;
}

} // namespace general
} // namespace talmeo
