#include "core/code/code_search.h"

#include <cmath>
#include <cstddef>

#include "core/code/colour_table.h"
#include "core/code/resistance_text.h"
#include "core/messages/translation.h"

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

TFitProblem WindowFitProblem(const TFit& fit) {
  // {1} stays a place for the value as it was typed ("4K71 needs ..."),
  // which the window fills in, cut short where the strip is too narrow.
  switch (fit.Failure) {
    case TFitFailure::Zero: return {false, Tr("A zero-ohm link is one black band")};
    case TFitFailure::TooManyDigits: {
      const auto needed = static_cast<unsigned long>(fit.DigitsNeeded);
      const char* const pattern =
          // TRANSLATORS: in the window's hint strip, which holds about 30
          // characters (the value is cut short first): {1} the value as typed
          // ("4K71"), {2} how many digits it needs ("4"), {3} the most the
          // window's codes hold ("3").
          TrN("{1} needs {2} digit ({3} at most)", "{1} needs {2} digits ({3} at most)", needed);
      return {true,
              Fill(pattern, {"{1}", std::to_string(needed), std::to_string(kMostWindowDigits)})};
    }
    case TFitFailure::TooLarge: {
      // The largest value: every digit band 9, the largest multiplier (999M).
      const double largest =
          (std::pow(10.0, kMostWindowDigits) - 1) * std::pow(10.0, kWindowLargestPower);
      // TRANSLATORS: in the window's hint strip, which holds about 30
      // characters (the value is cut short first): {1} the value as typed
      // ("2G"), {2} the largest value the window shows ("999M").
      return {true, Fill(Tr("{1} is beyond {2}"), {"{1}", FormatOhms(largest)})};
    }
    case TFitFailure::TooSmall: {
      // TRANSLATORS: in the window's hint strip, which holds about 30
      // characters (the value is cut short first): {1} the value as typed
      // ("0.001"), {2} the smallest multiplier, as its swatch shows it ("÷ 100").
      const char* const pattern = Tr("{1} needs a multiplier below {2}");
      return {true, Fill(pattern, {"{1}", MultiplierHint(rows::Silver)})};
    }
    case TFitFailure::None: break;
  }
  return {};
}

}  // namespace vantorel
