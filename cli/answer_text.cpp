// SPDX-License-Identifier: MIT
#include "cli/answer_text.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace vantorel::cli {

namespace {

mpz_class Power10(unsigned n) {
  mpz_class p;
  mpz_ui_pow_ui(p.get_mpz_t(), 10, n);
  return p;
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
  // Find the power p with 10^(digits-1) <= value x 10^p < 10^digits.
  int power = 0;
  const mpz_class low = Power10(static_cast<unsigned>(digits - 1));
  const mpz_class high = low * 10;
  mpq_class scaled = value;
  while (scaled < low) {
    scaled *= 10;
    ++power;
  }
  while (scaled >= high) {
    scaled /= 10;
    --power;
  }
  mpz_class rounded = (2 * scaled.get_num() + scaled.get_den()) / (2 * scaled.get_den());
  TDecimal result{static_cast<std::int64_t>(rounded.get_si()), -power};
  return DecimalText(Normalised(result));
}

// An exact decimal as the shortest JSON number that names it: whole values
// as integers (4700, 999000000000), others through the nearest double, whose
// shortest form is the decimal itself for up to 15 significant digits (4.7,
// 0.22), which is all a typed value may have; and as every value read lies
// from 10^-6 to 10^15 ohms, no value comes out as 0 or in a long exponent.
nlohmann::ordered_json JsonNumber(const TDecimal& value) {
  const TDecimal v = Normalised(value);
  if (v.Exponent >= 0 && v.Exponent <= 18) {
    std::int64_t whole = v.Significand;
    bool fits = true;
    for (int i = 0; i < v.Exponent && fits; ++i) {
      fits = whole <= std::numeric_limits<std::int64_t>::max() / 10;
      whole *= fits ? 10 : 1;
    }
    if (fits) return whole;
  }
  return ToDouble(v);
}

std::string Table(const std::vector<std::vector<std::string>>& rows) {
  std::vector<std::size_t> widths;
  for (const auto& row : rows) {
    widths.resize(std::max(widths.size(), row.size()));
    for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], row[i].size());
  }
  std::string text;
  for (const auto& row : rows) {
    std::string line;
    for (std::size_t i = 0; i < row.size(); ++i) {
      line += row[i];
      if (i + 1 < row.size()) line += std::string(widths[i] - row[i].size() + 3, ' ');
    }
    text += line + "\n";
  }
  return text;
}

}  // namespace vantorel::cli
