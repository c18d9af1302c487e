#pragma once
// How many columns of a terminal a text takes, as wcwidth counts them for
// Unicode: a wide or full-width character (an ideograph, a kana, "Ａ") two,
// a combining mark (U+0301 after "e") and a format character (U+200B) none,
// every other character one, a control character too (no shown text holds
// one: it is escaped). What lines up columns of text for people: the help's
// and the answers' tables. The characters of no column or two are read from
// Unicode's data at build time (UnicodeData.txt and EastAsianWidth.txt of
// Debian's unicode-data) by unicode_tables.py. No locale is involved.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace vantorel {

// The code points First to Last, each Columns (0 or 2) wide.
struct TWidthRange {
  std::uint32_t First = 0;
  std::uint32_t Last = 0;
  std::uint8_t Columns = 1;
};

// Sorted, apart from each other; a code point in none is one column wide.
std::span<const TWidthRange> WidthRanges();

// The columns of one code point: 0, 1 or 2.
std::size_t CharacterColumns(std::uint32_t point);

// The columns of UTF-8 text; a byte that is no UTF-8 (a stray continuation
// byte, a sequence cut short, an overlong form) counts one, as terminals
// show each as a replacement character: "a\xffb" is 3.
std::size_t DisplayWidth(std::string_view utf8);

}  // namespace vantorel
