// TextToAngle (and the latitude and longitude readers) in every unit on arbitrary bytes: never crashes,
// and an accepted angle is finite and below a half turn.
#include "FuzzCheck.h"
#include <talmeo/trig/TrigCls.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string_view text(reinterpret_cast<const char*>(Data), Size);
    const talmeo::TrigCls trig;
    for (std::int16_t code = -1; code <= 4; ++code) {
        const auto unit = static_cast<talmeo::AngleUnit>(code); // codes outside 0..3 included
        double value = 0, radians = 0;
        if (trig.TextToAngle(text, unit, value, radians)) {
            FUZZ_EXPECT(talmeo::IsAngleUnit(unit));
            FUZZ_EXPECT(std::isfinite(value) && std::isfinite(radians));
            FUZZ_EXPECT(radians < talmeo::TalmeoPi);
        }
        trig.TextToLatitu(text, unit, value, radians);
        trig.TextToLongitu(text, unit, value, radians);
    }
    return 0;
}
