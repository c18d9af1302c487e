// Exact decimals: equality and order by value whatever the representation,
// plain and unit-letter texts, and the nearest double.

#include "core/code/decimal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "tests/support/decimal_print.h"

namespace vantorel {
namespace {

// The value is Significand x 10^Exponent, so 47 x 10^-1 and 470 x 10^-2 are both 4.7. Zero is
// equal to zero under any exponent.
TEST(Decimal, ComparesValuesNotRepresentations) {
  EXPECT_EQ((TDecimal{47, -1}), (TDecimal{470, -2}));
  EXPECT_EQ((TDecimal{4700, 0}), (TDecimal{47, 2}));
  EXPECT_EQ((TDecimal{0, 7}), (TDecimal{0, -3}));
  EXPECT_NE((TDecimal{47, -1}), (TDecimal{47, 1}));
  // 4.69 against 4.7: the larger significand belongs to the smaller value, so the exponents have
  // to be taken into account first.
  EXPECT_LT((TDecimal{469, -2}), (TDecimal{47, -1}));
  EXPECT_LT((TDecimal{99, 6}), (TDecimal{1, 8}));
  EXPECT_LT((TDecimal{-5, 0}), (TDecimal{0, 0}));
  // -50 against -49: between negatives the larger magnitude is the smaller value.
  EXPECT_LT((TDecimal{-5, 1}), (TDecimal{-49, 0}));
  // The right side is 0.999999999999999999, which rounds to 1 as a double, so a comparison made in
  // doubles would call the two equal.
  EXPECT_GT((TDecimal{1, 0}), (TDecimal{999999999999999999, -18}));
  // Far-apart exponents do not overflow.
  EXPECT_LT((TDecimal{9, -1000000}), (TDecimal{1, 1000000}));
  const std::int64_t most = std::numeric_limits<std::int64_t>::max();
  // Bringing both sides to one exponent would mean multiplying the largest int64 by ten, which
  // does not fit.
  EXPECT_LT((TDecimal{most, 0}), (TDecimal{most, 1}));
  // The magnitude of the smallest int64 is one more than the largest int64 holds, so it cannot
  // simply be negated to compare magnitudes.
  EXPECT_LT((TDecimal{std::numeric_limits<std::int64_t>::min(), 0}), (TDecimal{-most, 0}));
}

TEST(Decimal, NormalisedAndSignificantDigits) {
  EXPECT_EQ(Normalised({4700, 0}).Significand, 47);
  EXPECT_EQ(Normalised({4700, 0}).Exponent, 2);
  // Zero has no last non-zero digit at which stripping zeros could stop; its normal form has
  // exponent 0.
  EXPECT_EQ(Normalised({0, 9}).Exponent, 0);
  // Trailing zeros do not count, so 4700 has two digits, and neither does the exponent: 162 x 10^3
  // has three. Zeros inside a number do count, as 1000000000000000001 shows with 19.
  EXPECT_EQ(SignificantDigits({4700, 0}), 2);
  EXPECT_EQ(SignificantDigits({162, 3}), 3);
  EXPECT_EQ(SignificantDigits({0, 3}), 0);
  EXPECT_EQ(SignificantDigits({9, 0}), 1);
  EXPECT_EQ(SignificantDigits({11, 0}), 2);
  EXPECT_EQ(SignificantDigits({-162, 0}), 3);
  // As a double this rounds to 10^18, so a count taken from a floating-point logarithm would be
  // one too many.
  EXPECT_EQ(SignificantDigits({999999999999999999, 0}), 18);
  EXPECT_EQ(SignificantDigits({1000000000000000001, 0}), 19);
  EXPECT_EQ(SignificantDigits({std::numeric_limits<std::int64_t>::max(), 0}), 19);
  EXPECT_EQ(SignificantDigits({std::numeric_limits<std::int64_t>::min() + 1, 0}), 19);
}

TEST(Decimal, Texts) {
  const struct {
    TDecimal value;
    const char* plain;
    // The letter is K from 1000, M from a million and G from 10^9, which stays the largest: 10^12
    // is 1000G. No digit is rounded away, so 1234.567 becomes 1.234567K.
    const char* ohms;
  } cases[] = {
      {{47, -1}, "4.7", "4.7"},
      {{47, 2}, "4700", "4.7K"},
      {{1, -2}, "0.01", "0.01"},
      {{22, -2}, "0.22", "0.22"},
      {{999, 9}, "999000000000", "999G"},
      {{1, 3}, "1000", "1K"},
      {{999, 0}, "999", "999"},
      {{162, 3}, "162000", "162K"},
      {{15, 5}, "1500000", "1.5M"},
      {{0, 4}, "0", "0"},
      {{-47, -1}, "-4.7", "-4.7"},
      {{1234567, -3}, "1234.567", "1.234567K"},
      {{10000, -4}, "1", "1"},
      {{1, 12}, "1000000000000", "1000G"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DecimalText(c.value), c.plain);
    EXPECT_EQ(OhmsText(c.value), c.ohms);
  }
}

// EXPECT_EQ allows no tolerance: a result one step away from the double of the literal fails.
TEST(Decimal, ToDoubleIsTheNearestDouble) {
  EXPECT_EQ(ToDouble({47, -1}), 4.7);
  EXPECT_EQ(ToDouble({1, -1}), 0.1);
  EXPECT_EQ(ToDouble({1, -2}), 0.01);
  EXPECT_EQ(ToDouble({162, 3}), 162000.0);
  EXPECT_EQ(ToDouble({999, 9}), 999e9);
  EXPECT_EQ(ToDouble({-22, -2}), -0.22);
  EXPECT_EQ(ToDouble({0, 0}), 0.0);
}

TEST(Decimal, ToDoubleAnswersOutsideTheNormalRangeToo) {
  // The ends of the range a value is read in.
  EXPECT_EQ(ToDouble({1, -6}), 1e-6);
  EXPECT_EQ(ToDouble({1, 15}), 1e15);
  // Subnormals are numbers, not zero: 5 x 10^-324 is the smallest one.
  EXPECT_EQ(ToDouble({5, -324}), std::numeric_limits<double>::denorm_min());
  // 10^321 is itself beyond the range of a double, so dividing 47 by it in doubles would give zero
  // here.
  EXPECT_EQ(ToDouble({47, -321}), 4.7e-320);
  // Beyond: zero below half the smallest subnormal, infinity above the largest.
  EXPECT_EQ(ToDouble({47, -331}), 0.0);
  EXPECT_EQ(ToDouble({1, 309}), std::numeric_limits<double>::infinity());
  EXPECT_EQ(ToDouble({-1, 309}), -std::numeric_limits<double>::infinity());
}

TEST(Decimal, ParsesPlainDecimalsOnly) {
  EXPECT_EQ(ParseDecimal("0.25"), (TDecimal{25, -2}));
  EXPECT_EQ(ParseDecimal("5"), (TDecimal{5, 0}));
  EXPECT_EQ(ParseDecimal(".5"), (TDecimal{5, -1}));
  EXPECT_EQ(ParseDecimal("10"), (TDecimal{1, 1}));
  EXPECT_EQ(ParseDecimal("0"), (TDecimal{0, 0}));
  // At least one digit is required, and signs, exponents, unit letters and spaces are refused. The
  // last text is refused for its 19 digits, although its value would fit in an int64.
  for (const char* bad :
       {"", ".", "5%", "-1", "1e3", "4K7", "1.2.3", " 5", "1234567890123456789"}) {
    EXPECT_FALSE(ParseDecimal(bad).has_value()) << bad;
  }
}

}  // namespace
}  // namespace vantorel
