// Words to codes and back: colour names decoded (case, aliases, every
// refusal with its message), values encoded with and without a band count,
// tolerance and coefficient, and every refusal naming what would work.

#include "core/code/code_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/code/typed_value.h"
#include "core/messages/shown_text.h"

namespace vantorel {
namespace {

// Checks the path from words to a colour code and back, and the texts shown to the user on the
// way. Colour names are split by a small helper and go through DecodeColourNames; value texts go
// through ReadValue and then EncodeValue. Both directions return a TCodeAnswer, which holds a
// code, a zero-ohm link or an error, and the tests check that these do not mix. Error messages are
// compared in full, so a change of wording has to be made here too. The last test covers
// ShownWord, which makes a piece of text fit to print on one line.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::size_t start = 0;
  // Empty text gives no words, and a single space at the end adds no empty one. Other white space
  // stays in the word: "red\t gold " becomes "red\t" and "gold", which leaves the tab for the
  // decoder to deal with.
  while (start < text.size()) {
    const std::size_t end = text.find(' ', start);
    // For the last word end is npos; the length is then far too large, and substr cuts it at the
    // end of the text.
    words.push_back(text.substr(start, end - start));
    // Must come before the step below: npos + 1 wraps to 0, and the loop would start again at the
    // first word.
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return words;
}

TEST(DecodeColourNames, ReadsCodesOfEveryCount) {
  // The texts follow from the bands: brown black silver silver is 10 x 0.01 = 0.1 ohm, and six
  // greys are 888 x 10^8 = 88.8G. Three bands have no tolerance band and read as 20%.
  const struct {
    const char* names;
    const char* text;
  } cases[] = {
      {"yellow violet red", "4.7K Ohm   ± 20%"},
      {"Yellow VIOLET red gold", "4.7K Ohm   ± 5%"},
      {"yellow purple red gold", "4.7K Ohm   ± 5%"},
      {"brown blue red orange brown", "162K Ohm   ± 1%"},
      {"brown blue red orange brown brown", "162K Ohm   ± 1%   100 ppm/K"},
      {"gray gray gray gray gray gray", "88.8G Ohm   ± 0.05%   1 ppm/K"},
      {"brown black silver silver", "0.1 Ohm   ± 10%"},
      // Spaces around a name are no part of it, as around a value.
      {"yellow violet red\t gold ", "4.7K Ohm   ± 5%"},
  };
  for (const auto& c : cases) {
    const TCodeAnswer answer = DecodeColourNames(Words(c.names));
    ASSERT_TRUE(answer.Code) << c.names << ": " << answer.Error;
    EXPECT_EQ(CodeText(*answer.Code), c.text);
    // For an ordinary code the answer's text is the code's own text, with nothing added.
    EXPECT_EQ(AnswerText(answer), c.text);
    EXPECT_FALSE(answer.ZeroOhmLink);
    EXPECT_TRUE(answer.Error.empty());
  }
}

TEST(DecodeColourNames, OneBlackBandIsAZeroOhmLink) {
  for (const std::string name : {"black", "BLACK", " Black "}) {
    // The name is passed whole, not through Words, so that the spaces around " Black " reach the
    // decoder.
    const TCodeAnswer answer = DecodeColourNames(std::vector<std::string>{name});
    EXPECT_TRUE(answer.ZeroOhmLink) << name << ": " << answer.Error;
    // A link is no code: callers have to look at ZeroOhmLink before they rely on Code.
    EXPECT_FALSE(answer.Code);
    EXPECT_EQ(AnswerText(answer), "0 Ohm   zero-ohm link");
    EXPECT_EQ(AnswerColourWords(answer), "black");
  }
  const TCodeAnswer red = DecodeColourNames(std::vector<std::string>{"red"});
  EXPECT_FALSE(red.ZeroOhmLink || red.Code);
  EXPECT_EQ(red.Error, "one band alone marks a zero-ohm link and is black, not red");
}

TEST(DecodeColourNames, RefusesNamingTheBadWord) {
  const std::string kColours =
      "black, brown, red, orange, yellow, green, blue, violet, grey, white, gold, silver and pink";
  // The order of the checks shows in the rows: an unknown name is reported before a wrong band
  // count, so "gry" alone gets a suggestion and not a complaint about one band. A suggestion needs
  // a close name: "re" is one letter from red, while "bl" is two from blue and gets the full list.
  const struct {
    const char* names;
    std::string error;
  } cases[] = {
      {"yellow violet", "a colour code has 3 to 6 bands, not 2"},
      {"red red red red red red red", "a colour code has 3 to 6 bands, not 7"},
      {"yellow bluu red gold", "unknown colour 'bluu' in band 2; did you mean 'blue'?"},
      {"yellow violet red goold", "unknown colour 'goold' in band 4; did you mean 'gold'?"},
      {"purpel violet red", "unknown colour 'purpel' in band 1; did you mean 'purple'?"},
      {"yellow violet re gold", "unknown colour 're' in band 3; did you mean 'red'?"},
      {"gry", "unknown colour 'gry' in band 1; did you mean 'grey'?"},
      // Nothing is close: the colours instead of a guess.
      {"4 red red", "unknown colour '4' in band 1; the colours are " + kColours},
      {"pink red red", "band 1 (first digit) cannot be pink"},
      {"none", "unknown colour 'none' in band 1; the colours are " + kColours},
      {"red bl red", "unknown colour 'bl' in band 2; the colours are " + kColours},
      {"black violet red gold", "band 1 (first digit) cannot be black"},
      {"yellow violet red black", "band 4 (tolerance) cannot be black"},
      {"yellow violet black red brown white", "band 6 (temperature coefficient) cannot be white"},
  };
  for (const auto& c : cases) {
    const TCodeAnswer answer = DecodeColourNames(Words(c.names));
    EXPECT_FALSE(answer.Code) << c.names;
    EXPECT_EQ(answer.Error, c.error);
  }
  EXPECT_EQ(DecodeColourNames({}).Error, "a colour code has 3 to 6 bands, not 0");
}

// An empty optional leaves that choice to EncodeValue, which is different from asking for the
// default by name.
struct TEncodeCase {
  const char* value;
  std::optional<int> bands;
  std::optional<TDecimal> tolerance;
  std::optional<int> tempco;
  std::string expected;  // the colours, or the error
};

TCodeAnswer Encode(const TEncodeCase& c) {
  const TValueReading reading = ReadValue(c.value);
  // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a function
  // that returns one. The test therefore goes on after a failed reading, and value_or below keeps
  // it from dereferencing an empty optional.
  EXPECT_TRUE(reading.Value) << c.value;
  return EncodeValue({reading.Value.value_or(TDecimal{}), c.bands, c.tolerance, c.tempco});
}

TEST(EncodeValue, ChoosesTheFewestBandsAndTheDefaults) {
  // One or two significant digits take four bands with gold, three take five with brown; a sixth
  // band is brown unless a coefficient is given. A tolerance of 20 percent leads to three bands, a
  // coefficient to six. Range can force more bands as well: 100G would be 10 x 10^10 in four,
  // beyond white, but is 100 x 10^9 in five.
  const TEncodeCase cases[] = {
      {"4k7", {}, {}, {}, "yellow violet red gold"},
      {"4.75K", {}, {}, {}, "yellow violet green brown brown"},
      {"0R22", {}, {}, {}, "red red silver gold"},
      {"0.1", {}, {}, {}, "brown black silver gold"},
      {"1", {}, {}, {}, "brown black gold gold"},
      {"1G", {}, {}, {}, "brown black grey gold"},
      {"100G", {}, {}, {}, "brown black black white brown"},
      {"999G", {}, {}, {}, "white white white white brown"},
      {"162K", 6, {}, {}, "brown blue red orange brown brown"},
      {"162K", {}, {}, 50, "brown blue red orange brown red"},
      {"4K7", 3, {}, {}, "yellow violet red"},
      {"4K7", {}, TDecimal{20, 0}, {}, "yellow violet red"},
      {"4K7", 3, TDecimal{20, 0}, {}, "yellow violet red"},
      {"47", 5, {}, {}, "yellow violet black gold brown"},
      {"4K7", 4, TDecimal{25, -2}, {}, "yellow violet red blue"},
      {"4K7", 5, TDecimal{5, 0}, {}, "yellow violet black brown gold"},
      {"1M5 ohm", 6, TDecimal{1, -1}, 250, "brown green black yellow violet black"},
      // Zero ohms: a zero-ohm link, one black band.
      {"0", {}, {}, {}, "black"},
      {"0R", 1, {}, {}, "black"},
      {"0 Ω", {}, {}, {}, "black"},
  };
  for (const TEncodeCase& c : cases) {
    const TCodeAnswer answer = Encode(c);
    // Looks at Error and not at Code, since the zero-ohm rows succeed without a code.
    ASSERT_TRUE(answer.Error.empty()) << c.value << ": " << answer.Error;
    EXPECT_EQ(AnswerColourWords(answer), c.expected) << c.value;
  }
}

TEST(EncodeValue, RefusesNamingWhatWouldWork) {
  const std::string tolerances =
      "0.02, 0.05, 0.1, 0.25, 0.5, 1, 2, 5, 10 percent, or 20 with 3 bands";
  // Advice is given only where another band count helps: 4.75K in four bands is sent to 5 or 6,
  // but 1.234K gets the general refusal even when 4 bands are asked for. A coefficient without a
  // count is judged as six bands, so 0.047 with 100 ppm/K fails there: it would be 470 x 10^-4,
  // below pink, though 47 x 10^-3 fits 3 or 4.
  const TEncodeCase cases[] = {
      {"4.75K",
       4,
       {},
       {},
       "4.75K has 3 significant digits and a 4-band code shows 2; it needs 5 or 6 bands"},
      {"4.75K",
       3,
       {},
       {},
       "4.75K has 3 significant digits and a 3-band code shows 2; it needs 5 or 6 bands"},
      {"1.234K", {}, {}, {}, "1.234K has 4 significant digits; no colour code shows more than 3"},
      {"1.234K", 4, {}, {}, "1.234K has 4 significant digits; no colour code shows more than 3"},
      {"100G", 4, {}, {}, "100G is above the largest 4-band value, 99G; it needs 5 or 6 bands"},
      {"1000G", {}, {}, {}, "1000G is above the largest value of any colour code, 999G"},
      // 100 x 0.001 (pink) is the smallest of 5 and 6 bands, 10 x 0.001 of 3 and 4.
      {"0.047", 5, {}, {}, "0.047 is below the smallest 5-band value, 0.1; it needs 3 or 4 bands"},
      {"0.047",
       {},
       {},
       100,
       "0.047 is below the smallest 6-band value, 0.1; it needs 3 or 4 bands"},
      {"0.001", {}, {}, {}, "0.001 is below the smallest value of any colour code, 0.01"},
      {"0", 4, {}, {}, "0 ohms is a zero-ohm link, one black band; no 4-band code shows it"},
      {"0",
       {},
       TDecimal{5, 0},
       {},
       "a zero-ohm link is one black band, without tolerance or coefficient"},
      {"0", {}, {}, 100, "a zero-ohm link is one black band, without tolerance or coefficient"},
      {"4K7", 1, {}, {}, "a colour code has 3 to 6 bands, not 1"},
      {"4K7",
       {},
       TDecimal{3, 0},
       {},
       "no tolerance band shows 3 percent; the bands show " + tolerances},
      {"4K7",
       4,
       TDecimal{20, 0},
       {},
       "no tolerance band shows 20 percent; the bands show " + tolerances},
      {"4K7",
       3,
       TDecimal{5, 0},
       {},
       "a 3-band code has no tolerance band and always stands for 20 percent"},
      {"4K7", 4, {}, 100, "only a 6-band code shows a temperature coefficient"},
      {"4K7",
       {},
       {},
       30,
       "no band shows 30 ppm/K; the bands show 1, 5, 10, 15, 20, 25, 50, 100, 250 ppm/K"},
      {"4K7", 7, {}, {}, "a colour code has 3 to 6 bands, not 7"},
      {"4K7", 2, {}, {}, "a colour code has 3 to 6 bands, not 2"},
  };
  for (const TEncodeCase& c : cases) {
    const TCodeAnswer answer = Encode(c);
    // A refusal must leave both results unset, so that no caller can take a half-built answer for
    // a code.
    EXPECT_FALSE(answer.Code || answer.ZeroOhmLink) << c.value;
    EXPECT_EQ(answer.Error, c.expected);
  }
}

TEST(ShownWord, EscapesWhatWouldBreakTheLineAndCutsLongWords) {
  const struct {
    std::string word;
    std::string shown;
  } cases[] = {
      {"bleu", "bleu"},
      {"4k7\n", "4k7\\n"},
      {"a\tb\rc", "a\\tb\\rc"},
      {"\x1b[31mred", "\\x1b[31mred"},
      {"\x7f", "\\x7f"},
      {"4.7 kΩ", "4.7 kΩ"},     // printable UTF-8 stays
      {"\xC2\x85", "\\u0085"},  // a C1 control
      {"ab\xE2\x80\xAE"
       "cd",
       "ab\\u202ecd"},             // right-to-left override
      {"\xFF\xC3", "\\xff\\xc3"},  // broken UTF-8, byte by byte
      // Marks that reorder, hide or break a line.
      {"a\xE2\x81\xA6"
       "b",
       "a\\u2066b"},  // left-to-right isolate
      {"a\xE2\x80\x8B"
       "b",
       "a\\u200bb"},  // zero-width space
      {"\xEF\xBB\xBF"
       "4k7",
       "\\ufeff4k7"},  // byte-order mark
      {"a\xE2\x80\xA8"
       "b",
       "a\\u2028b"},  // line separator
      {"a\xC2\xAD"
       "b",
       "a\\u00adb"},  // soft hyphen
      {"a\xD8\x9C"
       "b",
       "a\\u061cb"},                        // Arabic letter mark
      {"\xF3\xA0\x80\x81", "\\U000e0001"},  // language tag, in eight digits
      // Not UTF-8: overlong forms, a surrogate, beyond U+10FFFF.
      {"\xC0\xAF", "\\xc0\\xaf"},
      {"\xE0\x80\xAF", "\\xe0\\x80\\xaf"},
      {"\xF0\x80\x80\xAF", "\\xf0\\x80\\x80\\xaf"},
      {"\xED\xA0\x80", "\\xed\\xa0\\x80"},
      {"\xF4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
      // The last characters of each length stay as they are.
      {"\xDF\xBF\xEF\xBF\xBD\xF4\x8F\xBF\xBF", "\xDF\xBF\xEF\xBF\xBD\xF4\x8F\xBF\xBF"},
      {std::string(32, 'x'), std::string(32, 'x')},
      {std::string(33, 'x'), std::string(32, 'x') + "... (1 more)"},
      {std::string(100000, '1'), std::string(32, '1') + "... (99968 more)"},
      {std::string(40, '\n'),
       [] {
         std::string s;
         // The limit of 32 counts the characters of the word before escaping: 40 newlines show 32
         // of them, which is 64 characters of text, and leave 8 out.
         for (int i = 0; i < 32; ++i) s += "\\n";
         return s + "... (8 more)";
       }()},
      // Characters are counted, not bytes: 34 omegas leave 2 out.
      {[] {
         std::string s;
         // Omega is two bytes in UTF-8, so the word has 68 bytes; a count of bytes would cut after
         // 16 omegas and report 36 more.
         for (int i = 0; i < 34; ++i) s += "\xCE\xA9";
         return s;
       }(),
       [] {
         std::string s;
         for (int i = 0; i < 32; ++i) s += "\xCE\xA9";
         return s + "... (2 more)";
       }()},
  };
  // The failure note is cut to 40 bytes, or the word of 100000 digits would be printed in full.
  for (const auto& c : cases) EXPECT_EQ(ShownWord(c.word), c.shown) << c.word.substr(0, 40);
}

}  // namespace
}  // namespace vantorel
