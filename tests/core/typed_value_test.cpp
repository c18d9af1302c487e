// The reader of written values: the table of values as people write them
// (tests/core/written_values.txt, which the command-line test runs too),
// worked out by hand, and the few properties a table does not show.

#include "core/code/typed_value.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/decimal_print.h"

namespace vantorel {
namespace {

struct TWritten {
  int line;
  std::string text;
  std::optional<TDecimal> value;  // none: refused
  std::string word;               // for a refusal, a word its message carries
};

// "\t", "\n", "\r", "\xNN", "\"" and "\\" inside the quotes.
std::string Unescaped(const std::string& quoted) {
  std::string text;
  for (std::size_t i = 0; i < quoted.size(); ++i) {
    if (quoted[i] != '\\' || i + 1 == quoted.size()) {
      text += quoted[i];
      continue;
    }
    const char c = quoted[++i];
    if (c == 't')
      text += '\t';
    else if (c == 'n')
      text += '\n';
    else if (c == 'r')
      text += '\r';
    else if (c == 'x') {
      text += static_cast<char>(std::stoi(quoted.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else
      text += c;
  }
  return text;
}

std::vector<TWritten> WrittenValues() {
  std::ifstream file(VANTOREL_WRITTEN_VALUES);
  std::vector<TWritten> table;
  std::string line;
  for (int number = 1; std::getline(file, line); ++number) {
    if (line.empty() || line[0] == '#') continue;
    // The closing quote is the first one not escaped.
    std::size_t close = 1;
    while (close < line.size() && line[close] != '"') close += line[close] == '\\' ? 2u : 1u;
    const std::string expected = line.substr(line.find_first_not_of(' ', close + 1));
    TWritten row{number, Unescaped(line.substr(1, close - 1)), std::nullopt, {}};
    if (expected[0] == '!') {
      row.word = expected.substr(2);
    } else {
      row.value = ParseDecimal(expected);
      EXPECT_TRUE(row.value) << "line " << number << ": " << expected;
    }
    table.push_back(row);
  }
  return table;
}

TEST(TypedValue, TableOfWrittenValues) {
  const std::vector<TWritten> table = WrittenValues();
  ASSERT_GT(table.size(), 100u);
  for (const TWritten& row : table) {
    const TValueReading reading = ReadValue(row.text);
    const std::string where = "line " + std::to_string(row.line) + " \"" + row.text + "\"";
    if (row.value) {
      ASSERT_TRUE(reading.Value.has_value()) << where << ": " << reading.Error;
      EXPECT_EQ(*reading.Value, *row.value) << where;
      EXPECT_TRUE(reading.Error.empty()) << where;
      continue;
    }
    EXPECT_FALSE(reading.Value.has_value()) << where;
    EXPECT_NE(reading.Error.find(row.word), std::string::npos)
        << where << " gave: " << reading.Error;
    // One sentence on one line, echoing nothing of a control character.
    ASSERT_FALSE(reading.Error.empty()) << where;
    EXPECT_EQ(reading.Error.back(), '.') << where;
    for (const char c : reading.Error) EXPECT_GE(static_cast<unsigned char>(c), 0x20) << where;
  }
}

TEST(TypedValue, ValueComesWithoutTrailingZeros) {
  for (const char* text : {"4700", "4.70K", "47000 ohm", "0,470", "4K70"}) {
    const TValueReading reading = ReadValue(text);
    ASSERT_TRUE(reading.Value) << text;
    EXPECT_NE(reading.Value->Significand % 10, 0) << text;
  }
  const TValueReading reading = ReadValue("4700");
  EXPECT_EQ(reading.Value->Significand, 47);
  EXPECT_EQ(reading.Value->Exponent, 2);
}

TEST(TypedValue, LongTextsAreReadInOnePassAndNotEchoed) {
  // Zeros carry no significant digits: a long run of them stays exact
  // inside the range, and outside it the refusal is short.
  const TValueReading small = ReadValue("0." + std::string(5, '0') + "47");
  ASSERT_TRUE(small.Value) << small.Error;
  EXPECT_EQ(*small.Value, (TDecimal{47, -7}));
  EXPECT_EQ(ReadValue("0." + std::string(40, '0') + "47").Value, std::nullopt);
  EXPECT_EQ(*ReadValue(std::string(100000, '0') + "4K7").Value, (TDecimal{47, 2}));
  for (const std::string& text : {"1" + std::string(309, '0'), "0." + std::string(5000, '0') + "1",
                                  std::string(100000, '1'), std::string(100000, '1') + "x"}) {
    const TValueReading reading = ReadValue(text);
    EXPECT_FALSE(reading.Value) << text.size();
    EXPECT_LT(reading.Error.size(), 100u) << reading.Error;
  }
}

// A key the window's entry refuses is refused in the words the reader has for
// the text typed on from there: the window tells at the key what the command
// says of the whole text.
TEST(TypedValue, RefusedCharacterSaysWhatTheReaderSays) {
  struct TKeyCase {
    const char* entry;
    const char* character;
    const char* rest;  // typed after it
    const char* message;
  };
  const TKeyCase cases[] = {
      {"1", "e", "3", "\"e\" is not R, K, M or G."},
      {"4", "-", "7", "\"-\" is not R, K, M or G."},
      {"4", "/", "7", "\"/\" is not R, K, M or G."},
      {"1", "x", "5k", "\"x\" is not R, K, M or G."},
      {"", "-", "47", "A resistance is never negative."},
      {"4", "m", "7", "m is milli: write M for mega."},
      {"", "m", "", "m is milli: write M for mega."},
      {"470", "\xCE\xA9", "", nullptr},  // the command takes an ohm sign; the entry holds none
      {"4", "+", "7", "\"+\" is not R, K, M or G."},
      // The echo stands in quotation marks: they are escaped, an apostrophe is not.
      {"4", "'", "7", "\"'\" is not R, K, M or G."},
      {"4", "\"", "7", "\"\\\"\" is not R, K, M or G."},
  };
  for (const TKeyCase& c : cases) {
    const std::string text = std::string(c.entry) + c.character + c.rest;
    const std::string refusal = RefusedCharacter(c.entry, c.character);
    if (c.message == nullptr) {
      EXPECT_EQ(refusal, "\"\xCE\xA9\" is not R, K, M or G.");
      EXPECT_TRUE(ReadValue(text).Value) << text;
      continue;
    }
    EXPECT_EQ(refusal, c.message) << text;
    EXPECT_EQ(ReadValue(text).Error, c.message) << text;
  }
  for (const char c : std::string("0123456789.,RrKkMGg")) {
    EXPECT_EQ(RefusedCharacter("4", std::string(1, c)), "") << c;
  }
}

}  // namespace
}  // namespace vantorel
