// The search for the bands that show a value: the rows worked out by hand for
// both digit counts, the multiplier's edges (silver, gold, x1M and beyond),
// and every refusal with the digits it would need.

#include "core/code/code_search.h"

#include <gtest/gtest.h>

#include "core/code/colour_table.h"
#include "tests/support/decimal_print.h"
#include "tests/support/named_param.h"

namespace vantorel {
namespace {

// Checks FitWindowCode and FitCode, which turn a decimal value and a digit count into rows for the
// digits and the multiplier, or into a failure reason. Two tables drive the parameterised tests,
// one for values that fit and one for refusals, and a failed case is reported on its own. The
// later tests compare the window's limit with the larger one of printed codes, then send the whole
// range of window codes through the search and back. The tests share no state, so they can run in
// any order.
struct TFound {
  const char* name;
  // Mantissa and power of ten: {47, 2} is 47 x 10^2 = 4700.
  TDecimal value;
  int digitCount;
  // With two digit bands the third entry is filler and is not compared.
  std::array<int, 3> digits;
  int multiplierRow;
};

// The digit count moves the multiplier: 47 in two digits is 47 x 1, but in three it is 470 x 0.1,
// so its row is gold. The spellings {47, 2}, {4700, 0} and {470000, -2} are one value and must
// give the same rows.
const TFound kFound[] = {
    {"FourPointSevenK", {47, 2}, 2, {4, 7, 0}, 2},
    {"FourPointSevenKAsWritten", {4700, 0}, 2, {4, 7, 0}, 2},
    {"FourPointSevenKUnnormalised", {470000, -2}, 2, {4, 7, 0}, 2},
    {"OneSixtyTwoK", {162, 3}, 3, {1, 6, 2}, 3},
    {"FourPointSevenIsGold", {47, -1}, 2, {4, 7, 0}, rows::Gold},
    {"PointOneIsSilver", {1, -1}, 2, {1, 0, 0}, rows::Silver},
    {"FortySevenPaddedToThreeIsGold", {47, 0}, 3, {4, 7, 0}, rows::Gold},
    {"OneWithThreeDigitsIsSilver", {1, 0}, 3, {1, 0, 0}, rows::Silver},
    {"TenWithTwoDigitsIsBlack", {10, 0}, 2, {1, 0, 0}, rows::Black},
    {"NinetyNineMIsBlue", {99, 6}, 2, {9, 9, 0}, rows::Blue},
    {"NineNineNineMIsBlue", {999, 6}, 3, {9, 9, 9}, rows::Blue},
    {"OneMWithThreeDigitsIsYellow", {1, 6}, 3, {1, 0, 0}, rows::Yellow},
    {"ZeroPointTwoTwo", {22, -2}, 2, {2, 2, 0}, rows::Silver},
    {"TwoPointTwoSevenWithThree", {227, -2}, 3, {2, 2, 7}, rows::Silver},
    {"OneKWithTwoDigits", {1, 3}, 2, {1, 0, 0}, rows::Red},
};

class Found : public ::testing::TestWithParam<TFound> {};

TEST_P(Found, GivesTheRowsWorkedOutByHand) {
  const TFound& c = GetParam();
  const TFit fit = FitWindowCode(c.value, c.digitCount);
  // Stops the case here on failure, as the lines below dereference Rows.
  ASSERT_TRUE(fit.Rows.has_value());
  EXPECT_EQ(fit.Failure, TFitFailure::None);
  EXPECT_EQ(fit.Rows->DigitCount, c.digitCount);
  for (int i = 0; i < c.digitCount; ++i) {
    EXPECT_EQ(fit.Rows->Digits[static_cast<std::size_t>(i)], c.digits[static_cast<std::size_t>(i)])
        << "digit " << i + 1;
  }
  EXPECT_EQ(fit.Rows->MultiplierRow, c.multiplierRow);
  EXPECT_GE(fit.Rows->Digits[0], 1);
}

INSTANTIATE_TEST_SUITE_P(CodeSearch, Found, ::testing::ValuesIn(kFound), test::ByName());

struct TNotFound {
  const char* name;
  TDecimal value;
  int digitCount;
  TFitFailure failure;
  // Significant digits without trailing zeros, so {1, 9} needs 1; zero and negative values report
  // 0.
  int digitsNeeded;
};

// The digit count is judged before the range: {1234, 9} is also too large, yet the answer is
// TooManyDigits. Padding counts towards the range: 0.1 in three digits is 100 x 10^-3, one step
// below silver, hence TooSmall.
const TNotFound kNotFound[] = {
    {"Zero", {0, 0}, 2, TFitFailure::Zero, 0},
    {"ZeroWithExponent", {0, 5}, 3, TFitFailure::Zero, 0},
    {"Negative", {-47, 2}, 2, TFitFailure::Zero, 0},
    {"FourDigits", {1234, 0}, 3, TFitFailure::TooManyDigits, 4},
    {"ThreeDigitsInTwoBands", {475, 1}, 2, TFitFailure::TooManyDigits, 3},
    {"ManyDigitsBeforeRange", {1234, 9}, 3, TFitFailure::TooManyDigits, 4},
    {"OneG", {1, 9}, 3, TFitFailure::TooLarge, 1},
    {"HundredMInTwoBands", {1, 8}, 2, TFitFailure::TooLarge, 1},
    {"PointZeroOneInTwoBands", {1, -2}, 2, TFitFailure::TooSmall, 1},
    {"PointOneInThreeBands", {1, -1}, 3, TFitFailure::TooSmall, 1},
    {"PointFourSevenInThreeBands", {47, -2}, 3, TFitFailure::TooSmall, 2},
    {"NoDigitBands", {47, 0}, 0, TFitFailure::TooManyDigits, 2},
};

class NotFound : public ::testing::TestWithParam<TNotFound> {};

TEST_P(NotFound, SaysWhyAndHowManyDigits) {
  const TNotFound& c = GetParam();
  const TFit fit = FitWindowCode(c.value, c.digitCount);
  EXPECT_FALSE(fit.Rows.has_value());
  EXPECT_EQ(fit.Failure, c.failure);
  EXPECT_EQ(fit.DigitsNeeded, c.digitsNeeded);
}

INSTANTIATE_TEST_SUITE_P(CodeSearch, NotFound, ::testing::ValuesIn(kNotFound), test::ByName());

TEST(CodeSearch, PrintedCodesGoOnToWhite) {
  // The window's column stops at x1M; a printed code takes violet, grey and
  // white as x10M, x100M and x1G.
  const TFit window = FitWindowCode({999, 9}, 3);
  EXPECT_EQ(window.Failure, TFitFailure::TooLarge);
  const TFit printed = FitCode({999, 9}, 3, kCodeLargestPower);
  ASSERT_TRUE(printed.Rows);
  EXPECT_EQ(printed.Rows->MultiplierRow, rows::White);
  const TFit violet = FitCode({47, 8}, 2, kCodeLargestPower);  // 4.7G = 47 x 10^8
  ASSERT_TRUE(violet.Rows);
  EXPECT_EQ(violet.Rows->MultiplierRow, rows::Grey);
  // 10^12 in three digits is 100 x 10^10, one power beyond white.
  EXPECT_EQ(FitCode({1, 12}, 3, kCodeLargestPower).Failure, TFitFailure::TooLarge);
}

TEST(CodeSearch, EveryWindowCodeIsFoundAgain) {
  // Every digit string and multiplier row the window offers: the value they
  // make, written as a decimal, leads back to the same rows.
  const int multiplierRows[] = {0, 1, 2, 3, 4, 5, 6, rows::Gold, rows::Silver};
  // Runs parallel to multiplierRows: the entry at index m is the power that the row at m stands
  // for, so both must change together.
  const int powers[] = {0, 1, 2, 3, 4, 5, 6, -1, -2};
  for (const int digitCount : {2, 3}) {
    // Starting at 10 or 100 keeps the first digit from being zero. That makes the answer unique
    // for a given digit count, and the loops cover (90 + 900) x 9 = 8910 codes.
    const int first = digitCount == 2 ? 10 : 100;
    for (int digits = first; digits < first * 10; ++digits) {
      for (std::size_t m = 0; m < std::size(powers); ++m) {
        const TFit fit = FitWindowCode({digits, powers[m]}, digitCount);
        ASSERT_TRUE(fit.Rows) << digits << "e" << powers[m];
        int back = 0;
        // Rebuilds the number from the left: rows 4, 7, 0 give 4, 47, 470. Trailing zeros must
        // survive, although 470 and 47 x 10 are the same value.
        for (int i = 0; i < digitCount; ++i) back = back * 10 + fit.Rows->Digits[std::size_t(i)];
        EXPECT_EQ(back, digits);
        EXPECT_EQ(fit.Rows->MultiplierRow, multiplierRows[m]);
      }
    }
  }
}

}  // namespace
}  // namespace vantorel
