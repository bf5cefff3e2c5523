// The worked solution of `talmeo-cli solve --explain`.
#include <talmeo/cli/Explain.h>

#include <talmeo/solver/TriangCalcCls.h>
#include <talmeo/solver/WorkedSolution.h>
#include <talmeo/trig/TrigCls.h>

#include <string>
#include <string_view>
#include <utility>

namespace talmeo::cli {

namespace {

std::string NameOf(ElementId Id) {
    return std::string(ElementCaption(Id));
}

// The library's texts end their lines with CR LF; a terminal wants LF.
std::string TerminalLines(const std::string& Text) {
    std::string out;
    out.reserve(Text.size());
    for (std::size_t i = 0; i < Text.size(); ++i)
        if (!(Text[i] == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n'))
            out += Text[i];
    return out;
}

// Which element each symbol of the text stands for: Lat1..Lat3 for sides s1..s3, Ang1..Ang3 opposite them.
std::string Legend(ElementId S1, ElementId S2, ElementId S3, std::string_view AngleNote) {
    std::string line = "Simboli: ";
    const ElementId sides[] = {S1, S2, S3};
    for (int k = 0; k < 3; ++k)
        line += std::string("Lat") + char('1' + k) + " = " + NameOf(sides[k]) + ", ";
    for (int k = 0; k < 3; ++k)
        line += std::string("Ang") + char('1' + k) + " = " + NameOf(OppositeAngle(sides[k])) +
                (k < 2 ? ", " : "");
    line += AngleNote;
    return line + "\n";
}

constexpr std::string_view InRadians = " (angoli in radianti)";
const std::string NotAvailable = "Soluzione commentata non disponibile per questi elementi dati.\n";
const std::string NoTriangle = "Soluzione commentata non disponibile: i dati non formano un triangolo.\n";

// The library's worked solution, for the cases beyond the three with a worked text of their own.
std::string WorkedSolutionOrNone(const std::array<TrigItemCls, 3>& Given, AngleUnit Unit) {
    const std::string Text = WorkedSolution(Given, Unit);
    return Text.empty() ? NotAvailable : TerminalLines(Text);
}

} // namespace

std::string ExplainGiven(const std::array<TrigItemCls, 3>& Given, AngleUnit Unit) {
    std::array<TrigItemCls, 3> sides{};
    std::array<TrigItemCls, 3> angles{};
    std::size_t nSides = 0;
    std::size_t nAngles = 0;
    for (const TrigItemCls& item : Given) {
        if (IsSide(item.Id))
            sides[nSides++] = item;
        else if (IsAngle(item.Id))
            angles[nAngles++] = item;
        else
            return WorkedSolutionOrNone(Given, Unit); // area, perimeter or an empty slot
    }
    // At most three sides, in the order of their ids (a plain insertion: std::sort on this tiny range
    // draws a false array-bounds warning from GCC 12 at -O2).
    for (std::size_t i = 1; i < nSides; ++i)
        for (std::size_t j = i; j > 0 && sides[j].Id < sides[j - 1].Id; --j)
            std::swap(sides[j], sides[j - 1]);

    TriangCalcCls solver;
    std::string text;
    if (nSides == 3) {
        if (!solver.StudyTreLatiText(Unit, sides[0].Misura, sides[1].Misura, sides[2].Misura, text))
            return NoTriangle;
        return Legend(ElementId::a, ElementId::b, ElementId::c, "") + TerminalLines(text);
    }
    if (nSides == 2) {
        // Two sides with the angle between them: the angle opposite the third side.
        const auto third = static_cast<ElementId>(6 - ElementCode(sides[0].Id) - ElementCode(sides[1].Id));
        if (angles[0].Id != OppositeAngle(third))
            return WorkedSolutionOrNone(Given, Unit); // the angle is opposite one of the sides
        if (!solver.StudyTalmeo2Lat1AngComp(Unit, sides[0].Misura, sides[1].Misura, angles[0].Misura, nullptr,
                                            nullptr, nullptr, nullptr, &text))
            return NoTriangle;
        return Legend(sides[0].Id, sides[1].Id, third, InRadians) + TerminalLines(text);
    }
    if (nSides == 1) {
        // A side with two angles: the law of sines wants the angle opposite the side and one more. When
        // both given angles lie at the ends of the side, the opposite one is what remains of the half turn.
        const TrigItemCls& side = sides[0];
        const ElementId opposite = OppositeAngle(side.Id);
        std::string prefix;
        double ang1 = 0;
        TrigItemCls other;
        if (angles[0].Id == opposite || angles[1].Id == opposite) {
            ang1 = angles[0].Id == opposite ? angles[0].Misura : angles[1].Misura;
            other = angles[0].Id == opposite ? angles[1] : angles[0];
        } else {
            // In the solver's own order (the dispatcher's pi - (Y + Z)), so that the text reaches its digits.
            ang1 = TalmeoPi - (angles[0].Misura + angles[1].Misura);
            other = angles[0];
            prefix = NameOf(opposite) + " = PIGRECO - (" + NameOf(angles[0].Id) + " + " +
                     NameOf(angles[1].Id) + ")\n";
        }
        if (!solver.StudySeniPerLato(ang1, other.Misura, side.Misura, nullptr, nullptr, nullptr, nullptr,
                                     &text))
            return NoTriangle;
        const ElementId lat2 = OppositeSide(other.Id);
        const auto lat3 = static_cast<ElementId>(6 - ElementCode(side.Id) - ElementCode(lat2));
        return Legend(side.Id, lat2, lat3, InRadians) + prefix + TerminalLines(text);
    }
    return NotAvailable;
}

std::string ExplainSolution(const TriangCalcCls& Solver, AngleUnit Unit) {
    std::array<TrigItemCls, 3> given;
    for (std::int16_t slot = 1; slot <= 3; ++slot)
        given[static_cast<std::size_t>(slot - 1)] = Solver.GetCodaItem(slot);
    return ExplainGiven(given, Unit);
}

} // namespace talmeo::cli
