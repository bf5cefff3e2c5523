// TextToDouble on arbitrary bytes: never crashes, never yields a non-finite value, and what it accepts
// reads back the same from its own number text.
#include "FuzzCheck.h"
#include <talmeo/trig/NumberText.h>
#include <talmeo/trig/TrigCls.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string_view text(reinterpret_cast<const char*>(Data), Size);
    const talmeo::TrigCls trig;
    double value = 12345;
    if (trig.TextToDouble(text, value)) {
        FUZZ_EXPECT(std::isfinite(value));
        double again = 0;
        FUZZ_EXPECT(talmeo::ReadNumberText(talmeo::NumberText(value), again));
        FUZZ_EXPECT(talmeo::NumberText(again) == talmeo::NumberText(value));
    } else {
        FUZZ_EXPECT(value == 12345);
    }
    return 0;
}
