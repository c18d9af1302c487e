#include "core/code/smd_marking.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "core/code/e_series.h"
#include "core/messages/ascii.h"
#include "core/messages/shown_text.h"
#include "core/messages/translation.h"

namespace vantorel {

namespace {

// The EIA-96 multiplier letters by power of ten, the first of each the usual one.
struct TEiaLetter {
  char Letter;
  int Power;
};
constexpr std::array<TEiaLetter, 12> kEiaLetters{TEiaLetter{'Z', -3},
                                                 {'Y', -2},
                                                 {'R', -2},
                                                 {'X', -1},
                                                 {'S', -1},
                                                 {'A', 0},
                                                 {'B', 1},
                                                 {'H', 1},
                                                 {'C', 2},
                                                 {'D', 3},
                                                 {'E', 4},
                                                 {'F', 5}};

// The largest power a three- or four-digit marking writes: one digit.
constexpr int kLargestMarkingPower = 9;
// The finest step: R001, a thousandth of an ohm.
constexpr int kFinestMarkingPower = -3;

std::span<const int> E96() { return ESeriesByName("E96")->Values; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string PowerText(int power) { return DecimalText({1, power}); }

std::int64_t Power10(int n) {
  std::int64_t p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

// The power of ten of the leading digit: 4700 gives 3.
long long Order(const TDecimal& v) {
  return static_cast<long long>(v.Exponent) + SignificantDigits(v) - 1;
}

TSmdReading ZeroOhmReading() {
  // TRANSLATORS: how a marking of zeros (000) reads: a zero-ohm link, the part that stands for a
  // wire.
  return {TDecimal{}, TSmdKind::ZeroOhm, Tr("a zero-ohm link"), {}};
}

TSmdReading Refuse(std::string error) {
  return {std::nullopt, TSmdKind::ThreeDigit, {}, std::move(error)};
}

TSmdReading ReadEia96(std::string_view m) {
  const int code = (m[0] - '0') * 10 + (m[1] - '0');
  if (code < 1 || code > 96)
    // TRANSLATORS: {1} the two digits of the marking ("97").
    return Refuse(Fill(Tr("EIA-96 codes run from 01 to 96, not {1}"), {m.substr(0, 2)}));
  const auto letter = std::find_if(kEiaLetters.begin(), kEiaLetters.end(),
                                   [&](const TEiaLetter& l) { return l.Letter == m[2]; });
  if (letter == kEiaLetters.end()) {
    return Refuse(Fill(
        // TRANSLATORS: {1} the marking's letter ("Q"); the letters listed stay as they are.
        Tr("'{1}' is no EIA-96 multiplier letter; they are Z, Y, R, X, S, A, B, H, C, D, E and F"),
        {m.substr(2, 1)}));
  }
  const int value = E96()[static_cast<std::size_t>(code - 1)];
  return {Normalised({value, letter->Power}),
          TSmdKind::Eia96,
          // TRANSLATORS: how an EIA-96 marking reads, in the smd verb's answer: {1} its code
          // ("01"), {2} the E96 value the code stands for ("100"), {3} its letter ("C"), {4} the
          // letter's multiplier ("100").
          Fill(Tr("{1} is {2}, {3} is x {4}"),
               {m.substr(0, 2), std::to_string(value), m.substr(2, 1), PowerText(letter->Power)}),
          {}};
}

// Digits with an R for the point (4R7, R47, 10R0) or digits and a power (472, 4701).
TSmdReading ReadDigits(std::string_view m) {
  const TSmdKind kind = m.size() == 3 ? TSmdKind::ThreeDigit : TSmdKind::FourDigit;
  const std::size_t point = m.find('R');
  if (point != std::string_view::npos) {
    if (m.find('R', point + 1) != std::string_view::npos)
      return Refuse(Tr("a marking takes one R at most"));
    const auto value =
        ParseDecimal(std::string(m.substr(0, point)) + "." + std::string(m.substr(point + 1)));
    if (!value) return Refuse(Tr("a marking is digits with at most one R"));
    if (value->Significand == 0) return ZeroOhmReading();
    // TRANSLATORS: how a marking such as 4R7 reads: the letter R stands for the decimal point.
    return {Normalised(*value), kind, Tr("R marks the point"), {}};
  }
  const std::string_view digits = m.substr(0, m.size() - 1);
  const int power = m.back() - '0';
  std::int64_t significand = 0;
  for (const char c : digits) significand = significand * 10 + (c - '0');
  // No power of ten makes zero digits worth more: 001 and 0009 are links too.
  if (significand == 0) return ZeroOhmReading();
  return {Normalised({significand, power}),
          kind,
          // TRANSLATORS: how a marking such as 472 reads: {1} its digits ("47"), {2} the power of
          // ten the last digit gives ("2"), as in "47 x 10^2".
          Fill(Tr("{1} x 10^{2}"), {digits, std::to_string(power)}),
          {}};
}

// The marking of `digits` characters (2 or 3 digits, and a power or an R)
// that shows v exactly, if any. v is normalised and positive.
std::optional<std::string> DigitMarking(const TDecimal& v, int digits) {
  if (SignificantDigits(v) > digits) return std::nullopt;
  const long long order = Order(v);
  if (order >= digits - 1) {
    // digits x 10^power: 4700 is 47 x 10^2.
    const long long power = order - (digits - 1);
    if (power > kLargestMarkingPower) return std::nullopt;
    const std::int64_t shown = v.Significand * Power10(static_cast<int>(v.Exponent - power));
    return std::to_string(shown) + static_cast<char>('0' + power);
  }
  // Below 10^(digits-1): the whole part, R, then decimals to fill the digits.
  const long long whole = order < 0 ? 0 : order + 1;
  const long long decimals = digits - whole;
  if (v.Exponent + decimals < 0) return std::nullopt;
  std::string text =
      std::to_string(v.Significand * Power10(static_cast<int>(v.Exponent + decimals)));
  text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
  text.insert(static_cast<std::size_t>(whole), 1, 'R');
  return text;
}

std::vector<std::string> Eia96Markings(const TDecimal& v) {
  if (SignificantDigits(v) > 3) return {};
  const int power = static_cast<int>(Order(v) - 2);
  const auto value =
      static_cast<int>(v.Significand * Power10(static_cast<int>(v.Exponent - power)));
  const auto at = std::lower_bound(E96().begin(), E96().end(), value);
  if (at == E96().end() || *at != value) return {};
  const auto code = static_cast<int>(at - E96().begin()) + 1;
  std::vector<std::string> markings;
  for (const TEiaLetter& letter : kEiaLetters) {
    if (letter.Power != power) continue;
    markings.push_back(std::string(code < 10 ? "0" : "") + std::to_string(code) + letter.Letter);
  }
  return markings;
}

}  // namespace

std::string_view SmdKindName(TSmdKind kind) {
  switch (kind) {
    case TSmdKind::ZeroOhm: return "zero-ohm";
    case TSmdKind::ThreeDigit: return "three-digit";
    case TSmdKind::FourDigit: return "four-digit";
    case TSmdKind::Eia96: return "EIA-96";
  }
  return {};
}

std::string SmdKindWord(TSmdKind kind) {
  // The kinds as the smd verb's answer ("4.7K Ohm   three-digit: 47 x 10^2") and encode --smd's
  // list name them, in TSmdKind's order.
  static constexpr std::array kWords{
      // TRANSLATORS: a kind of SMD marking: zeros (000), the marking of a zero-ohm link.
      MarkedC("SMD marking", "zero-ohm"),
      // TRANSLATORS: a kind of SMD marking: three digits (472, 4R7).
      MarkedC("SMD marking", "three-digit"),
      // TRANSLATORS: a kind of SMD marking: four digits (4701, 10R0).
      MarkedC("SMD marking", "four-digit"),
      // TRANSLATORS: a kind of SMD marking: the EIA-96 code, two digits and a letter (01C); the
      // standard's name, kept as the language writes it.
      MarkedC("SMD marking", "EIA-96")};
  return TrC(kWords.at(static_cast<std::size_t>(kind)));
}

TSmdReading ReadSmdMarking(std::string_view marking) {
  while (!marking.empty() && (marking.front() == ' ' || marking.front() == '\t'))
    marking.remove_prefix(1);
  while (!marking.empty() && (marking.back() == ' ' || marking.back() == '\t'))
    marking.remove_suffix(1);
  std::string m = AsciiUpper(marking);
  if (!m.empty() && m.size() <= 4 && m.find_first_not_of('0') == std::string::npos) {
    return ZeroOhmReading();
  }
  const auto bad =
      std::find_if(m.begin(), m.end(), [](char c) { return !IsDigit(c) && (c < 'A' || c > 'Z'); });
  if (bad != m.end()) {
    const auto byte = static_cast<unsigned char>(*bad);
    return Refuse(
        byte > ' ' && byte < 0x7F
            // TRANSLATORS: {1} the character given ("#").
            ? Fill(Tr("'{1}' is not part of a marking"), {ShownWord(std::string(1, *bad))})
            : std::string(Tr("a marking holds digits and letters only")));
  }
  if (m.size() != 3 && m.size() != 4) {
    // TRANSLATORS: {1} how many characters the marking has ("5"); the examples stay as they are.
    return Refuse(Fill(Tr("a marking has 3 or 4 characters (472, 4R7, 01C, 4701, 10R0), not {1}"),
                       {std::to_string(m.size())}));
  }
  if (m.size() == 3 && IsDigit(m[0]) && IsDigit(m[1]) && !IsDigit(m[2])) return ReadEia96(m);
  const auto letter =
      std::find_if(m.begin(), m.end(), [](char c) { return !IsDigit(c) && c != 'R'; });
  if (letter != m.end()) {
    // TRANSLATORS: {1} the letter out of place ("K").
    return Refuse(Fill(Tr("'{1}' is out of place; only R marks the point, and an EIA-96 letter "
                          "ends a code of two digits"),
                       {std::string(1, *letter)}));
  }
  return ReadDigits(m);
}

std::optional<TDecimal> PointReadingOfEia96(std::string_view marking) {
  const TSmdReading reading = ReadSmdMarking(marking);
  if (!reading.Ohms || reading.Kind != TSmdKind::Eia96) return std::nullopt;
  std::string m(marking);
  std::erase_if(m, [](char c) { return c == ' ' || c == '\t'; });
  m = AsciiUpper(m);
  if (m.back() != 'R') return std::nullopt;
  return ReadDigits(m).Ohms;
}

std::vector<TSmdMarkings> SmdMarkingsFor(const TDecimal& value) {
  const TDecimal v = Normalised(value);
  if (v.Significand == 0) return {{TSmdKind::ZeroOhm, {"0", "000", "0000"}}};
  if (v.Significand < 0) return {};
  std::vector<TSmdMarkings> found;
  if (const auto three = DigitMarking(v, 2)) found.push_back({TSmdKind::ThreeDigit, {*three}});
  if (const auto four = DigitMarking(v, 3)) found.push_back({TSmdKind::FourDigit, {*four}});
  if (auto eia = Eia96Markings(v); !eia.empty()) found.push_back({TSmdKind::Eia96, std::move(eia)});
  return found;
}

std::string NoSmdMarking(const TDecimal& value) {
  const TDecimal v = Normalised(value);
  const std::string text = OhmsText(v);
  if (v.Significand < 0) return Tr("no marking shows a negative value");
  const int digits = SignificantDigits(v);
  if (digits > 3) {
    // TRANSLATORS: {1} the value asked for ("1.234K"), {2} how many
    // significant digits it has ("4").
    return Fill(TrN("{1} has {2} significant digit; a marking shows 3 at most",
                    "{1} has {2} significant digits; a marking shows 3 at most",
                    static_cast<unsigned long>(digits)),
                {text, std::to_string(digits)});
  }
  if (Order(v) > 2 + kLargestMarkingPower) {
    // TRANSLATORS: {1} the value asked for ("10G"), {2} the largest value a marking shows ("999M").
    return Fill(Tr("{1} is above the largest marking, 9999 ({2})"),
                {text, OhmsText({999, kLargestMarkingPower})});
  }
  // TRANSLATORS: {1} the value asked for ("0.0001"), {2} the finest value a marking shows
  // ("0.001").
  return Fill(Tr("{1} is finer than a marking shows; the finest is R001 ({2})"),
              {text, DecimalText({1, kFinestMarkingPower})});
}

}  // namespace vantorel
