#include "core/code/decimal.h"

#include <charconv>
#include <cstddef>
#include <cstdlib>

namespace vantorel {

namespace {

__extension__ typedef unsigned __int128 u128;

// The significand's magnitude; std::abs would overflow on the most negative one.
std::uint64_t Magnitude(std::int64_t significand) {
  return significand < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(significand)
                         : static_cast<std::uint64_t>(significand);
}

// By comparison with the powers of ten, not by division: the E-series
// search counts digits often.
int DigitCount(std::uint64_t magnitude) {
  if (magnitude == 0) return 0;
  int count = 1;
  // 10^19 is the largest power of ten below 2^64.
  for (std::uint64_t power = 10; count < 20 && magnitude >= power; power *= 10) {
    ++count;
    if (count == 20) break;
  }
  return count;
}

int Sign(std::int64_t significand) { return (significand > 0) - (significand < 0); }

// Compares two nonzero magnitudes m1 x 10^e1 and m2 x 10^e2, both without
// trailing zeros. The one whose leading digit stands higher is larger; when
// they stand equally high the exponents differ by fewer than 20 and the two
// fit side by side in 128 bits.
int CompareMagnitudes(std::uint64_t m1, int e1, std::uint64_t m2, int e2) {
  const long long top1 = static_cast<long long>(e1) + DigitCount(m1);
  const long long top2 = static_cast<long long>(e2) + DigitCount(m2);
  if (top1 != top2) return top1 < top2 ? -1 : 1;
  u128 a = m1;
  u128 b = m2;
  for (int e = e1; e > e2; --e) a *= 10;
  for (int e = e2; e > e1; --e) b *= 10;
  return (a > b) - (a < b);
}

}  // namespace

TDecimal Normalised(TDecimal value) {
  if (value.Significand == 0) return {};
  while (value.Significand % 10 == 0) {
    value.Significand /= 10;
    ++value.Exponent;
  }
  return value;
}

int SignificantDigits(const TDecimal& value) {
  return DigitCount(Magnitude(Normalised(value).Significand));
}

int CompareDecimals(const TDecimal& a, const TDecimal& b) {
  const TDecimal x = Normalised(a);
  const TDecimal y = Normalised(b);
  const int sx = Sign(x.Significand);
  const int sy = Sign(y.Significand);
  if (sx != sy) return sx < sy ? -1 : 1;
  if (sx == 0) return 0;
  const int order =
      CompareMagnitudes(Magnitude(x.Significand), x.Exponent, Magnitude(y.Significand), y.Exponent);
  return sx > 0 ? order : -order;
}

std::string DecimalText(const TDecimal& value) {
  const TDecimal v = Normalised(value);
  std::string digits = std::to_string(Magnitude(v.Significand));
  if (v.Exponent >= 0) {
    if (v.Significand != 0) digits.append(static_cast<std::size_t>(v.Exponent), '0');
  } else {
    const auto decimals = static_cast<std::size_t>(-static_cast<long long>(v.Exponent));
    if (digits.size() <= decimals) digits.insert(0, decimals - digits.size() + 1, '0');
    digits.insert(digits.size() - decimals, 1, '.');
  }
  if (v.Significand < 0) digits.insert(0, 1, '-');
  return digits;
}

std::string OhmsText(const TDecimal& value) {
  // The unit follows the power of ten of the leading digit: 4700 is 4.7 x 10^3.
  const TDecimal v = Normalised(value);
  if (v.Significand == 0) return "0";
  const long long order =
      static_cast<long long>(v.Exponent) + DigitCount(Magnitude(v.Significand)) - 1;
  const int power = order >= 9 ? 9 : order >= 6 ? 6 : order >= 3 ? 3 : 0;
  const char* letter = power == 9 ? "G" : power == 6 ? "M" : power == 3 ? "K" : "";
  return DecimalText({v.Significand, v.Exponent - power}) + letter;
}

double ToDouble(const TDecimal& value) {
  // "<significand>e<exponent>" read back by strtod, which rounds correctly
  // and, unlike from_chars, answers outside the normal range too: a
  // subnormal, or infinity and zero beyond. The text has no decimal point,
  // so the locale's does not matter.
  const std::string text = std::to_string(value.Significand) + "e" + std::to_string(value.Exponent);
  return std::strtod(text.c_str(), nullptr);
}

std::optional<TDecimal> ParseDecimal(std::string_view text) {
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
  if (whole.empty() && fraction.empty()) return std::nullopt;
  std::string digits(whole);
  digits += fraction;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  // Leading zeros carry nothing; trailing ones go into the exponent.
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return TDecimal{};
  const std::size_t last = digits.find_last_not_of('0');
  const std::string significant = digits.substr(first, last - first + 1);
  if (significant.size() > 18) return std::nullopt;
  const auto trailingZeros = static_cast<long long>(digits.size() - 1 - last);
  const long long exponent = trailingZeros - static_cast<long long>(fraction.size());
  if (exponent < -1000000 || exponent > 1000000) return std::nullopt;
  std::int64_t significand = 0;
  std::from_chars(significant.data(), significant.data() + significant.size(), significand);
  return TDecimal{significand, static_cast<int>(exponent)};
}

}  // namespace vantorel
