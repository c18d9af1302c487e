#pragma once
// Outside text (a word from the command line, an environment value, a
// character the value reader refuses, what Qt said) made safe to echo inside
// one line of ours, by one rule wherever it is echoed. Every character is
// shown as itself but for these:
//
// - the backslash, with which every escape starts, is written twice: \\ ;
// - the quote mark the echo stands in (the apostrophe of the command's
//   '...', unless the caller names the quotation mark of "..." or none) is
//   written after a backslash: \' or \" ;
// - the control and format characters and the line and paragraph
//   separators (Unicode's categories Cc, Cf, Zl and Zp, read from Unicode's
//   data at build time: core/messages/escaped_characters.h) are written as
//   escapes: \n, \t, \r, then \x and two hex digits below U+0080, \u and
//   four up to U+FFFF, \U and eight beyond;
// - bytes that are not UTF-8 (a broken or overlong sequence, a surrogate, a
//   code point beyond U+10FFFF) are written byte by byte as \x and two hex
//   digits: 80 to FF, which no character's \x escape is.
//
// So every backslash shown starts an escape whose second character tells its
// length, and an echo reads back to one text only: a word of at most `most`
// characters is shown one-to-one. A longer one is cut after `most`
// characters with "..." and the count left out ("1111... (99968 more)"),
// which no word of `most` characters or fewer shows: read back, the cut
// text would be longer than that.
//
// Worked examples, each echo in '...' (the left column as typed, C escapes
// naming the raw characters and bytes):
//
//   "\\x1b" (4 characters)    '\\x1b'
//   "\x1b" (ESC)              '\x1b'
//   "x' in band 9"            'x\' in band 9'
//   "say \"hi\""              'say "hi"'     (in "...": "say \"hi\"")
//   "4k7\u202e"               '4k7\u202e'
//   "\u0600" "\u06dd"         '\u0600' '\u06dd'
//   "a\U000110bd"             'a\U000110bd'  (eight digits: never \u110b, "d")
//   "\xc0\xaf" (overlong /)   '\xc0\xaf'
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

// Whether a character is shown as an escape rather than as itself wherever
// it stands: one of Unicode's Cc, Cf, Zl and Zp.
bool MustEscape(std::uint32_t point);

// The quote marks an echo stands in, whose mark is escaped inside it.
enum class TQuotes { Apostrophes, QuotationMarks, None };

// The text by the rule above, cut after `most` characters.
inline constexpr std::size_t kMostShownCharacters = 32;
std::string ShownWord(std::string_view word, std::size_t most = kMostShownCharacters,
                      TQuotes quotes = TQuotes::Apostrophes);

// The text by the rule above between quotation marks, as a line of ours
// names a value from the environment: 0, a newline and 2 are written as
// "0\n2", the quotation marks included; a quotation mark inside as \".
std::string QuotedWord(std::string_view word, std::size_t most = kMostShownCharacters);

// A whole line of ours, whose echoes were made by ShownWord: the characters
// that must be escaped wherever they stand (MustEscape) and the bytes that
// are not UTF-8 are, should outside text have slipped in unescaped; its
// backslashes and quote marks are our own and stay. Cut as ShownWord cuts.
std::string ShownLine(std::string_view line, std::size_t most);

}  // namespace vantorel
