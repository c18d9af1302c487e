// SPDX-License-Identifier: MIT
// How the verbs write numbers and columns (cli/answer_text.h). Every
// expected text is worked out by hand.
#include "cli/answer_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/code/e_series.h"
#include "core/networks/resistor_network.h"

namespace vantorel::cli {
namespace {

TEST(CliAnswerText, ExactTextIsADecimalWhenItEnds) {
  const struct {
    mpq_class value;
    const char* text;
  } cases[] = {{mpq_class(4700), "4700"},      {mpq_class(1, 8), "0.125"},
               {mpq_class(-7, 2), "-3.5"},     {mpq_class(1, 80), "0.0125"},
               {mpq_class(5000, 3), "5000/3"}, {mpq_class(0), "0"},
               {mpq_class(-25, 6), "-25/6"}};
  for (const auto& c : cases) EXPECT_EQ(ExactText(c.value), c.text) << c.text;
}

TEST(CliAnswerText, SignedPercent) {
  const struct {
    TDecimal percent;
    const char* text;
  } cases[] = {{{417, -2}, "+4.17%"}, {{-1, -4}, "-0.0001%"}, {{}, "0%"}, {{-375, -1}, "-37.5%"}};
  for (const auto& c : cases) EXPECT_EQ(SignedPercentText(c.percent), c.text) << c.text;
}

TEST(CliAnswerText, RoundedToSignificantDigits) {
  const struct {
    mpq_class value;
    int digits;
    const char* text;
  } cases[] = {
      {mpq_class(329999, 100000), 5, "3.3"},  // 3.29999: 3.3000, the zeros dropped
      {mpq_class(85, 26), 5, "3.2692"},       // 3.269230...
      {mpq_class(2, 3), 4, "0.6667"},
      {mpq_class(1, 8), 1, "0.1"},         // 0.125: below the half
      {mpq_class(5, 2), 1, "3"},           // a half goes away from zero
      {mpq_class(99999, 10), 4, "10000"},  // 9999.9 carries into a fifth digit
      {mpq_class(0), 3, "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(RoundedText(c.value, c.digits), c.text) << c.text;
}

TEST(CliAnswerText, ShownNumberMarksWhatIsRounded) {
  const struct {
    mpq_class value;
    const char* text;
  } cases[] = {
      {mpq_class(85, 26), "~3.2692"},       // 3.269230...
      {mpq_class(33, 10), "3.3"},           // exact: no mark, no trailing zeros
      {mpq_class(329999, 100000), "~3.3"},  // 3.29999: 3.3000, rounded
      {mpq_class(5, 12), "~0.41667"},       // 0.416666...
      {mpq_class(123456), "~123460"},       // five digits even of a whole number
  };
  for (const auto& c : cases) EXPECT_EQ(ShownNumber(c.value, 5), c.text) << c.text;
}

// Four significant digits, rounded once from the exact value, then the
// letter of the rounded value; "~" where the text is not the value.
TEST(CliAnswerText, ShownOhmsRoundsOnceAtEveryMagnitude) {
  const mpz_class tera("1000000000000");
  const struct {
    mpq_class ohms;
    const char* text;
  } cases[] = {
      {mpq_class(5000, 3), "~1.667K"},         // 1666.67
      {mpq_class(77500, 33), "~2.348K"},       // 2348.4848: the 4 does not round twice
      {mpq_class(99996, 100), "~1K"},          // 999.96 rounds to 1000, which is 1K
      {mpq_class(999950), "~1M"},              // 999950 is half: away from zero
      {mpq_class(12345), "~12.35K"},           // 1234.5 tens: half, up
      {mpq_class(10303), "~10.3K"},            // 10.30K: the zero goes as every zero does
      {mpq_class(18100), "18.1K"},             // exact
      {mpq_class(4700), "4.7K"},               // exact
      {mpq_class(945), "945"},                 // exact, below 1000: no letter
      {mpq_class(47, 10000), "0.0047"},        // below one ohm, every digit kept
      {mpq_class(1, 3), "~0.3333"},            // 0.33333...
      {mpq_class(1, 1000), "0.001"},           // a total of a milliohm is not 0
      {mpq_class(1234567), "~1.235M"},         // 1.234567M
      {mpq_class(2500000000), "2.5G"},         // G from 10^9 on
      {mpq_class(47 * tera * 10), "470000G"},  // 4.7 x 10^14: every digit
      {mpq_class(tera * tera + 1), "~1000000000000000G"},  // 10^24 + 1
  };
  for (const auto& c : cases) EXPECT_EQ(ShownOhms(c.ohms), c.text) << c.text;
}

// Hundredths of a percent, half away from zero; below 0.01% two
// significant digits, so only an exact hit is 0%.
TEST(CliAnswerText, DeviationRoundsToHundredthsOrTwoDigits) {
  const mpz_class big("100000000000000000000000");  // 10^23
  const struct {
    mpq_class percent;
    const char* text;
  } cases[] = {
      {mpq_class(-1, 95) * 100, "-1.05%"},     // 4.7 for 4.75: -1.0526%
      {mpq_class(25, 6), "+4.17%"},            // 5000/3 for 1600: +4.1666%
      {mpq_class(-200, 3), "-66.67%"},         // 1 for 3
      {mpq_class(1, 10000), "+0.0001%"},       // exactly, two digits 0.00010
      {mpq_class(37, 1000000), "+0.000037%"},  //
      {mpq_class(-1, 10000), "-0.0001%"},      //
      {mpq_class(83, 10000), "+0.0083%"},      // below 0.01%: two digits, not +0.01%
      {mpq_class(996, 100000), "+0.01%"},      // 0.00996: two digits, 0.010
      {mpq_class(1, 100), "+0.01%"},           // 0.01% itself: hundredths
      {mpq_class(1, 200), "+0.005%"},          // 0.0050
      {mpq_class(-1, 8), "-0.13%"},            // -0.125: half away from zero
      {mpq_class(0), "0%"},                    //
      {mpq_class(big), "+100000000000000000000000%"},
      {mpq_class(big) + mpq_class(1, 3), "+100000000000000000000000.33%"},
  };
  for (const auto& c : cases) EXPECT_EQ(DeviationText(c.percent), c.text) << c.text;
}

// series and the network verbs write a deviation by one rule: the series'
// exact decimal (core/code/e_series.h) as SignedPercentText writes it is
// what DeviationText makes of the exact rational. The values lie on both
// sides of every edge: 0.005%, 0.01% and a half hundredth.
TEST(CliAnswerText, SeriesAndNetworksWriteADeviationAlike) {
  const struct {
    const char* series;
    TDecimal value;
  } cases[] = {
      {"E3", {99995, -5}},  // +0.0050002%
      {"E3", {1000083, -2}}, {"E3", {9999, -4}},    {"E3", {99990001, -8}},
      {"E6", {3299939, -6}}, {"E24", {47001, -4}},  {"E24", {7996, -3}},
      {"E3", {128, -2}},     {"E3", {1000995, -6}}, {"E192", {99, -1}},
  };
  for (const auto& c : cases) {
    const std::vector<TNearMember> nearest = NearestMembers(*ESeriesByName(c.series), c.value);
    ASSERT_FALSE(nearest.empty()) << DecimalText(c.value);
    const mpq_class value = Rational(c.value);
    const mpq_class exact = (Rational(nearest[0].Ohms) - value) / value * 100;
    EXPECT_EQ(SignedPercentText(nearest[0].DeviationPercent), DeviationText(exact))
        << DecimalText(c.value);
  }
}

TEST(CliAnswerText, TableColumnsAsWideAsTheirWidestCell) {
  EXPECT_EQ(Table({{"1", "4.7K", "4.7K", "0%"}, {"2", "1K + 1K", "2K", "+25%"}}),
            "1   4.7K      4.7K   0%\n"
            "2   1K + 1K   2K     +25%\n");
  // The last cell of a row is never padded; a short row ends early.
  EXPECT_EQ(Table({{"a", "bb"}, {"ccc"}}), "a     bb\nccc\n");
  EXPECT_EQ(Table({}), "");
}

// A column is as wide as the terminal shows its widest cell: each ideograph
// of a heading takes two columns, a combining mark none. 部品数 is 6 columns,
// so "1" is padded with 6 - 1 + 3 spaces; 回路 is 4, 3.3K | 68K 10.
TEST(CliAnswerText, TableColumnsCountTerminalColumns) {
  EXPECT_EQ(Table({{"部品数", "回路", "値"}, {"1", "3.3K | 68K", "~3.147K"}}),
            "部品数   回路         値\n"
            "1        3.3K | 68K   ~3.147K\n");
  // e and a combining acute is one column; the full-width Ａ two.
  EXPECT_EQ(Table({{"cafe\u0301", "x"}, {"\uFF21", "y"}}),
            "cafe\u0301   x\n"
            "\uFF21     y\n");
}

}  // namespace
}  // namespace vantorel::cli
