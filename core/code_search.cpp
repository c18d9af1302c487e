#include "core/code_search.h"

#include <cstddef>

namespace vantorel {

TFit FitCode(const TDecimal& value, int digitCount, int largestPower, int smallestPower) {
  const TDecimal v = Normalised(value);
  if (v.Significand <= 0) return {std::nullopt, TFitFailure::Zero, 0};
  const int digits = SignificantDigits(v);
  if (digitCount < 1 || digitCount > 3 || digits > digitCount)
    return {std::nullopt, TFitFailure::TooManyDigits, digits};

  // 4.7K with three digit bands: 47 x 10^2 = 470 x 10^1.
  std::int64_t significand = v.Significand;
  for (int i = digits; i < digitCount; ++i) significand *= 10;
  const long long power = static_cast<long long>(v.Exponent) - (digitCount - digits);
  if (power > largestPower) return {std::nullopt, TFitFailure::TooLarge, digits};
  if (power < smallestPower) return {std::nullopt, TFitFailure::TooSmall, digits};

  TValueBands rows;
  rows.DigitCount = digitCount;
  for (int i = digitCount - 1; i >= 0; --i) {
    rows.Digits[static_cast<std::size_t>(i)] = static_cast<int>(significand % 10);
    significand /= 10;
  }
  // The power lies from smallestPower to largestPower here; a largest power beyond the
  // table's x1G finds no row and fits nothing.
  const auto multiplierRow = PrintedMultiplierRowFor(static_cast<int>(power));
  if (!multiplierRow) return {std::nullopt, TFitFailure::TooLarge, digits};
  rows.MultiplierRow = *multiplierRow;
  return {rows, TFitFailure::None, digits};
}

TFit FitWindowCode(const TDecimal& value, int digitCount) {
  return FitCode(value, digitCount, kWindowLargestPower);
}

}  // namespace vantorel
