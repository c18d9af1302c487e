#include "core/typed_value.h"

#include <array>
#include <cstddef>

namespace vantorel {

namespace {

constexpr std::string_view kSpaces = " \t";

// The words that may follow a value, longest first so "ohms" is not read
// as "ohm" followed by an "s".
constexpr std::array<std::string_view, 5> kOhmWords{"Ohms", "ohms", "Ohm", "ohm", "\xCE\xA9"};

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kSpaces);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

std::string_view WithoutOhmWord(std::string_view text) {
  for (const std::string_view word : kOhmWords) {
    if (text.size() >= word.size() && text.substr(text.size() - word.size()) == word) {
      return Trimmed(text.substr(0, text.size() - word.size()));
    }
  }
  return text;
}

// The power of ten a unit letter stands for, or none.
std::optional<int> LetterPower(char c) {
  switch (c) {
    case 'R': return 0;
    case 'K':
    case 'k': return 3;
    case 'M': return 6;
    case 'G': return 9;
    default: return std::nullopt;
  }
}

TValueReading Refuse(std::string message) { return {std::nullopt, std::move(message)}; }

// Why a character cannot be part of a value, in one sentence.
std::string UnknownCharacter(char c) {
  if (c == 'm') return "A lower-case m would mean milli; write M for megohms.";
  if (c == '-') return "A resistance cannot be negative.";
  if (c == ' ' || c == '\t') return "A value has no spaces inside it.";
  if (c > ' ' && c < 127) {
    return std::string("\"") + c + "\" is not part of a value; the letters are R, K, M and G.";
  }
  return "The value holds a character that is not part of a value.";
}

}  // namespace

TValueReading ReadValue(std::string_view text) {
  const std::string_view body = WithoutOhmWord(Trimmed(text));
  if (body.empty()) return Refuse("Type a value such as 4700, 4.7K or 4K7.");

  // One pass: the digits, where the point or letter stands, the letter's power.
  std::string digits;
  std::size_t decimals = 0;  // digits after the point or the letter that stands for it
  bool afterSeparator = false;
  std::optional<int> power;
  int points = 0;
  for (std::size_t i = 0; i < body.size(); ++i) {
    const char c = body[i];
    if (c >= '0' && c <= '9') {
      digits += c;
      if (afterSeparator) ++decimals;
    } else if (c == '.') {
      if (++points > 1) return Refuse("A value takes only one decimal point.");
      if (power) return Refuse("Write either a decimal point or a letter in its place, not both.");
      afterSeparator = true;
    } else if (const auto letterPower = LetterPower(c)) {
      if (power) return Refuse("A value takes only one of the letters R, K, M and G.");
      // A letter after a point must end the value: "4.7K", not "4.7K7".
      if (points == 1 && i + 1 != body.size()) {
        return Refuse("Write either a decimal point or a letter in its place, not both.");
      }
      power = letterPower;
      afterSeparator = true;
    } else {
      return Refuse(UnknownCharacter(c));
    }
  }
  if (digits.empty()) return Refuse("The value has no digits.");

  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return {TDecimal{}, {}};
  const std::size_t last = digits.find_last_not_of('0');
  if (last - first + 1 > kMostTypedDigits) {
    return Refuse("A value has at most " + std::to_string(kMostTypedDigits) +
                  " significant digits.");
  }
  if (decimals > 1000000) return Refuse("The value is out of range.");
  const auto parsed = ParseDecimal(std::string_view(digits).substr(first));
  if (!parsed) return Refuse("The value is out of range.");
  TDecimal value = *parsed;
  value.Exponent += power.value_or(0) - static_cast<int>(decimals);
  return {Normalised(value), {}};
}

}  // namespace vantorel
