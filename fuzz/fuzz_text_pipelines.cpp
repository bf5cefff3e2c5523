// The text pipelines on arbitrary bytes (any UTF-8, broken UTF-8, characters outside code page 1252):
// they never stop the program, always return valid UTF-8, and the token reader always ends.
#include "FuzzCheck.h"
#include <talmeo/text/SempreCls.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {
bool IsValidUtf8(const std::string& Text) {
    std::size_t i = 0;
    while (i < Text.size()) {
        const auto lead = static_cast<unsigned char>(Text[i]);
        std::size_t length = lead < 0x80           ? 1
                             : (lead >> 5) == 0x6  ? 2
                             : (lead >> 4) == 0xE  ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 0;
        if (length == 0 || i + length > Text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(Text[i + k]) & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string_view text(reinterpret_cast<const char*>(Data), Size);
    talmeo::SempreCls sempre;
    FUZZ_EXPECT(IsValidUtf8(sempre.StreetNorm(text)));
    FUZZ_EXPECT(IsValidUtf8(sempre.StreetNorm(text))); // again, with the folding memory of the first call
    FUZZ_EXPECT(IsValidUtf8(sempre.LocaNorm(text)));
    FUZZ_EXPECT(IsValidUtf8(sempre.RagSocNorm(text)));
    FUZZ_EXPECT(IsValidUtf8(sempre.PutStreetNumLast(text)));
    std::string phones;
    if (sempre.IsTel(text, phones))
        FUZZ_EXPECT(!phones.empty());
    sempre.IsEmail(text);

    // The first byte picks a separator length; the rest is split with GetNextStr until it is empty.
    if (Size > 0) {
        const std::size_t breakLength = Data[0] % 4;
        const std::string_view rest = text.substr(1);
        const std::string breakText(rest.substr(0, std::min(breakLength, rest.size())));
        std::string scan(rest);
        std::size_t tokens = 0;
        while (!scan.empty()) {
            const std::size_t before = scan.size();
            sempre.GetNextStr(breakText, scan);
            // Every token consumes something (the first call may re-encode broken bytes, which can grow).
            FUZZ_EXPECT(tokens == 0 || scan.size() < before);
            FUZZ_EXPECT(++tokens <= Size);
        }
    }
    return 0;
}
