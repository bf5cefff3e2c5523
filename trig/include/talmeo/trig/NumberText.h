#pragma once
// The number text: the one way a number becomes text anywhere in Talmeo (fields, d.mmss conversions,
// worked solutions, the command line, 15-digit comparisons), and the one way such text is read back.
//
//   double --NumberText--> "12,5" / "0,001" / "1E-05" / "1,5E+20" --ReadNumberText--> double
//
// At most 15 significant digits, rounded; no trailing zeros or separator; no thousands separators;
// a comma as decimal separator; "0" before the comma below 1; exponent form when the decimal exponent
// (after rounding) is below -4 or at least 15. Built on std::to_chars/from_chars, so the process
// locale (which QApplication sets from the environment) never changes a result.

#include <talmeo/trig/Export.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace talmeo {

// The number text of Value. -0 is written "0". Never throws.
TALMEO_TRIG_EXPORT std::string NumberText(double Value);

// Room enough for any number text and any shortest round-trip form ("-2.2250738585072014e-308").
inline constexpr std::size_t NumberTextCapacity = 40;

// The number text of Value written into Text (room for NumberTextCapacity characters), without
// allocating; returns its length.
TALMEO_TRIG_EXPORT std::size_t WriteNumberText(double Value, char* Text);

// The lengths WriteNumberTextAndRoundTrip wrote.
struct NumberTextLengths {
    std::size_t Text = 0;          // of the number text
    std::size_t RoundTrip = 0;     // of the shortest round-trip form
    bool RoundTripIsWhole = false; // that form is plain digits, as 3 or -120: no point, no exponent
};

// Writes Value's number text into Text and, into RoundTrip, exactly what std::to_chars(first, last, Value)
// writes (the shortest form that reads back as Value: "3", "0.1", "1e-05"), from one decimal conversion.
// Both buffers need room for NumberTextCapacity characters; what lies past the written lengths within
// that room may be overwritten.
TALMEO_TRIG_EXPORT NumberTextLengths WriteNumberTextAndRoundTrip(double Value, char* Text, char* RoundTrip);

// The value of Value's number text: NumberTextValue(NumberText(Value)), the value a field shows.
TALMEO_TRIG_EXPORT double NumberTextRounded(double Value);

// Reads the texts typed most: a plain decimal of at most 15 digits, that is digits with at most one
// decimal separator ("," or "."), no sign, no exponent ("64,7089653", "12", ",5", "3."). Value gets the
// double nearest to it, as the full readers give it; false, with Value untouched, for any other text.
// Such a value is the nearest double to a decimal of at most 15 significant digits, so that decimal is
// its number text (trailing zeros dropped) and NumberTextRounded leaves it as it is.
TALMEO_TRIG_EXPORT bool ReadShortPlainDecimal(std::string_view Text, double& Value);

// Reads text written with a comma (or a point) as decimal separator and an optional exponent:
// "12,5", "-0,5", ",30", "1,5E+20". Returns false (Value untouched) when the text is not such a
// number or its value is not a finite double. Values below the smallest double read as the rounded
// double (1E-400 reads 0).
TALMEO_TRIG_EXPORT bool ReadNumberText(std::string_view Text, double& Value);

// Same as above, for callers that have already checked the text's form: 0 when it cannot be read.
TALMEO_TRIG_EXPORT double NumberTextValue(std::string_view Text);

// True when the number texts of A and B are equal ("equal at 15 digits").
TALMEO_TRIG_EXPORT bool EqualAt15Digits(double A, double B);

// False only when A and B are too far apart to share a number text (more than 2e-14 of the larger in
// magnitude): a cheap test before formatting. NaN and infinities answer true.
TALMEO_TRIG_EXPORT bool MayShareNumberText(double A, double B);

// Value rounded to Places decimal places, a tie going to the even digit.
TALMEO_TRIG_EXPORT double RoundHalfEven(double Value, int Places);

} // namespace talmeo
