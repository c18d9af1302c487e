#pragma once
// Every text the calculator shows: the result line and the hints above the
// bands. Texts are UTF-8; the plus-minus sign is U+00B1 and the division
// sign U+00F7. Nothing here depends on the C or C++ locale or on the
// floating-point environment.

#include <string>
#include <string_view>

namespace vantorel {

inline constexpr std::string_view kPlusMinus = "\xC2\xB1";
inline constexpr std::string_view kDivisionSign = "\xC3\xB7";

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

// The result box text: ResultLineText(ResistanceOhms(), ToleranceText).
std::string ResultLine();

// The hints shown while pointing at a swatch; empty for a row that the band
// kind has no meaning for.
std::string DigitHint(int row);       // "0" to "9"
std::string MultiplierHint(int row);  // "X 1" to "X 1000000", "÷ 10", "÷ 100"
std::string ToleranceHint(int row);   // "± 1%" ... "± 10%"

}  // namespace vantorel
