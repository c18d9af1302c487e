#pragma once
// A printed resistor's colour code as a value: 3 to 6 bands, first band
// first, and pure functions over it (its checks, its exact value, its
// texts). It holds no state and knows nothing of the window, whose one
// resistor lives in core/resistor.h; both read the same tables.
//
//   3 bands: digit, digit, multiplier (20 percent)
//   4 bands: digit, digit, multiplier, tolerance
//   5 bands: digit, digit, digit, multiplier, tolerance
//   6 bands: as 5, then the temperature coefficient

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/decimal.h"

namespace vantorel {

inline constexpr int kFewestBands = 3;
inline constexpr int kMostBands = 6;

struct TResistorCode {
  int BandCount = 4;
  std::array<int, 3> Digits{};  // colour rows; the first DigitCount(BandCount) are used
  int MultiplierRow = 0;
  std::optional<int> ToleranceRow;  // none for 3 bands
  std::optional<int> TempcoRow;     // 6 bands only
  bool operator==(const TResistorCode&) const = default;
};

// What a band stands for, by its place in a code.
enum class TBandKind { FirstDigitBand, DigitBand, MultiplierBand, ToleranceBand, TempcoBand };

// 2 digit bands for 3 and 4 bands, 3 for 5 and 6.
int DigitCount(int bandCount);
// The kind of band `place` (1 = first) in a code of `bandCount` bands.
TBandKind BandKindAt(int bandCount, int place);
// Whether a band of the kind takes the colour row. A first digit takes no
// black, digits no gold or silver, multipliers no colour without a power,
// tolerances and coefficients only the rows their tables list.
bool BandKindAccepts(TBandKind kind, int row);
// "first digit", "digit", "multiplier", "tolerance", "temperature coefficient".
std::string_view BandKindName(TBandKind kind);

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
