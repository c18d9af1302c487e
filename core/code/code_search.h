#pragma once
// The search for the bands that show a value: the significant digits and the
// multiplier of a colour code, exactly, or why there are none. It never
// rounds a value to a nearby one (that is the E-series' business).

#include <optional>
#include <string>

#include "core/code/code_tables.h"
#include "core/code/decimal.h"
#include "core/code/resistor_code.h"

namespace vantorel {

enum class TFitFailure { None, Zero, TooManyDigits, TooLarge, TooSmall };

// Rows on success; otherwise the failure, checked in this order: zero (or
// negative), more significant digits than the digit bands hold, a multiplier
// above the largest offered, below silver. DigitsNeeded is the value's count
// of significant digits either way (0 for zero).
struct TFit {
  std::optional<TValueBands> Rows;
  TFitFailure Failure = TFitFailure::None;
  int DigitsNeeded = 0;
};

// The value bands for `digitCount` (2 or 3; any count outside 1 to 3 fits
// nothing) digits and a multiplier from x0.01 to x10^largestPower. The digits
// are padded with zeros to fill the digit bands, which makes the answer
// unique: 47 with three digits is 4, 7, 0 x0.1.
// A smallest power of kPrintedSmallestPower allows a printed code's pink.
TFit FitCode(const TDecimal& value, int digitCount, int largestPower,
             int smallestPower = kSmallestPower);

// The same for the window's multiplier column (x0.01 to x1M).
TFit FitWindowCode(const TDecimal& value, int digitCount);

// The most digit bands the window's resistors have (a 5-band resistor's).
inline constexpr int kMostWindowDigits = 3;

// Why no band count of the window can show a value, in words that fit its
// hint strip: a sentence with {1} left for the value as typed when it echoes
// it ("{1} needs 4 digits (3 at most)", "{1} is beyond 999M", "{1} needs a
// multiplier below ÷ 100"), or one without ("A zero-ohm link is one black
// band"). Empty for a fit.
struct TFitProblem {
  bool AfterValue = false;
  std::string Text;
};
TFitProblem WindowFitProblem(const TFit& fit);

}  // namespace vantorel
