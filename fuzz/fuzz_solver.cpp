// Sequences of elements handed to CalcWithThis, as a window or a script would hand them: every record is
// one byte (id and unit) and eight bytes of double, any double at all. The solver must answer an outcome
// code, never stop, and never show a NaN or an infinity in a set it accepts.
#include "FuzzCheck.h"
#include <talmeo/solver/TriangCalcCls.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {
void ExpectFiniteSet(talmeo::TriangCalcCls& Solver, bool Second) {
    for (std::int16_t id = 1; id <= 8; ++id) {
        const double v = Second ? Solver.GetItemB(talmeo::ElementOfCode(id)).Misura
                                : Solver.GetItem(talmeo::ElementOfCode(id)).Misura;
        FUZZ_EXPECT(std::isfinite(v));
    }
    FUZZ_EXPECT(std::isfinite(Second ? Solver.GetSuperfB() : Solver.GetSuperf()));
    FUZZ_EXPECT(std::isfinite(Second ? Solver.GetPerimB() : Solver.GetPerim()));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    talmeo::TriangCalcCls solver;
    constexpr std::size_t RecordSize = 1 + sizeof(double);
    for (std::size_t at = 0; at + RecordSize <= Size; at += RecordSize) {
        talmeo::TrigItemCls item;
        item.Id = static_cast<talmeo::ElementId>(Data[at] % 10 - 1); // -1 .. 8
        std::memcpy(&item.Misura, Data + at + 1, sizeof(double));
        const auto unit = static_cast<talmeo::AngleUnit>((Data[at] / 10) % 4);
        const talmeo::Outcome outcome = solver.CalcWithThis(item, unit);
        FUZZ_EXPECT(talmeo::OutcomeCode(outcome) >= -1 && talmeo::OutcomeCode(outcome) <= 3);
        if (talmeo::ShowsFirstSet(outcome))
            ExpectFiniteSet(solver, false);
        if (talmeo::ShowsSecondSet(outcome))
            ExpectFiniteSet(solver, true);
    }
    return 0;
}
