// SPDX-License-Identifier: MIT
#include "core/networks/number_text.h"

#include <algorithm>

#include "core/networks/resistor_network.h"

namespace vantorel {

namespace {

mpq_class Scaled(const mpq_class& value, long exponent) {
  if (exponent >= 0) return value / Power10(static_cast<unsigned>(exponent));
  return value * Power10(static_cast<unsigned>(-exponent));
}

// A positive value rounded once: digits x 10^exponent, the digits without
// trailing zeros, and whether that is the value itself.
struct TRounded {
  mpz_class digits;
  long exponent = 0;
  bool exact = false;
};

// The value rounded to a whole multiple of 10^exponent, half away from zero.
TRounded RoundedAt(const mpq_class& value, long exponent) {
  const mpq_class scaled = Scaled(value, exponent);
  TRounded rounded{(2 * scaled.get_num() + scaled.get_den()) / (2 * scaled.get_den()), exponent,
                   false};
  rounded.exact = scaled.get_den() == 1 && scaled.get_num() == rounded.digits;
  while (rounded.digits != 0 && mpz_divisible_ui_p(rounded.digits.get_mpz_t(), 10) != 0) {
    rounded.digits /= 10;
    ++rounded.exponent;
  }
  return rounded;
}

// The value rounded to `digits` significant digits: its leading digit's
// power of ten, from the lengths of numerator and denominator (at most one
// off) set right by comparison, fixes where the rounding falls. A value that
// rounds up to the next power (9999.6 to 4 digits) is simply 10^4.
TRounded Significant(const mpq_class& value, int digits) {
  long order = static_cast<long>(mpz_sizeinbase(value.get_num_mpz_t(), 10)) -
               static_cast<long>(mpz_sizeinbase(value.get_den_mpz_t(), 10));
  while (Scaled(value, order) < 1) --order;
  while (Scaled(value, order) >= 10) ++order;
  return RoundedAt(value, order - (digits - 1));
}

// Digits x 10^exponent in plain decimal notation: "4700", "0.0047".
std::string PlainText(const TRounded& rounded) {
  std::string text = rounded.digits.get_str();
  if (rounded.exponent >= 0)
    return text + std::string(static_cast<std::size_t>(rounded.exponent), '0');
  const auto places = static_cast<std::size_t>(-rounded.exponent);
  if (text.size() <= places) text.insert(0, places + 1 - text.size(), '0');
  text.insert(text.size() - places, 1, '.');
  return text;
}

}  // namespace

std::string ExactText(const mpq_class& value) {
  // A reduced fraction terminates in decimal when its denominator has no
  // prime factor but 2 and 5; then value x 10^n is whole for the n that
  // clears the larger of the two powers.
  mpz_class rest = value.get_den();
  unsigned twos = 0, fives = 0;
  while (mpz_divisible_ui_p(rest.get_mpz_t(), 2) != 0) {
    rest /= 2;
    ++twos;
  }
  while (mpz_divisible_ui_p(rest.get_mpz_t(), 5) != 0) {
    rest /= 5;
    ++fives;
  }
  if (rest != 1) return value.get_str();
  const unsigned places = std::max(twos, fives);
  const mpz_class scaled = value.get_num() * Power10(places) / value.get_den();
  std::string digits = mpz_class(abs(scaled)).get_str();
  if (places > 0) {
    if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
    digits.insert(digits.size() - places, 1, '.');
  }
  return (scaled < 0 ? "-" : "") + digits;
}
std::string SignedPercentText(const TDecimal& percent) {
  return (percent > TDecimal{} ? "+" : "") + DecimalText(percent) + "%";
}

std::string RoundedText(const mpq_class& value, int digits) {
  if (value <= 0) return ExactText(value);
  return PlainText(Significant(value, digits));
}

std::string ShownNumber(const mpq_class& value, int digits) {
  if (value <= 0) return ExactText(value);
  const TRounded rounded = Significant(value, digits);
  return (rounded.exact ? "" : std::string(kRoundedMark)) + PlainText(rounded);
}

std::string ShownOhms(const mpq_class& ohms) {
  if (ohms <= 0) return ExactText(ohms);
  TRounded rounded = Significant(ohms, kOhmsDigits);
  // The letter follows the rounded value, so 999.96 is 1K and not 1000.
  const long order = rounded.exponent + static_cast<long>(rounded.digits.get_str().size()) - 1;
  const long power = order >= 9 ? 9 : order >= 6 ? 6 : order >= 3 ? 3 : 0;
  const char* letter = power == 9 ? "G" : power == 6 ? "M" : power == 3 ? "K" : "";
  rounded.exponent -= power;
  return (rounded.exact ? "" : std::string(kRoundedMark)) + PlainText(rounded) + letter;
}

std::string DeviationText(const mpq_class& percent) {
  if (percent == 0) return "0%";
  const mpq_class magnitude = abs(percent);
  const TRounded rounded =
      magnitude * 100 < 1 ? Significant(magnitude, 2) : RoundedAt(magnitude, -2);
  return (percent > 0 ? "+" : "-") + PlainText(rounded) + "%";
}

}  // namespace vantorel
