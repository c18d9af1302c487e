#include "core/code/exact_arithmetic.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

namespace vantorel {

namespace {

__extension__ typedef unsigned __int128 u128;

constexpr int kMantissaBits = 53;

// A finite, normal double as significand * 2^exponent, the significand
// holding exactly 53 bits.
struct TParts {
  std::uint64_t significand;
  int exponent;
  bool negative;
};

bool IsPlainNormal(double x) { return std::isnormal(x); }

int BitWidth(u128 value) {
  const auto high = static_cast<std::uint64_t>(value >> 64);
  return high != 0 ? 128 - std::countl_zero(high)
                   : static_cast<int>(std::bit_width(static_cast<std::uint64_t>(value)));
}

TParts Split(double x) {
  const auto bits = std::bit_cast<std::uint64_t>(x);
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  return {(bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52), biased - 1075,
          (bits >> 63) != 0};
}

// value * 2^exponent rounded to 53 bits, where `sticky` says that nonzero
// bits were lost below `value` already. The caller provides at least 55 bits
// of value whenever sticky is set, so the rounding decision is exact.
double Round(u128 value, int exponent, bool sticky, bool negative) {
  const int width = BitWidth(value);
  if (width > kMantissaBits) {
    const int drop = width - kMantissaBits;
    const u128 rest = value & ((u128{1} << drop) - 1);
    const u128 half = u128{1} << (drop - 1);
    value >>= drop;
    exponent += drop;
    if (rest > half || (rest == half && (sticky || (value & 1) != 0))) {
      ++value;
      if (value >> kMantissaBits != 0) {
        value >>= 1;
        ++exponent;
      }
    }
  }
  const double magnitude =
      std::ldexp(static_cast<double>(static_cast<std::uint64_t>(value)), exponent);
  return negative ? -magnitude : magnitude;
}

constexpr u128 PowerOfTen(int power) {
  u128 value = 1;
  for (int i = 0; i < power; ++i) value *= 10;
  return value;
}

// |x| * 10^power as a fraction, numerator over denominator, or nothing when
// the denominator would pass 128 bits (then the fraction is below one half:
// the numerator stays below 2^127 for the values and powers allowed).
struct TFraction {
  u128 numerator;
  u128 denominator;
};

std::optional<TFraction> Scaled(const TParts& parts, int power) {
  TFraction fraction{parts.significand, 1};
  if (power >= 0)
    fraction.numerator *= PowerOfTen(power);
  else
    fraction.denominator = PowerOfTen(-power);
  if (parts.exponent >= 0) {
    fraction.numerator <<= parts.exponent;
  } else {
    if (BitWidth(fraction.denominator) - parts.exponent > 128) return std::nullopt;
    fraction.denominator <<= -parts.exponent;
  }
  return fraction;
}

}  // namespace

int DecimalExponent(double x) {
  const TParts parts = Split(x);
  // |x| >= 10^k, that is |x| * 10^-k >= 1.
  const auto atLeast = [&](int k) {
    const auto fraction = Scaled(parts, -k);
    return fraction && fraction->numerator >= fraction->denominator;
  };
  int k = 0;
  if (atLeast(0)) {
    while (k < 38 && atLeast(k + 1)) ++k;
  } else {
    while (k > -22 && !atLeast(k)) --k;
  }
  return k;
}

std::uint64_t NearestScaled(double x, int power) {
  if (x == 0) return 0;
  const auto fraction = Scaled(Split(x), power);
  if (!fraction) return 0;
  const u128 whole = fraction->numerator / fraction->denominator;
  const u128 rest = fraction->numerator % fraction->denominator;
  const u128 other = fraction->denominator - rest;  // to the next whole number
  const bool up = rest > other || (rest == other && (whole & 1) != 0);
  return static_cast<std::uint64_t>(up ? whole + 1 : whole);
}

double MultiplyNearest(double a, double b) {
  if (!IsPlainNormal(a) || !IsPlainNormal(b)) return a * b;
  const TParts x = Split(a);
  const TParts y = Split(b);
  return Round(u128{x.significand} * y.significand, x.exponent + y.exponent, false,
               x.negative != y.negative);
}

double DivideNearest(double a, double b) {
  if (!IsPlainNormal(a) || !IsPlainNormal(b)) return a / b;
  const TParts x = Split(a);
  const TParts y = Split(b);
  // 117 bits over 53 leave a quotient of at least 64 bits; the remainder
  // only says whether anything was lost.
  const u128 numerator = u128{x.significand} << 64;
  return Round(numerator / y.significand, x.exponent - 64 - y.exponent,
               numerator % y.significand != 0, x.negative != y.negative);
}

}  // namespace vantorel
