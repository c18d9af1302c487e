// The reader of typed values: every form a user may type, with the value
// worked out by hand, and the forms it refuses with the word its message must
// carry.

#include "core/typed_value.h"

#include <gtest/gtest.h>

#include "tests/support/decimal_print.h"

namespace vantorel {
namespace {

struct TAccepted {
  const char* text;
  TDecimal value;
};

const TAccepted kAccepted[] = {
    {"4700", {4700, 0}},
    {"4.7k", {47, 2}},
    {"4.7K", {47, 2}},
    {"4K7", {47, 2}},
    {"4k7", {47, 2}},
    {"0R22", {22, -2}},
    {"R47", {47, -2}},
    {"1M5", {15, 5}},
    {"470R", {470, 0}},
    {"2G2", {22, 8}},
    {"162K", {162000, 0}},
    {"999M", {999, 6}},
    {"0.1", {1, -1}},
    {"0.01", {1, -2}},
    {".47", {47, -2}},
    {"4.", {4, 0}},
    {"K47", {470, 0}},
    {"1G", {1, 9}},
    {"0", {0, 0}},
    {"000", {0, 0}},
    {"0R", {0, 0}},
    {"007", {7, 0}},
    {"4.70K", {47, 2}},
    {"4K70", {47, 2}},
    {"100", {1, 2}},
    // The ohm word, with or without a space, and spaces around the whole.
    {"4K7 Ohm", {4700, 0}},
    {"4K7Ohm", {4700, 0}},
    {"4.7k ohm", {4700, 0}},
    {"4.7kohms", {4700, 0}},
    {"470 ohms", {470, 0}},
    {"470Ω", {470, 0}},
    {"2.2M Ω", {2200000, 0}},
    {"  4K7  ", {4700, 0}},
    {"\t1M5 ohm ", {1500000, 0}},
    // Fifteen significant digits still fit.
    {"123456789012345", {123456789012345, 0}},
    {"1.23456789012345G", {123456789012345, -5}},
};

TEST(TypedValue, ReadsEveryFormExactly) {
  for (const TAccepted& c : kAccepted) {
    const TValueReading reading = ReadValue(c.text);
    ASSERT_TRUE(reading.Value.has_value()) << c.text << ": " << reading.Error;
    EXPECT_EQ(*reading.Value, c.value) << c.text;
    EXPECT_TRUE(reading.Error.empty()) << c.text;
  }
}

TEST(TypedValue, ValueComesWithoutTrailingZeros) {
  const TValueReading reading = ReadValue("4700");
  ASSERT_TRUE(reading.Value);
  EXPECT_EQ(reading.Value->Significand, 47);
  EXPECT_EQ(reading.Value->Exponent, 2);
}

struct TRefused {
  const char* text;
  const char* wordInMessage;  // the message must name the trouble
};

const TRefused kRefused[] = {
    {"", "value such as"},
    {"   ", "value such as"},
    {"ohm", "value such as"},
    {"4.7m", "milli"},
    {"1m5", "milli"},
    {"4.7 k", "spaces"},
    {"4 700", "spaces"},
    {"-4K7", "negative"},
    {"4..7", "one decimal point"},
    {"4.7.", "one decimal point"},
    {"4.7K7", "not both"},
    {"4K.7", "not both"},
    {"4K7K", "only one of the letters"},
    {"RK", "only one of the letters"},
    {"K", "no digits"},
    {"R", "no digits"},
    {".", "no digits"},
    {"4.7x", "\"x\""},
    {"4r7", "\"r\""},
    {"2g2", "\"g\""},
    {"+47", "\"+\""},
    {"4.7e3", "\"e\""},
    {"4,7K", "\",\""},
    {"OHM", "\"O\""},
    {"4K7µ", "character"},
    {"1234567890123456", "15 significant digits"},
    {"0.0000000000000001234567890123456", "15 significant digits"},
};

TEST(TypedValue, RefusesWithOneSentenceNamingTheTrouble) {
  for (const TRefused& c : kRefused) {
    const TValueReading reading = ReadValue(c.text);
    EXPECT_FALSE(reading.Value.has_value()) << c.text;
    EXPECT_NE(reading.Error.find(c.wordInMessage), std::string::npos)
        << c.text << " gave: " << reading.Error;
    ASSERT_FALSE(reading.Error.empty()) << c.text;
    EXPECT_EQ(reading.Error.back(), '.') << c.text;
    EXPECT_EQ(reading.Error.find('\n'), std::string::npos) << c.text;
  }
}

TEST(TypedValue, LongRunsOfZerosAreNoTrouble) {
  // Zeros carry no significant digits: a long run of them stays exact.
  const std::string tiny = "0." + std::string(40, '0') + "47";
  const TValueReading small = ReadValue(tiny);
  ASSERT_TRUE(small.Value) << small.Error;
  EXPECT_EQ(*small.Value, (TDecimal{47, -42}));
  const TValueReading large = ReadValue("1" + std::string(40, '0') + "G");
  ASSERT_TRUE(large.Value) << large.Error;
  EXPECT_EQ(*large.Value, (TDecimal{1, 49}));
}

}  // namespace
}  // namespace vantorel
