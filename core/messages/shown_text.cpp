#include "core/messages/shown_text.h"

#include <cstdio>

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

std::string Escape(std::uint32_t point) {
  switch (point) {
    case '\n': return "\\n";
    case '\t': return "\\t";
    case '\r': return "\\r";
    default: break;
  }
  char text[12];
  std::snprintf(text, sizeof text, point < 0x80 ? "\\x%02x" : "\\u%04x",
                static_cast<unsigned>(point));
  return text;
}

// A byte that starts no UTF-8 character.
std::string EscapeByte(unsigned char byte) {
  char text[8];
  std::snprintf(text, sizeof text, "\\x%02x", static_cast<unsigned>(byte));
  return text;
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
  return point < 0x20 || (point >= 0x7F && point < 0xA0) ||  // C0, DEL, C1
         point == 0x00AD ||                                  // soft hyphen
         point == 0x061C ||                                  // Arabic letter mark
         point == 0x180E ||                                  // Mongolian vowel separator
         (point >= 0x200B && point <= 0x200F) ||             // zero widths, LRM, RLM
         (point >= 0x2028 && point <= 0x202E) ||             // separators, embeddings
         (point >= 0x2060 && point <= 0x206F) ||             // word joiner, isolates
         point == 0xFEFF ||                                  // byte-order mark
         (point >= 0xFFF9 && point <= 0xFFFB) ||             // interlinear annotation
         (point >= 0xE0000 && point <= 0xE007F);             // tags
}

std::string ShownWord(std::string_view word, std::size_t most) {
  std::string shown;
  std::size_t characters = 0;
  while (!word.empty()) {
    const TCharacter c = FirstCharacter(word);
    const std::size_t length = c.Length == 0 ? 1 : c.Length;
    if (characters == most) {
      std::size_t left = 0;
      for (; !word.empty(); ++left) {
        const std::size_t n = FirstCharacter(word).Length;
        word.remove_prefix(n == 0 ? 1 : n);
      }
      return Fill(Tr("{1}... ({2} more)"), {shown, std::to_string(left)});
    }
    if (c.Length == 0) {
      shown += EscapeByte(static_cast<unsigned char>(word[0]));
    } else {
      shown += MustEscape(c.Point) ? Escape(c.Point) : std::string(word.substr(0, length));
    }
    word.remove_prefix(length);
    ++characters;
  }
  return shown;
}

}  // namespace vantorel
