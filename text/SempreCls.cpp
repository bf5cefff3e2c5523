// SempreCls: the UTF-8 face of the character layer.
#include <talmeo/text/SempreCls.h>

#include <talmeo/text/Cp1252.h>
#include <talmeo/text/SempreChars.h>
#include <talmeo/trig/Check.h>

#include <utility>

namespace talmeo {

namespace {

using sempre::Chars;

// Every method decodes its UTF-8 arguments here. An ill-formed sequence becomes U+FFFD, which
// reads as neither letter nor digit.
Chars In(std::string_view Utf8) {
    return cp1252::DecodeUtf8(Utf8);
}

// Results are re-encoded, so a U+FFFD produced by In reaches the caller as that character, not as
// the original bytes.
std::string Out(const Chars& Text) {
    return cp1252::EncodeUtf8(Text);
}

// The one character of a one-character argument; any other count is a programming error.
char32_t OneCar(std::string_view NewCar, const char* Message) {
    // The count is of decoded characters, so "à" (two UTF-8 bytes) passes as one, and so does a
    // lone ill-formed byte, as one U+FFFD.
    const Chars text = In(NewCar);
    TALMEO_CHECK(text.size() == 1, Message);
    return text[0];
}

} // namespace

std::string SempreCls::CarType(std::string_view NewCar) const {
    // CarTypeLabel's C string becomes the returned std::string. It is "" for a character outside
    // code page 1252.
    return sempre::CarTypeLabel(OneCar(NewCar, "CarType needs exactly one character"));
}

bool SempreCls::IsAlpha(std::string_view NewString) const {
    // Whole-text checks have no one-character guard, so "" reaches the character layer as it is.
    return sempre::IsAlpha(In(NewString));
}

bool SempreCls::IsNumber(std::string_view NewString) const {
    return sempre::IsNumber(In(NewString));
}

bool SempreCls::IsAlphaNum(std::string_view NewString) const {
    return sempre::IsAlphaNum(In(NewString));
}

bool SempreCls::IsVocalAlpha(std::string_view NewCar) const {
    return sempre::IsVocalCar(OneCar(NewCar, "IsVocalAlpha needs exactly one character"));
}

bool SempreCls::IsConsonantAlpha(std::string_view NewCar) const {
    return sempre::IsConsonantCar(OneCar(NewCar, "IsConsonantAlpha needs exactly one character"));
}

bool SempreCls::IsAlphaSpcTab(std::string_view NewString) const {
    return sempre::IsAlphaSpcTab(In(NewString));
}

bool SempreCls::IsMultiNumComma(std::string_view NewString) const {
    return sempre::IsMultiNumComma(In(NewString));
}

bool SempreCls::IsMultiAlphaNumPoint(std::string_view NewString) const {
    return sempre::IsMultiAlphaNumPoint(In(NewString));
}

bool SempreCls::IsEmail(std::string_view NewString) const {
    return sempre::IsEmail(In(NewString));
}

bool SempreCls::IsTel(std::string_view NewString, std::string& RetTelString) const {
    // The numbers go to a local first, so RetTelString stays untouched when none is found.
    Chars found;
    if (!sempre::IsTel(In(NewString), found))
        return false;
    RetTelString = Out(found);
    return true;
}

std::string SempreCls::LeftTrim(std::string_view NewString) const {
    return Out(sempre::LeftTrim(In(NewString)));
}

std::string SempreCls::RightTrim(std::string_view NewString) const {
    return Out(sempre::RightTrim(In(NewString)));
}

std::string SempreCls::DoubleTrim(std::string_view NewString) const {
    return Out(sempre::DoubleTrim(In(NewString)));
}

std::string SempreCls::RemoveSpace(std::string_view NewString) const {
    return Out(sempre::RemoveSpace(In(NewString)));
}

std::string SempreCls::RemoveMultiSpace(std::string_view NewString) const {
    return Out(sempre::RemoveMultiSpace(In(NewString)));
}

std::string SempreCls::LeftTrimNotAlphaNum(std::string_view NewString) const {
    return Out(sempre::LeftTrimNotAlphaNum(In(NewString)));
}

std::string SempreCls::RightTrimNotAlphaNum(std::string_view NewString) const {
    return Out(sempre::RightTrimNotAlphaNum(In(NewString)));
}

std::string SempreCls::TrimNotAlphaNum(std::string_view NewString) const {
    return Out(sempre::TrimNotAlphaNum(In(NewString)));
}

std::string SempreCls::UcaseInitWord(std::string_view NewString) const {
    return Out(sempre::UcaseInitWord(In(NewString)));
}

std::string SempreCls::GetNextStr(std::string_view Break, std::string& ScanString) const {
    // ScanString is rewritten from the decoded rest on every call, so ill-formed bytes in the part
    // after the token come back as U+FFFD.
    Chars scan = In(ScanString);
    const Chars token = sempre::GetNextStr(In(Break), scan);
    ScanString = Out(scan);
    return Out(token);
}

std::int64_t SempreCls::NumOfStr(std::string_view SrchStr, std::string_view ScanString) const {
    return sempre::NumOfStr(In(SrchStr), In(ScanString));
}

// Positions count characters, not bytes: in "caffè x" the result for "è" is 3.
std::int64_t SempreCls::RightInstr(std::string_view NewString, std::string_view ToSearch) const {
    return sempre::RightInstr(In(NewString), In(ToSearch));
}

std::string SempreCls::RightMid(std::string_view NewString, std::int64_t RightInit,
                                std::int64_t LenString) const {
    // std::invalid_argument from the character layer reaches the caller unchanged.
    return Out(sempre::RightMid(In(NewString), RightInit, LenString));
}

std::string SempreCls::MonogramSeparator(std::string_view NewCar) const {
    // The length test comes after decoding, so a multi-byte character still counts as one.
    return Out(sempre::MonogramSeparator(In(NewCar)));
}

std::string SempreCls::RTrimTel(std::string_view NewTel) const {
    return Out(sempre::RTrimTel(In(NewTel)));
}

void SempreCls::Swap(std::shared_ptr<ObjDblCls>& Primo, std::shared_ptr<ObjDblCls>& Secondo) const {
    // Only the two pointers change places; the objects and their use counts stay as they were.
    std::swap(Primo, Secondo);
}

std::string SempreCls::AlphaNumSpcOne(std::string_view NewCar) const {
    // Neither reads nor resets LastTwoCar, which is why this method can stay const, unlike
    // AlphaNumSpc.
    return Out(sempre::AlphaNumSpcOne(OneCar(NewCar, "AlphaNumSpcOne needs exactly one character")));
}

std::string SempreCls::AlphaNumSpc(std::string_view NewCar) {
    const Chars text = In(NewCar);
    // An empty argument is the reset signal; a one-character call never empties LastTwoCar here.
    if (text.empty()) {
        LastTwoCar.clear();
        return {};
    }
    TALMEO_CHECK(text.size() == 1, "AlphaNumSpc takes one character, or none to reset");
    // LastTwoCar is passed by reference so the new character can be compared with those fed before
    // it. Feeding characters right to left is up to the caller.
    return Out(sempre::AlphaNumSpc(LastTwoCar, text[0]));
}

std::string SempreCls::StreetNorm(std::string_view NewString) {
    // Starts from whatever earlier calls left in LastTwoCar, since nothing clears it here; call
    // AlphaNumSpc with "" first for a fresh start.
    return Out(sempre::StreetNorm(LastTwoCar, In(NewString)));
}

std::string SempreCls::LocaNorm(std::string_view NewString) {
    // Passes the shared folding memory by reference, as StreetNorm does; this wrapper does not
    // clear it.
    return Out(sempre::LocaNorm(LastTwoCar, In(NewString)));
}

std::string SempreCls::PutStreetNumLast(std::string_view NewString) const {
    return Out(sempre::PutStreetNumLast(In(NewString)));
}

std::string SempreCls::StreetPrefixFormat(std::string_view NewString) const {
    return Out(sempre::StreetPrefixFormat(In(NewString)));
}

std::string SempreCls::InsCommaNum(std::string_view NewString) const {
    return Out(sempre::InsCommaNum(In(NewString)));
}

std::string SempreCls::PointAfterConson(std::string_view NewString) const {
    return Out(sempre::PointAfterConson(In(NewString)));
}

std::string SempreCls::PointOneCar(std::string_view NewString) const {
    return Out(sempre::PointOneCar(In(NewString)));
}

std::optional<std::string> SempreCls::NumOfStreet(std::string_view NewString) const {
    // No value (no comma) stays distinct from a present but empty number, which a comma with
    // nothing after it gives.
    const std::optional<Chars> number = sempre::NumOfStreet(In(NewString));
    if (!number)
        return std::nullopt;
    return Out(*number);
}

std::string SempreCls::StreetNoNum(std::string_view NewString) const {
    return Out(sempre::StreetNoNum(In(NewString)));
}

std::string SempreCls::SlashInNum(std::string_view NewString) const {
    return Out(sempre::SlashInNum(In(NewString)));
}

std::string SempreCls::RagSocNorm(std::string_view NewString) {
    // Shares LastTwoCar with the address pipelines and AlphaNumSpc; this wrapper does not clear
    // it.
    return Out(sempre::RagSocNorm(LastTwoCar, In(NewString)));
}

std::string SempreCls::NormSoc(std::string_view NewString) const {
    // Const and never touches LastTwoCar, unlike RagSocNorm.
    return Out(sempre::NormSoc(In(NewString)));
}

std::string SempreCls::SocCar(std::string_view NewCar) const {
    // The whole decoded text is passed on with no one-character guard, so "" and longer texts are
    // accepted.
    return Out(sempre::SocCar(In(NewCar)));
}

} // namespace talmeo
