/*
 * Walks a word's UTF-8 once, lowering ASCII directly and replacing other characters through the
 * sorted folding table; decoding consumes at least one byte each time, so malformed input cannot
 * stall the loop.
 */
#include "core/code/name_folding.h"

#include <algorithm>
#include <cstddef>

#include "core/code/known_colour_names.h"
#include "core/messages/ascii.h"

namespace vantorel {

namespace {

// Decoded rejects encoded surrogates, so a stray byte's code, U+DC80 to U+DCFF, cannot collide
// with a decoded character.
constexpr char32_t kStray = 0xDC00;

// Past the end this gives 0, which is no continuation byte, so a cut character fails Decoded's
// test.
unsigned Byte(std::string_view text, std::size_t at) {
  return at < text.size() ? static_cast<unsigned char>(text[at]) : 0U;
}

// The character of UTF-8 at `at` and its length in bytes; a stray byte, an
// overlong form, a surrogate or a cut character is one byte long.
std::pair<char32_t, std::size_t> Decoded(std::string_view text, std::size_t at) {
  const unsigned lead = Byte(text, at);
  const std::size_t length = lead >= 0xF0 && lead < 0xF5   ? 4
                             : lead >= 0xE0 && lead < 0xF0 ? 3
                             : lead >= 0xC2 && lead < 0xE0 ? 2
                                                           : 1;
  if (length == 1) return {lead < 0x80 ? lead : kStray + lead, 1};
  // Keeps the lead's payload bits: for C3 89, 0xC3 & 0x1F is 3, and the next byte makes 0xC9.
  char32_t point = lead & (0x7FU >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned next = Byte(text, at + i);
    if ((next & 0xC0U) != 0x80U) return {kStray + lead, 1};
    point = (point << 6U) | (next & 0x3FU);
  }
  const char32_t least = length == 3 ? 0x800 : length == 4 ? 0x10000 : 0x80;
  if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
    return {kStray + lead, 1};
  return {point, length};
}

}  // namespace

std::u32string FoldedName(std::string_view word) {
  const auto foldings = NameFoldings();
  std::u32string out;
  for (std::size_t at = 0; at < word.size();) {
    const auto [point, length] = Decoded(word, at);
    at += length;
    if (point < 0x80) {
      out += static_cast<char32_t>(AsciiLower(static_cast<char>(point)));
      continue;
    }
    const auto found = std::ranges::lower_bound(foldings, point, {}, &TNameFolding::From);
    if (found != foldings.end() && found->From == point) {
      // May append nothing or several characters, so lengths can differ.
      out += found->To;
    } else {
      out += point;
    }
  }
  return out;
}

}  // namespace vantorel
