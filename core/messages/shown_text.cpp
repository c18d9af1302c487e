#include "core/messages/shown_text.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <span>

#include "core/messages/escaped_characters.h"
#include "core/messages/translation.h"

namespace vantorel {

namespace {

// The smallest code point each length may hold (a smaller one is an overlong
// form, which would let "\xC0\xAF" pass for "/").
constexpr std::uint32_t kLeast[5] = {0, 0, 0x80, 0x800, 0x10000};

std::size_t LengthFromLead(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead < 0xE0) return 2;
  if (lead >= 0xE0 && lead < 0xF0) return 3;
  if (lead >= 0xF0 && lead < 0xF5) return 4;
  return 0;  // a continuation byte, C0, C1, F5 to FF
}

// Of a fixed length for each range, so that no escape runs into the
// characters after it (\u2066 then "b" is never \U0002066b).
std::string Escape(std::uint32_t point) {
  switch (point) {
    case '\n': return "\\n";
    case '\t': return "\\t";
    case '\r': return "\\r";
    default: break;
  }
  const char* form = point < 0x80 ? "\\x%02x" : point <= 0xFFFF ? "\\u%04x" : "\\U%08x";
  char text[12];
  std::snprintf(text, sizeof text, form, static_cast<unsigned>(point));
  return text;
}

// A byte that starts no UTF-8 character (always 80 to FF).
std::string EscapeByte(unsigned char byte) {
  char text[8];
  std::snprintf(text, sizeof text, "\\x%02x", static_cast<unsigned>(byte));
  return text;
}

std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (; !text.empty(); ++count) {
    const std::size_t n = FirstCharacter(text).Length;
    text.remove_prefix(n == 0 ? 1 : n);
  }
  return count;
}

// The marks of our own lines escaped besides: the backslash and a quote
// mark, or neither (a whole line of ours).
struct TMarks {
  bool Backslash = true;
  std::uint32_t Quote = 0;
};

std::string Shown(std::string_view text, std::size_t most, TMarks marks) {
  std::string shown;
  for (std::size_t characters = 0; !text.empty(); ++characters) {
    if (characters == most) {
      const std::size_t left = CharacterCount(text);
      // TRANSLATORS: a long word cut short in a message: {1} its beginning
      // ("xxxxxxxx"), {2} how many characters are left out ("40").
      return Fill(TrN("{1}... ({2} more)", "{1}... ({2} more)", left),
                  {shown, std::to_string(left)});
    }
    const TCharacter c = FirstCharacter(text);
    if (c.Length == 0) {
      shown += EscapeByte(static_cast<unsigned char>(text[0]));
      text.remove_prefix(1);
      continue;
    }
    if ((marks.Backslash && c.Point == '\\') || (marks.Quote != 0 && c.Point == marks.Quote))
      shown += '\\';
    shown += MustEscape(c.Point) ? Escape(c.Point) : std::string(text.substr(0, c.Length));
    text.remove_prefix(c.Length);
  }
  return shown;
}

}  // namespace

TCharacter FirstCharacter(std::string_view text) {
  if (text.empty()) return {};
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t n = LengthFromLead(lead);
  if (n == 0 || n > text.size()) return {};
  std::uint32_t point = n == 1 ? lead : lead & (0x7Fu >> n);
  for (std::size_t i = 1; i < n; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if ((byte & 0xC0) != 0x80) return {};
    point = (point << 6) | (byte & 0x3Fu);
  }
  if (point < kLeast[n] || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF) return {};
  return {n, point};
}

bool MustEscape(std::uint32_t point) {
  const std::span<const TCodeRange> ranges = EscapedCharacters();
  const auto after = std::ranges::upper_bound(ranges, point, {}, &TCodeRange::First);
  return after != ranges.begin() && point <= std::prev(after)->Last;
}

std::string ShownWord(std::string_view word, std::size_t most, TQuotes quotes) {
  const std::uint32_t quote = quotes == TQuotes::Apostrophes      ? '\''
                              : quotes == TQuotes::QuotationMarks ? '"'
                                                                  : 0;
  return Shown(word, most, {true, quote});
}

std::string ShownLine(std::string_view line, std::size_t most) {
  return Shown(line, most, {false, 0});
}

std::string QuotedWord(std::string_view word, std::size_t most) {
  return "\"" + ShownWord(word, most, TQuotes::QuotationMarks) + "\"";
}

}  // namespace vantorel
