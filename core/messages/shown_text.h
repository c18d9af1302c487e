#pragma once
// Outside text (a word from the command line, an environment value, a
// character the value reader refuses) made safe to echo inside one line of
// ours, by one rule wherever it is echoed:
//
// - control characters (C0, DEL, C1) and the format characters that reorder
//   or hide text (bidirectional marks and overrides, zero-width characters,
//   line and paragraph separators, the byte-order mark, the soft hyphen) are
//   written as escapes: \n, \t, \r, \x1b, \u202e;
// - bytes that are not UTF-8 (a broken or overlong sequence, a surrogate, a
//   code point beyond U+10FFFF) are written byte by byte: \xc0\xaf;
// - a long text is cut after `most` characters with "..." and the count of
//   characters left out: "1111... (99968 more)".
//
// It decides nothing about what a text means; the readers do.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vantorel {

// The UTF-8 character at the start of `text`: its length in bytes and its
// code point; a length of 0 when the bytes there are no character (empty
// text, a stray or missing continuation byte, an overlong form, a surrogate,
// beyond U+10FFFF).
struct TCharacter {
  std::size_t Length = 0;
  std::uint32_t Point = 0;
};
TCharacter FirstCharacter(std::string_view text);

// Whether a character is shown as an escape rather than as itself.
bool MustEscape(std::uint32_t point);

// The text with the escapes above, cut after `most` characters.
inline constexpr std::size_t kMostShownCharacters = 32;
std::string ShownWord(std::string_view word, std::size_t most = kMostShownCharacters);

}  // namespace vantorel
