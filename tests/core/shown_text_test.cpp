// SPDX-License-Identifier: MIT
// The one rule by which outside text is echoed (core/messages/shown_text.h):
// every control and format character of Unicode's own data escaped, walked
// code point by code point from UnicodeData.txt as this test reads it; worked
// examples; and echoes that read back to the text they came from.
#include "core/messages/shown_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>

namespace vantorel {
namespace {

std::string Utf8(std::uint32_t point) {
  std::string s;
  if (point < 0x80) {
    s += static_cast<char>(point);
  } else if (point < 0x800) {
    s += static_cast<char>(0xC0 | (point >> 6));
    s += static_cast<char>(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    s += static_cast<char>(0xE0 | (point >> 12));
    s += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (point >> 18));
    s += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (point & 0x3F));
  }
  return s;
}

// The code points of Unicode's categories Cc, Cf, Zl and Zp, read here from
// UnicodeData.txt on its own (its First/Last ranges hold none of them today,
// but are read as ranges all the same).
std::set<std::uint32_t> ControlAndFormatCharacters() {
  std::ifstream data(VANTOREL_UNICODE_DATA);
  std::set<std::uint32_t> points;
  std::string line;
  std::uint32_t first = 0;
  while (std::getline(data, line)) {
    std::istringstream fields(line);
    std::string code, name, category;
    std::getline(fields, code, ';');
    std::getline(fields, name, ';');
    std::getline(fields, category, ';');
    const auto point = static_cast<std::uint32_t>(std::stoul(code, nullptr, 16));
    if (name.ends_with(", First>")) {
      first = point;
      continue;
    }
    const std::uint32_t from = name.ends_with(", Last>") ? first : point;
    if (category == "Cc" || category == "Cf" || category == "Zl" || category == "Zp") {
      for (std::uint32_t p = from; p <= point; ++p) points.insert(p);
    }
  }
  return points;
}

// An escape as the header writes it: \n \t \r, \xHH, \uHHHH, \UHHHHHHHH.
std::string EscapeOf(std::uint32_t point) {
  if (point == '\n') return "\\n";
  if (point == '\t') return "\\t";
  if (point == '\r') return "\\r";
  char text[16];
  if (point < 0x80) {
    std::snprintf(text, sizeof text, "\\x%02x", static_cast<unsigned>(point));
  } else if (point < 0x10000) {
    std::snprintf(text, sizeof text, "\\u%04x", static_cast<unsigned>(point));
  } else {
    std::snprintf(text, sizeof text, "\\U%08x", static_cast<unsigned>(point));
  }
  return text;
}

TEST(ShownWord, EveryControlAndFormatCharacterOfUnicodeIsEscapedAndNoOther) {
  const std::set<std::uint32_t> escaped = ControlAndFormatCharacters();
  // Unicode 15: 65 controls (fixed for ever), 170 format characters, one
  // line separator and one paragraph separator; later versions add format
  // characters only.
  ASSERT_GE(escaped.size(), 65u + 170u + 2u) << VANTOREL_UNICODE_DATA;
  std::size_t wrong = 0;
  for (std::uint32_t point = 0; point <= 0x10FFFF; ++point) {
    if (point >= 0xD800 && point <= 0xDFFF) continue;  // no UTF-8 character
    const bool must = escaped.contains(point);
    const std::string expected = must            ? EscapeOf(point)
                                 : point == '\\' ? "\\\\"
                                 : point == '\'' ? "\\'"
                                                 : Utf8(point);
    const std::string shown = ShownWord(Utf8(point));
    if ((shown != expected || MustEscape(point) != must) && ++wrong <= 20) {
      ADD_FAILURE() << std::hex << "U+" << point << " shown as " << shown << ", expected "
                    << expected;
    }
  }
  EXPECT_EQ(wrong, 0u);
}

TEST(ShownWord, WorkedExamples) {
  const struct {
    std::string word;
    TQuotes quotes;
    std::string shown;
  } cases[] = {
      // A typed backslash and a real ESC: two echoes.
      {"\\x1b", TQuotes::Apostrophes, "\\\\x1b"},
      {"\x1b", TQuotes::Apostrophes, "\\x1b"},
      {"a\\", TQuotes::None, "a\\\\"},
      // The quote the echo stands in, and only that one.
      {"x' in band 9; did you mean 'red", TQuotes::Apostrophes,
       "x\\' in band 9; did you mean \\'red"},
      {"say \"hi\"", TQuotes::Apostrophes, "say \"hi\""},
      {"say \"hi\" it's", TQuotes::QuotationMarks, "say \\\"hi\\\" it's"},
      {"it's \"so\"", TQuotes::None, "it's \"so\""},
      // The format characters that once went through raw, each by its
      // number: U+0600 to U+0605, U+06DD, U+070F, U+0890, U+0891, U+08E2.
      {"\u0600\u0601\u0602\u0603\u0604\u0605", TQuotes::Apostrophes,
       "\\u0600\\u0601\\u0602\\u0603\\u0604\\u0605"},
      {"a\u06dd\u070f\u0890\u0891\u08e2b", TQuotes::Apostrophes,
       "a\\u06dd\\u070f\\u0890\\u0891\\u08e2b"},
      // Beyond U+FFFF in eight digits, whatever follows: U+110BD, U+110CD,
      // U+13430, U+13438, U+1BCA0, U+1BCA3, U+1D173, U+1D17A.
      {"\U000110bd\U000110cd"
       "d",
       TQuotes::Apostrophes, "\\U000110bd\\U000110cdd"},
      {"\U00013430\U00013438\U0001bca0\U0001bca3", TQuotes::Apostrophes,
       "\\U00013430\\U00013438\\U0001bca0\\U0001bca3"},
      {"\U0001d173\U0001d17a", TQuotes::Apostrophes, "\\U0001d173\\U0001d17a"},
      // A BMP escape followed by a hex digit stays two pieces.
      {"\u2066"
       "b",
       TQuotes::Apostrophes, "\\u2066b"},
      // Not UTF-8, byte by byte, beside a character's own \x escape.
      {"\xc0\xaf\x7f", TQuotes::Apostrophes, "\\xc0\\xaf\\x7f"},
      // Printable letters of any script, and spaces, as they are.
      {"4,7 k\u03a9 \u00a0\u3000", TQuotes::Apostrophes, "4,7 k\u03a9 \u00a0\u3000"},
  };
  for (const auto& c : cases) EXPECT_EQ(ShownWord(c.word, 32, c.quotes), c.shown) << c.word;
}

TEST(ShownWord, AnEscapedMarkCountsAsOneCharacterOfTheCut) {
  // 31 apostrophes and 2 more characters: the 32 shown are 31 escaped
  // apostrophes and an "a", then the one character left out.
  EXPECT_EQ(ShownWord(std::string(31, '\'') + "ab"), [] {
    std::string s;
    for (int i = 0; i < 31; ++i) s += "\\'";
    return s + "a... (1 more)";
  }());
}

// A value named in quotation marks: their mark is escaped, an apostrophe not.
TEST(QuotedWord, EscapesTheQuotationMarksItStandsIn) {
  EXPECT_EQ(QuotedWord("0\n2"), "\"0\\n2\"");
  EXPECT_EQ(QuotedWord("a'b\"c"), "\"a'b\\\"c\"");
  EXPECT_EQ(QuotedWord(""), "\"\"");
}

TEST(ShownLine, EscapesWhatBreaksTheLineAndKeepsOurMarks) {
  const struct {
    std::string line;
    std::string shown;
  } cases[] = {
      {"unknown colour 're\\u2028d' in band 1", "unknown colour 're\\u2028d' in band 1"},
      {"cannot read '4\"7': \"\\\"\" is not R", "cannot read '4\"7': \"\\\"\" is not R"},
      {"slipped in: \x1b[31m\u202e\xff", "slipped in: \\x1b[31m\\u202e\\xff"},
  };
  for (const auto& c : cases) EXPECT_EQ(ShownLine(c.line, 400), c.shown) << c.line;
  EXPECT_EQ(ShownLine(std::string(401, 'x'), 400), std::string(400, 'x') + "... (1 more)");
}

// Reads an echo back by the header's rule: every backslash starts an
// escape whose second character tells its length. Bytes come back as
// themselves, characters as UTF-8.
std::string ReadBack(std::string_view shown) {
  std::string text;
  while (!shown.empty()) {
    if (shown[0] != '\\') {
      text += shown[0];
      shown.remove_prefix(1);
      continue;
    }
    const char kind = shown[1];
    const std::size_t digits = kind == 'x' ? 2 : kind == 'u' ? 4 : kind == 'U' ? 8 : 0;
    if (digits == 0) {
      text += kind == 'n' ? '\n' : kind == 't' ? '\t' : kind == 'r' ? '\r' : kind;
    } else {
      const auto value =
          static_cast<std::uint32_t>(std::stoul(std::string(shown.substr(2, digits)), nullptr, 16));
      text += kind == 'x' && value >= 0x80 ? std::string(1, static_cast<char>(value)) : Utf8(value);
    }
    shown.remove_prefix(2 + digits);
  }
  return text;
}

TEST(ShownWord, ReadsBackToTheTextItCameFrom) {
  // Texts made of the pieces that could be mistaken for each other: marks,
  // the letters and digits of escapes, controls, format characters (BMP and
  // beyond), bytes that are no UTF-8, printable letters.
  const std::string pieces[] = {"\\",       "'",      "\"",         "x",    "u",    "U",
                                "1",        "b",      "0",          "\x1b", "\n",   "\x7f",
                                "\u0085",   "\u202e", "\U000110bd", "\xc0", "\xaf", "\xff",
                                "\xe2\x80", "\u03a9", "\U00013430", "n"};
  std::mt19937 random(30);
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    const auto count = random() % 12;
    for (std::uint32_t i = 0; i < count; ++i) text += pieces[random() % std::size(pieces)];
    for (const TQuotes quotes : {TQuotes::Apostrophes, TQuotes::QuotationMarks, TQuotes::None}) {
      const std::string shown = ShownWord(text, 1000, quotes);
      ASSERT_EQ(ReadBack(shown), text) << shown;
    }
  }
}

}  // namespace
}  // namespace vantorel
