#include "core/code/resistance_text.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "core/code/code_tables.h"
#include "core/code/decimal.h"
#include "core/code/exact_arithmetic.h"
#include "core/code/window_code.h"

namespace vantorel {

namespace {

// FormatOhms writes a resistance in eight steps. One value through all of
// them, 7426450 ohms:
//
//   1. Zero test        not zero (a zero of either sign gives "  N/A" and stops here)
//   2. Range            at least 10^6, below 10^9: divisor 10^6, letter "M"
//                       (the thresholds are 10^9 "G", 10^6 "M", 1000 "K", each
//                       compared with >=, so 1000 ohms is "1K")
//   3. Quotient         7426450 / 10^6 rounded to a double: 7.42644999999999999573...
//   4. Four decimals    the magnitude's digits rounded at 17 decimals (below 10)
//                       or to 18 significant digits (10 and above):
//                       7.42645000000000000; cut after the fourth decimal, a fifth
//                       decimal of 5 or more rounds up, carrying leftwards:
//                       7.4265; right-aligned in a field seven wide: " 7.4265"
//                       ("%7.4f" sees the exact binary value and prints 7.4264)
//   5. Strip zeros      trailing zeros and then a bare point go: " 7.4265"
//                       (162.0000 would give 162, " 4.7000" " 4.7")
//   6. Leading spaces   removed: "7.4265"
//   7. Five characters  longer than five, so the sixth character, "5", rounds
//                       the fifth up: "7.4275"; keep five: "7.427" (four when
//                       the fifth is the point)
//   8. Letter           "7.427M"
//
// The two roundings, to four decimals and to five characters, are not
// merged: 0.123456 becomes 0.1235 and then 0.124. The calculator's own
// values carry at most three significant digits and stay below 1000 once
// divided, so the five-character rounding never changes them.
//
// The digits come from integer arithmetic on the double's exact binary
// value (core/code/exact_arithmetic.h), rounded to nearest whatever rounding mode
// the caller has set, up to magnitudes of 2^120 (about 1.3e36, beyond every
// resistance the calculator makes); larger ones, which reach FormatOhms
// only undivided and negative, from the C++ library, which gives the same
// digits. (The library's tables fault a quarter of a megabyte into a
// program, and printf's conversion is slower than the whole formatting may
// be: neither is used for the window's values.)
constexpr int kDecimals = 4;
constexpr std::size_t kFieldWidth = 7;
constexpr int kFixedDecimals = 17;      // below 10
constexpr int kSignificantDigits = 18;  // from 10 on
constexpr double kLargestExact = 0x1p120;

// The magnitude's digits before the point and at least five after it.
struct TDigits {
  std::string whole;
  std::string fraction;
};

// A magnitude of at least 10 rounded to 18 significant digits: the digits
// and the power of ten of the first.
std::pair<std::string, int> SignificantDigits(double magnitude) {
  if (magnitude >= kLargestExact) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                      std::chars_format::scientific, kSignificantDigits - 1);
    // "d.ddddddddddddddddde+XX"
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = text.find('e');
    int exponent = 0;
    std::from_chars(text.data() + e + 2, text.data() + text.size(), exponent);
    return {std::string(text.substr(0, 1)) + std::string(text.substr(2, e - 2)), exponent};
  }
  int exponent = DecimalExponent(magnitude);
  std::string digits = std::to_string(NearestScaled(magnitude, kSignificantDigits - 1 - exponent));
  if (digits.size() > kSignificantDigits) {  // rounded up to the next power of ten
    digits.pop_back();
    ++exponent;
  }
  return {digits, exponent};
}

TDigits RoundedDigits(double magnitude) {
  TDigits digits;
  if (magnitude < 10) {
    std::string number = std::to_string(NearestScaled(magnitude, kFixedDecimals));
    if (number.size() <= kFixedDecimals) number.insert(0, kFixedDecimals + 1 - number.size(), '0');
    digits.whole = number.substr(0, number.size() - kFixedDecimals);
    digits.fraction = number.substr(number.size() - kFixedDecimals);
  } else {
    auto [significant, exponent] = SignificantDigits(magnitude);
    const auto wholeLength = static_cast<std::size_t>(exponent) + 1;
    if (wholeLength >= significant.size()) {
      significant.resize(wholeLength, '0');
      digits.whole = significant;
    } else {
      digits.whole = significant.substr(0, wholeLength);
      digits.fraction = significant.substr(wholeLength);
    }
  }
  if (digits.fraction.size() < kDecimals + 1) digits.fraction.resize(kDecimals + 1, '0');
  return digits;
}

