/*
 * Rounds exact rationals to a given number of significant digits and writes them as text. Zero,
 * and in the first two functions negatives, are answered before Rounded, which needs a positive
 * value. The arithmetic stays in GMP integers and rationals, so the exactness flag that decides
 * the "~" is never a floating-point guess.
 */
#include "workbench/shown_numbers.h"

#include <string>

#include "core/code/decimal.h"

namespace vantorel {

namespace {

// A positive value rounded to `digits` significant digits, half away from
// zero, as an exact decimal, and whether that is the value itself.
struct TRoundedDecimal {
  TDecimal Value;
  bool Exact = false;
};

// `n` must not be negative, as the cast would make it a huge power; Shifted negates its exponent
// to keep to this.
mpz_class PowerOfTen(long n) {
  mpz_class p;
  mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(n));
  return p;
}

// value x 10^-exponent.
mpq_class Shifted(const mpq_class& value, long exponent) {
  return exponent >= 0 ? mpq_class(value / PowerOfTen(exponent))
                       : mpq_class(value * PowerOfTen(-exponent));
}

TRoundedDecimal Rounded(const mpq_class& value, int digits) {
  // The digit counts give only an estimate; the loops settle it so that 1 <= value / 10^order <
  // 10. For 2/3 it starts at 0 and ends at -1.
  long order = static_cast<long>(mpz_sizeinbase(value.get_num_mpz_t(), 10)) -
               static_cast<long>(mpz_sizeinbase(value.get_den_mpz_t(), 10));
  while (Shifted(value, order) < 1) --order;
  while (Shifted(value, order) >= 10) ++order;
  const long exponent = order - (digits - 1);
  const mpq_class scaled = Shifted(value, exponent);
  // Adds one half and truncates, in integers: 2/3 to 5 digits has exponent -5, scaled 200000/3,
  // and (400000 + 3) / 6 gives 66667.
  const mpz_class whole = (2 * scaled.get_num() + scaled.get_den()) / (2 * scaled.get_den());
  return {{static_cast<std::int64_t>(whole.get_si()), static_cast<int>(exponent)},
          scaled.get_den() == 1 && scaled.get_num() == whole};
}

QString Marked(const TRoundedDecimal& rounded, const std::string& text) {
  return QString::fromStdString((rounded.Exact ? "" : "~") + text);
}

}  // namespace

QString ShownOhmsValue(const mpq_class& ohms, int digits) {
  if (ohms <= 0) return QString::fromStdString(ohms.get_str());
  const TRoundedDecimal rounded = Rounded(ohms, digits);
  return Marked(rounded, OhmsText(rounded.Value));
}

QString ShownPlainNumber(const mpq_class& value, int digits) {
  if (value <= 0) return QString::fromStdString(value.get_str());
  const TRoundedDecimal rounded = Rounded(value, digits);
  return Marked(rounded, DecimalText(rounded.Value));
}

QString ShownDeviation(const mpq_class& percent) {
  if (percent == 0) return QStringLiteral("0%");
  // Rounded gets the magnitude, and the sign is put back from `percent`.
  const TRoundedDecimal rounded = Rounded(abs(percent), 3);
  return QString::fromStdString((percent > 0 ? "+" : "-") + DecimalText(rounded.Value) + "%");
}

}  // namespace vantorel
