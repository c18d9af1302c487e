#include "core/code/typed_value.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>

#include "core/messages/ascii.h"
#include "core/messages/shown_text.h"
#include "core/messages/translation.h"

namespace vantorel {

namespace {

// Spaces as they come from a terminal or a pasted text: ASCII whitespace and
// the no-break (U+00A0), thin (U+2009) and narrow no-break (U+202F) spaces
// that typeset values carry between number and unit.
constexpr std::array<std::string_view, 9> kSpaces{
    " ", "\t", "\n", "\r", "\v", "\f", "\xC2\xA0", "\xE2\x80\x89", "\xE2\x80\xAF"};
// The ohm sign as the Greek capital omega (U+03A9) and as the ohm sign (U+2126).
constexpr std::array<std::string_view, 2> kOhmSigns{"\xCE\xA9", "\xE2\x84\xA6"};

constexpr const char* kMilli = kMilliRefusal;
constexpr const char* kOneLetter = Marked("Only one of the letters R, K, M, G.");
constexpr const char* kNotBoth = Marked("A point or a letter, not both.");
constexpr const char* kNegative = Marked("A resistance is never negative.");

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the space that starts at `at`, or 0.
std::size_t SpaceAt(std::string_view text, std::size_t at) {
  for (const std::string_view space : kSpaces) {
    if (text.substr(at).starts_with(space)) return space.size();
  }
  return 0;
}

std::string_view Trimmed(std::string_view text) {
  while (const std::size_t n = SpaceAt(text, 0)) text.remove_prefix(n);
  for (bool trimmed = true; trimmed && !text.empty();) {
    trimmed = false;
    for (const std::string_view space : kSpaces) {
      if (text.ends_with(space)) {
        text.remove_suffix(space.size());
        trimmed = true;
      }
    }
  }
  return text;
}

// The length of an ohm word (ohm, ohms in any case, an ohm sign) at `at`, or 0.
std::size_t OhmWordAt(std::string_view text, std::size_t at) {
  const std::string_view rest = text.substr(at);
  for (const std::string_view sign : kOhmSigns) {
    if (rest.starts_with(sign)) return sign.size();
  }
  if (rest.size() < 3 || AsciiLower(rest.substr(0, 3)) != "ohm") return 0;
  return rest.size() > 3 && AsciiLower(rest[3]) == 's' ? 4 : 3;
}

// The power of ten a letter stands for, or none. Lower-case m is milli, never mega.
std::optional<int> LetterPower(char c) {
  switch (c) {
    case 'R':
    case 'r': return 0;
    case 'K':
    case 'k': return 3;
    case 'M': return 6;
    case 'G':
    case 'g': return 9;
    default: return std::nullopt;
  }
}

// Why the character at `at` cannot be part of a value, naming it by the
// rule every echo follows (a control character or a broken byte is not named).
std::string UnknownCharacter(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x20 || lead == 0x7F) return Tr("No control characters in a value.");
  const TCharacter c = FirstCharacter(text.substr(at));
  // C1 controls (U+0080 to U+009F) are no characters of a text either.
  if (c.Length == 0 || (c.Point >= 0x80 && c.Point < 0xA0))
    return Tr("Not a character of a value.");
  return Fill(
      // TRANSLATORS: a sentence of the value reader, in the window's hint strip and, as a clause,
      // in the command's refusals: {1} the letter typed ("Z"); R, K, M and G stay as they are.
      Tr("\"{1}\" is not R, K, M or G."),
      {ShownWord(text.substr(at, c.Length), kMostShownCharacters, TQuotes::QuotationMarks)});
}

TValueReading Refuse(std::string message) { return {std::nullopt, std::move(message)}; }

// One pass over a trimmed text: a sign, the number (digits with a point,
// comma or letter among them), spaces, a prefix letter, spaces, an ohm word.
class TReader {
 public:
  explicit TReader(std::string_view text) : m_text(text) {}

  TValueReading Read() {
    m_negative = At() == '-';
    if (m_negative) ++m_at;
    if (auto problem = ReadNumber()) return Refuse(std::move(*problem));
    if (auto problem = ReadUnit()) return Refuse(std::move(*problem));
    if (m_at < m_text.size()) return Refuse(Leftover());
    if (m_digits.empty()) {
      return Refuse(m_separator || m_prefix ? Tr("The value has no digits.")
                                            : Tr("Type a value such as 4K7."));
    }
    return Value();
  }

 private:
  char At() const { return m_at < m_text.size() ? m_text[m_at] : '\0'; }
  char Next() const { return m_at + 1 < m_text.size() ? m_text[m_at + 1] : '\0'; }
  bool LetterSeparator() const {
    return m_separator != 0 && m_separator != '.' && m_separator != ',';
  }

  void SkipSpaces() {
    while (const std::size_t n = SpaceAt(m_text, m_at)) {
      m_at += n;
      m_spaced = true;
    }
  }