// Adds one to the last digit of a string of decimal digits, carrying
// leftwards; a carry out of the first digit puts a "1" in front.
void IncrementDigits(std::string& number) {
  for (auto it = number.rbegin(); it != number.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  number.insert(number.begin(), '1');
}

// Four decimals: "%7.4f" with the double rounding shown above.
std::string FixedFourDecimals(double quotient) {
  const TDigits digits = RoundedDigits(std::fabs(quotient));
  std::string number = digits.whole + digits.fraction.substr(0, kDecimals);
  if (digits.fraction[kDecimals] >= '5') IncrementDigits(number);
  number.insert(number.size() - kDecimals, 1, '.');
  if (quotient < 0) number.insert(number.begin(), '-');
  if (number.size() < kFieldWidth) number.insert(0, kFieldWidth - number.size(), ' ');
  return number;
}

// Strip zeros: "162.0000" -> "162", " 4.7000" -> " 4.7".
void StripZeros(std::string& text) {
  if (text.find('.') == std::string::npos) return;
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
}

// Raises the digit at `index` by one, as the five-character round-up does. A
// carry onto the minus sign puts a "1" after it instead, so the text stays a
// number: "-99.999" carries to "-100.099".
void RaiseDigit(std::string& text, std::size_t index) {
  if (text[index] == '-') {
    text.insert(index + 1, 1, '1');
  } else {
    ++text[index];
  }
}

// Five characters: at most five, or four when the fifth would be the
// point. A sixth character of "5" or more raises the fifth by one character
// code; a raised "9" becomes ":", which is written "0" and raises the digit
// before it (skipping the point), until no ":" is left.
//   "1.2345"  sixth character '5' raises the fifth: "1.235"
//   "9.9996"  raises the fifth '9' to ':', and each ':' becomes '0' and
//             raises the digit before it, across the point; the carry out
//             of the first character puts a "1" in front: "10.0006", whose
//             first five characters are "10.00"
void RoundToFiveCharacters(std::string& text) {
  constexpr std::size_t n = 4;  // positions below are 0-based: n is position n + 1
  if (text.size() <= n + 1) return;
  if (text[n + 1] >= '5') {
    // A point at the raised place (only negative or enormous values get
    // one) rounds the digit before it instead.
    RaiseDigit(text, text[n] == '.' ? n - 1 : n);
    for (std::size_t p = text.find(':'); p != std::string::npos; p = text.find(':')) {
      text[p] = '0';
      const std::size_t before = (p >= 2 && text[p - 1] == '.') ? 2 : 1;
      if (p < before) {
        text.insert(0, 1, '1');
      } else {
        RaiseDigit(text, p - before);
      }
    }
  }
  text.resize(text[n] == '.' ? n : n + 1);
}

}  // namespace

std::string FormatOhms(double value) {
  if (value == 0) return "  N/A";
  if (!std::isfinite(value) || std::fabs(value) >= 1e45) return std::string(kNotANumberText);

  double divisor = 1;
  std::string_view letter;
  if (value >= 1e9) {
    divisor = 1e9;
    letter = "G";
  } else if (value >= 1e6) {
    divisor = 1e6;
    letter = "M";
  } else if (value >= 1e3) {
    divisor = 1e3;
    letter = "K";
  }
  const double quotient = divisor == 1 ? value : DivideNearest(value, divisor);

  std::string text = FixedFourDecimals(quotient);
  StripZeros(text);
  text.erase(0, text.find_first_not_of(' '));
  RoundToFiveCharacters(text);
  text += letter;
  return text;
}

std::string ResultLineText(double ohms, std::string_view toleranceText) {
  std::string line = FormatOhms(ohms);
  line += " Ohm   ";
  line += kPlusMinus;
  line += ' ';
  line += toleranceText;
  line += '%';
  return line;
}

std::string DigitHint(int row) {
  const auto digit = RowDigit(row);
  if (!digit) return {};
  return std::string(1, static_cast<char>('0' + *digit));
}

namespace {

// The power of ten a multiplier swatch of the window stands for.
std::optional<int> WindowPower(int row) {
  const auto power = RowMultiplierPower(row);
  if (!power || *power > kWindowLargestPower) return std::nullopt;
  return power;
}

}  // namespace

std::string MultiplierHint(int row) {
  // Gold and silver divide: x10^-1 is "÷ 10", x10^-2 "÷ 100".
  const auto power = WindowPower(row);
  if (!power) return {};
  if (*power < 0) return std::string(kDivisionSign) + " " + DecimalText({1, -*power});
  return "X " + DecimalText({1, *power});
}

std::string MultiplierMeaning(int row) {
  const auto power = WindowPower(row);
  if (!power) return {};
  return std::string(kMultiplicationSign) + " " + DecimalText({1, *power});
}

std::string ToleranceHint(int row) {
  const auto tolerance = RowTolerance(row);
  if (!tolerance) return {};
  return std::string(kPlusMinus) + " " + *tolerance + "%";
}

}  // namespace vantorel
