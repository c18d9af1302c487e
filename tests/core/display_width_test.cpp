// SPDX-License-Identifier: MIT
// The columns a text takes on a terminal (core/messages/display_width.h),
// each case worked out by hand from Unicode's East Asian Width and general
// categories, as wcwidth counts them.
#include "core/messages/display_width.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string_view>

namespace vantorel {
namespace {

// The cases fill this aggregate by position, so the order of the fields matters. PrintTo has to
// stay in the same namespace as this type, because GoogleTest finds it by argument-dependent
// lookup.
struct TWidthCase {
  const char* What;
  // A hex escape takes in every hex digit that follows it, so a case with a letter such as b after
  // an escape splits its literal in two. The length is taken up to the first zero byte, so a text
  // containing one would need its length given.
  std::string_view Text;
  // Neither bytes nor characters: the Chinese usage word with its colon is 7 bytes and 3
  // characters, but 2 + 2 + 1 = 5 columns.
  std::size_t Columns;
};

// A failure names its case.
void PrintTo(const TWidthCase& c, std::ostream* out) { *out << c.What; }

// The fixture only carries the parameter type. Each value becomes a test of its own, numbered by
// its position in the list, so inserting a case renumbers those after it.
class DisplayWidthTest : public testing::TestWithParam<TWidthCase> {};

TEST_P(DisplayWidthTest, CountsTerminalColumns) {
  // A combining mark adds nothing, so e followed by U+0301 is one column. Each byte that does not
  // decode counts as one column: E6 BC followed by A is 1 + 1 + 1 = 3.
  EXPECT_EQ(DisplayWidth(GetParam().Text), GetParam().Columns) << GetParam().What;
}

// The UTF-8 bytes are written out, so the case says what it holds whatever
// the editor shows.
INSTANTIATE_TEST_SUITE_P(
    Texts, DisplayWidthTest,
    testing::Values(TWidthCase{"nothing", "", 0}, TWidthCase{"ASCII", "4.7K Ohm", 8},
                    TWidthCase{"plus-minus sign, Latin-1", "\xC2\xB1 5%", 4},
                    TWidthCase{"e acute, one character", "caf\xC3\xA9", 4},
                    TWidthCase{"e and a combining acute U+0301", "cafe\xCC\x81", 4},
                    TWidthCase{"combining enclosing circle U+20DD (Me)", "1\xE2\x83\x9D", 1},
                    TWidthCase{"ideograph U+6F22", "\xE6\xBC\xA2", 2},
                    TWidthCase{"Chinese usage word, two ideographs and a colon",
                               "\xE7\x94\xA8\xE6\xB3\x95:", 5},
                    TWidthCase{"katakana U+30AB", "\xE3\x82\xAB", 2},
                    TWidthCase{"Japanese usage word: ideograph, hiragana, ideograph, colon",
                               "\xE4\xBD\xBF\xE3\x81\x84\xE6\x96\xB9:", 7},
                    TWidthCase{"full-width A U+FF21", "\xEF\xBC\xA1", 2},
                    TWidthCase{"full-width colon U+FF1A", "\xEF\xBC\x9A", 2},
                    TWidthCase{"half-width katakana U+FF76", "\xEF\xBD\xB6", 1},
                    TWidthCase{"hiragana and the voiced mark U+3099, wide but combining",
                               "\xE3\x81\x8B\xE3\x82\x99", 2},
                    TWidthCase{"emoji U+1F600, of width W", "\xF0\x9F\x98\x80", 2},
                    TWidthCase{"zero width space U+200B (Cf)",
                               "a\xE2\x80\x8B"
                               "b",
                               2},
                    TWidthCase{"soft hyphen, shown where a line breaks", "\xC2\xAD", 1},
                    TWidthCase{"two Cyrillic letters", "\xD0\x97\xD0\xBD", 2},
                    TWidthCase{"a bad byte",
                               "a\xFF"
                               "b",
                               3},
                    TWidthCase{"a stray continuation byte", "\x80", 1},
                    TWidthCase{"an ideograph cut short: two bad bytes",
                               "\xE6\xBC"
                               "A",
                               3},
                    TWidthCase{"overlong slash: two bad bytes", "\xC0\xAF", 2},
                    TWidthCase{"a surrogate: three bad bytes", "\xED\xA0\x80", 3}));

}  // namespace
}  // namespace vantorel