  std::optional<std::string> ReadNumber() {
    for (; m_at < m_text.size(); ++m_at) {
      const char c = At();
      if (IsDigit(c)) {
        m_digits += c;
        if (m_separator) ++m_decimals;
      } else if (c == '.' || c == ',') {
        if (m_separator == ',' || (m_separator == '.' && c == ',')) {
          return Tr("No thousands separators.");
        }
        if (m_separator == '.') return Tr("Only one decimal point.");
        if (m_separator) return Tr(kNotBoth);
        m_separator = c;
      } else if (c == 'm' && IsDigit(Next())) {
        return Tr(kMilli);
      } else if (LetterPower(c) && IsDigit(Next())) {
        // A letter among the digits stands for the point: 4K7, R47.
        if (LetterSeparator()) return Tr(kOneLetter);
        if (m_separator) return Tr(kNotBoth);
        m_separator = c;
        m_power = *LetterPower(c);
      } else {
        break;
      }
    }
    return std::nullopt;
  }

  std::optional<std::string> ReadUnit() {
    SkipSpaces();
    if (const auto power = LetterPower(At())) {
      if (LetterSeparator()) return Tr(kOneLetter);
      m_power = *power;
      m_prefix = true;
      ++m_at;
      SkipSpaces();
    }
    if (const std::size_t n = OhmWordAt(m_text, m_at)) {
      m_at += n;
      SkipSpaces();
    }
    return std::nullopt;
  }

  // Why the text goes on after the value had ended.
  std::string Leftover() const {
    const char c = At();
    if (c == 'm') return Tr(kMilli);
    if ((c == '.' || c == ',') && m_prefix && !m_spaced) return Tr(kNotBoth);
    if (IsDigit(c) || c == '.' || c == ',') {
      return m_spaced ? Tr("No spaces inside a value.") : Tr("A value ends with its unit.");
    }
    if (LetterPower(c)) {
      return LetterSeparator() || m_prefix ? Tr(kOneLetter)
                                           : Tr("Put the letter before the ohm word.");
    }
    if (c == '-' && m_at == 0) return Tr(kNegative);
    if (OhmWordAt(m_text, m_at)) return Tr("Only one ohm word.");
    return UnknownCharacter(m_text, m_at);
  }

  TValueReading Value() const {
    const std::size_t first = m_digits.find_first_not_of('0');
    if (first == std::string::npos) return {TDecimal{}, {}};  // zero, -0 too
    if (m_negative) return Refuse(Tr(kNegative));
    const std::size_t whole = m_digits.size() - m_decimals;
    if (m_separator == ',' && m_decimals == 3 && first < whole) {
      return Refuse(Tr("A thousands separator? Write 4700."));
    }
    const std::size_t last = m_digits.find_last_not_of('0');
    const std::size_t significant = last - first + 1;
    if (significant > static_cast<std::size_t>(kMostTypedDigits)) {
      // TRANSLATORS: {1} the most significant digits a value may have ("15").
      return Refuse(Fill(TrN("At most {1} significant digit.", "At most {1} significant digits.",
                             kMostTypedDigits),
                         {std::to_string(kMostTypedDigits)}));
    }
    const long long exponent = static_cast<long long>(m_power) +
                               static_cast<long long>(m_digits.size() - 1 - last) -
                               static_cast<long long>(m_decimals);
    const long long order = exponent + static_cast<long long>(significant) - 1;
    std::int64_t significand = 0;
    std::from_chars(m_digits.data() + first, m_digits.data() + last + 1, significand);
    if (order < kSmallestReadPower || order > kLargestReadPower ||
        (order == kLargestReadPower && significand != 1)) {
      // TRANSLATORS: a sentence of the value reader: {1} and {2} the powers of ten of the smallest
      // and largest values read ("-6", "15").
      return Refuse(Fill(Tr("Far outside 10^{1} to 10^{2} ohms."),
                         {std::to_string(kSmallestReadPower), std::to_string(kLargestReadPower)}));
    }
    return {TDecimal{significand, static_cast<int>(exponent)}, {}};
  }

  std::string_view m_text;
  std::size_t m_at = 0;
  bool m_negative = false;
  std::string m_digits;
  std::size_t m_decimals = 0;  // digits after the separator
  char m_separator = 0;        // '.', ',', or the letter that stands for the point
  int m_power = 0;
  bool m_prefix = false;  // a letter after the number: 4.7K, 470 R
  bool m_spaced = false;  // a space stood somewhere after the number
};

}  // namespace

TValueReading ReadValue(std::string_view text) {
  const std::string_view body = Trimmed(text);
  if (body.empty()) return Refuse(Tr("Type a value such as 4K7."));
  return TReader(body).Read();
}

bool IsCompactValueCharacter(char c) {
  return (c >= '0' && c <= '9') || c == '.' || c == ',' || LetterPower(c).has_value();
}

std::string RefusedCharacter(std::string_view entry, std::string_view character) {
  if (character.size() == 1 && IsCompactValueCharacter(character[0])) return {};
  if (character == "m") return Tr(kMilli);
  if (character == "-" && entry.empty()) return Tr(kNegative);
  if (character.empty()) return Tr("Not a character of a value.");
  return UnknownCharacter(character, 0);
}

}  // namespace vantorel
