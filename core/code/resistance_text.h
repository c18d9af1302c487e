#pragma once
// The texts the calculator shows, computed from the code tables: the result
// line of a value and a tolerance, the hints above the bands and what a
// swatch means to a screen reader. No state: the result box's own line,
// which reads the window's resistor, is ResultLine() in core/state/resistor.h.
// Texts are UTF-8; the plus-minus sign is U+00B1, the division sign U+00F7
// and the multiplication sign U+00D7. Nothing here depends on the C or C++
// locale or on the floating-point environment.

#include <string>
#include <string_view>

namespace vantorel {

inline constexpr std::string_view kPlusMinus = "\xC2\xB1";
inline constexpr std::string_view kDivisionSign = "\xC3\xB7";
inline constexpr std::string_view kMultiplicationSign = "\xC3\x97";

// What FormatOhms answers for a value it cannot write as a number: NaN, an
// infinity, or a magnitude of 1e45 (the double nearest 10^45) and more.
inline constexpr std::string_view kNotANumberText = "####";

// A resistance in ohms as at most five characters and a unit letter (G, M, K
// or none), trailing zeros dropped: 162000 gives "162K", 4.7 gives "4.7",
// 0 gives "  N/A" (two spaces first).
std::string FormatOhms(double value);

// The result line of a value and a tolerance text: FormatOhms(ohms), " Ohm   ",
// the plus-minus sign, a space, the tolerance and "%": "162K Ohm   ± 1%".
std::string ResultLineText(double ohms, std::string_view toleranceText);

// The hints shown while pointing at a swatch of the window; empty for a row
// that the band kind has no meaning for there (violet, grey and white
// multipliers among them: the window's column stops at x1M).
std::string DigitHint(int row);       // "0" to "9"
std::string MultiplierHint(int row);  // "X 1" to "X 1000000", "÷ 10", "÷ 100"
std::string ToleranceHint(int row);   // "± 1%" ... "± 10%"

// What a multiplier swatch of the window means, as a screen reader names it:
// the factor written out, "× 1" to "× 1000000", "× 0.1", "× 0.01"; empty
// where MultiplierHint is.
std::string MultiplierMeaning(int row);

}  // namespace vantorel
