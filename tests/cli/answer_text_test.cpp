// SPDX-License-Identifier: MIT
// How the verbs write numbers and columns (cli/answer_text.h). Every
// expected text is worked out by hand.
#include "cli/answer_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

TEST(CliAnswerText, TableColumnsAsWideAsTheirWidestCell) {
  EXPECT_EQ(Table({{"1", "4.7K", "4.7K", "0%"}, {"2", "1K + 1K", "2K", "+25%"}}),
            "1   4.7K      4.7K   0%\n"
            "2   1K + 1K   2K     +25%\n");
  // The last cell of a row is never padded; a short row ends early.
  EXPECT_EQ(Table({{"a", "bb"}, {"ccc"}}), "a     bb\nccc\n");
  EXPECT_EQ(Table({}), "");
}

}  // namespace
}  // namespace vantorel::cli
