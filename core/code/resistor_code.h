#pragma once
// A resistor's colour code as a value: 3 to 6 bands, first band first, and
// pure functions over it (its checks, its exact value, its texts). It holds
// no state; the window's one resistor (core/state/resistor.h) is read as such a
// code, and both read the same tables.
//
//   3 bands: digit, digit, multiplier (20 percent)
//   4 bands: digit, digit, multiplier, tolerance
//   5 bands: digit, digit, digit, multiplier, tolerance
//   6 bands: as 5, then the temperature coefficient

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/code/code_tables.h"
#include "core/code/decimal.h"

namespace vantorel {

inline constexpr int kFewestBands = 3;
inline constexpr int kMostBands = 6;

// The bands that give a code its value: DigitCount (2 or 3) significant-digit
// rows in Digits[0 .. DigitCount - 1], first digit first, and the multiplier's
// row. The search for the bands that show a value answers with these; every
// code starts with them.
struct TValueBands {
  int DigitCount = 2;
  std::array<int, 3> Digits{};
  int MultiplierRow = 0;
  bool operator==(const TValueBands&) const = default;
};

// A whole code: its value bands, then a tolerance band (4 to 6 bands) and a
// temperature coefficient band (6 bands). The band count follows from what
// is there: 2 digits alone make 3 bands, with a tolerance 4; 3 digits with a
// tolerance make 5, with a coefficient too 6. Any other mix is no code
// (CodeProblem says why).
struct TResistorCode : TValueBands {
  std::optional<int> ToleranceRow;
  std::optional<int> TempcoRow;
  int BandCount() const { return DigitCount + 1 + (ToleranceRow ? 1 : 0) + (TempcoRow ? 1 : 0); }
  bool operator==(const TResistorCode&) const = default;
};

// 2 digit bands for 3 and 4 bands, 3 for 5 and 6.
int DigitCount(int bandCount);
// The kind of band `place` (1 = first) in a code of `bandCount` bands;
// NoBand for a place the code does not have.
TBandKind BandKindAt(int bandCount, int place);
// "first digit", "digit", "multiplier", "tolerance", "temperature
// coefficient"; empty for NoBand.
std::string_view BandKindName(TBandKind kind);
// The same in the user's language, in the context "what a band stands for"
// (a single word such as "digit" may be translated otherwise elsewhere).
std::string BandKindWord(TBandKind kind);

// The rows of the code, first band first.
std::vector<int> CodeRows(const TResistorCode& code);
// The code that a list of rows spells; none if the count is not 3 to 6. The
// rows themselves are not checked (see CodeProblem).
std::optional<TResistorCode> CodeFromRows(std::span<const int> rows);

// What is wrong with a code, as one sentence without a full stop ("band 1
// (first digit) cannot be black"); none for a sound code.
std::optional<std::string> CodeProblem(const TResistorCode& code);

// For a sound code: its exact value, tolerance and coefficient.
TDecimal CodeOhms(const TResistorCode& code);
TDecimal CodeTolerancePercent(const TResistorCode& code);
std::optional<int> CodeTempco(const TResistorCode& code);

// The window's result line for the code's value and tolerance, then for 6
// bands three spaces and the coefficient: "4.7K Ohm   ± 5%",
// "162K Ohm   ± 1%   100 ppm/K".
std::string CodeText(const TResistorCode& code);

}  // namespace vantorel
