#pragma once
// An exact decimal number, Significand x 10^Exponent, and the few operations
// the colour code needs on it: comparing, writing, converting to the double
// the window's formatter takes. 4.7 is {47, -1} (or {470, -2}: equality and
// ordering compare values, not representations). Never goes through a double
// except in ToDouble().

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vantorel {

struct TDecimal;
// -1, 0 or 1 as a is below, equal to or above b.
int CompareDecimals(const TDecimal& a, const TDecimal& b);

// An exact decimal number: Significand x 10^Exponent. 4.7 is {47, -1}; never a double.
struct TDecimal {
  std::int64_t Significand = 0;
  int Exponent = 0;

  friend bool operator==(const TDecimal& a, const TDecimal& b) {
    return CompareDecimals(a, b) == 0;
  }
  friend std::strong_ordering operator<=>(const TDecimal& a, const TDecimal& b) {
    return CompareDecimals(a, b) <=> 0;
  }
};

// The same value with no trailing zeros in the significand; zero is {0, 0}.
// {4700, 0} gives {47, 2}.
TDecimal Normalised(TDecimal value);

// The number of decimal digits of the significand without trailing zeros:
// 4700 has 2, 162 has 3, zero has 0.
int SignificantDigits(const TDecimal& value);

// The value written out in plain decimal notation, no exponent, no trailing
// zeros after a point: {47, -1} "4.7", {47, 2} "4700", {1, -2} "0.01".
std::string DecimalText(const TDecimal& value);

// The value with a unit letter as a resistance is written: G from 10^9, M from
// 10^6, K from 1000, none below; exact, trailing zeros dropped: 4700 "4.7K",
// 0.22 "0.22", 999 x 10^9 "999G". Unlike the window's formatter it never rounds.
std::string OhmsText(const TDecimal& value);

// The double nearest to the value (correctly rounded), as the window's
// formatter and a JSON number take it: a subnormal below 2.2 x 10^-308,
// zero below half the smallest subnormal, infinity above the largest double.
double ToDouble(const TDecimal& value);

// Reads a plain decimal number: digits with at most one point ("0.25", "5",
// ".5"); nothing else, no sign, no exponent. None when the text is not one or
// has more significant digits than a TDecimal holds.
std::optional<TDecimal> ParseDecimal(std::string_view text);

}  // namespace vantorel
