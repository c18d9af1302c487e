// The exact product and quotient must equal what the FPU gives in its
// default rounding mode, and keep giving it when the mode is changed; the
// decimal digits must be those of the exact binary value, rounded to
// nearest with ties to even.

#include "core/code/exact_arithmetic.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace vantorel {
namespace {

struct TOperands {
  double a;
  double b;
};

// Normal doubles of both signs over a wide spread of exponents, including
// the small whole numbers and decimal fractions the calculator multiplies.
std::vector<TOperands> SpreadOfOperands() {
  std::mt19937_64 random(20261215);
  std::uniform_real_distribution<double> fraction(1.0, 2.0);
  std::uniform_int_distribution<int> exponent(-60, 60);
  std::vector<TOperands> operands;
  for (int i = 0; i < 20000; ++i) {
    const double a = std::ldexp(fraction(random), exponent(random)) * (i % 3 == 0 ? -1 : 1);
    const double b = std::ldexp(fraction(random), exponent(random));
    operands.push_back({a, b});
  }
  for (int digits = 1; digits <= 999; digits += 7) {
    for (const double factor : {0.1, 0.01, 10.0, 1000.0, 1e6, 1e9}) {
      operands.push_back({static_cast<double>(digits), factor});
    }
  }
  return operands;
}

class RoundingModeGuard {
 public:
  explicit RoundingModeGuard(int mode) { std::fesetround(mode); }
  ~RoundingModeGuard() { std::fesetround(FE_TONEAREST); }
  RoundingModeGuard(const RoundingModeGuard&) = delete;
  RoundingModeGuard& operator=(const RoundingModeGuard&) = delete;
};

TEST(ExactArithmetic, AgreesWithTheHardwareInRoundToNearest) {
  for (const auto& [a, b] : SpreadOfOperands()) {
    ASSERT_EQ(MultiplyNearest(a, b), a * b) << a << " * " << b;
    ASSERT_EQ(DivideNearest(a, b), a / b) << a << " / " << b;
  }
}

TEST(ExactArithmetic, IgnoresTheRoundingMode) {
  const auto operands = SpreadOfOperands();
  std::vector<double> products, quotients;
  for (const auto& [a, b] : operands) {
    products.push_back(a * b);
    quotients.push_back(a / b);
  }
  for (const int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
    const RoundingModeGuard guard(mode);
    for (std::size_t i = 0; i < operands.size(); ++i) {
      ASSERT_EQ(MultiplyNearest(operands[i].a, operands[i].b), products[i]) << "mode " << mode;
      ASSERT_EQ(DivideNearest(operands[i].a, operands[i].b), quotients[i]) << "mode " << mode;
    }
  }
}

TEST(ExactArithmetic, TiesGoToEven) {
  // 3 * (2^52 + 1) = 2^53 + 2^52 + 3 needs 54 bits; halfway between
  // 2^53 + 2^52 + 2 and + 4, the even neighbour is + 4.
  const double operand = std::ldexp(1.0, 52) + 1;
  EXPECT_EQ(MultiplyNearest(3, operand), std::ldexp(1.0, 53) + std::ldexp(1.0, 52) + 4);
  // 47 * 0.1 is 4.70000000000000026...: nearest is the double 4.7, while
  // rounding upwards would give the next one.
  const RoundingModeGuard guard(FE_UPWARD);
  EXPECT_EQ(MultiplyNearest(47, 0.1), 4.7);
  EXPECT_EQ(DivideNearest(7426450, 1e6), 7.42645);
}

TEST(ExactArithmetic, NonFiniteAndZeroOperandsFollowTheHardware) {
  EXPECT_EQ(MultiplyNearest(0.0, 5.0), 0.0);
  EXPECT_TRUE(std::signbit(MultiplyNearest(-0.0, 5.0)));
  EXPECT_EQ(DivideNearest(1.0, 0.0), INFINITY);
  EXPECT_TRUE(std::isnan(MultiplyNearest(NAN, 2.0)));
  EXPECT_TRUE(std::isnan(DivideNearest(INFINITY, INFINITY)));
}

// Worked by hand from the doubles' exact values: 7.42645 is
// 7.42644999999999999573..., 2.5, 3.5, 0.125 and 0.375 are exact ties,
// 1e20 is exact, 0.001 is 0.00100000000000000002...
TEST(ExactArithmetic, DecimalDigitsOfWorkedValues) {
  struct TCase {
    double x;
    int power;
    std::uint64_t scaled;
  };
  const TCase cases[] = {
      {7.42645, 4, 74264},
      {7.42645, 5, 742645},
      {2.5, 0, 2},
      {3.5, 0, 4},
      {0.125, 2, 12},
      {0.375, 2, 38},
      {-162.0, 1, 1620},
      {1e20, -2, 1000000000000000000},
      {250.0, -1, 25},
      {350.0, -2, 4},
      {0.0, 5, 0},
      {1e-30, 17, 0},
      {0.001, 20, 100000000000000002},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(NearestScaled(c.x, c.power), c.scaled) << c.x << " at " << c.power;

  const std::pair<double, int> exponents[] = {{162, 2},    {999.9, 2}, {1000, 3}, {0.5, -1},
                                              {0.001, -3}, {1e-5, -5}, {0.3, -1}, {1, 0},
                                              {9.99, 0},   {1e36, 36}, {-47, 1}};
  for (const auto& [x, exponent] : exponents) EXPECT_EQ(DecimalExponent(x), exponent) << x;
}

// Against the C++ library's correctly rounded conversions, in the two
// forms the formatter uses: 17 decimals below 10, 18 significant digits
// from 10 on; and the same digits in every rounding mode.
TEST(ExactArithmetic, DecimalDigitsAgreeWithTheLibrary) {
  std::mt19937_64 random(15122026);
  std::uniform_real_distribution<double> fraction(1.0, 10.0);
  std::uniform_int_distribution<int> power(-12, 35);
  std::vector<double> values;
  values.reserve(20000 + 999 * 5);
  for (int i = 0; i < 20000; ++i)
    values.push_back(fraction(random) * std::pow(10.0, power(random)));
  for (int digits = 1; digits <= 999; ++digits) {
    for (const double divisor : {1.0, 10.0, 1000.0, 1e6, 1e9}) values.push_back(digits / divisor);
  }
  const auto ours = [](double x) {
    if (x < 10) return std::to_string(NearestScaled(x, 17)) + "e-17";
    int exponent = DecimalExponent(x);
    std::string digits = std::to_string(NearestScaled(x, 17 - exponent));
    if (digits.size() > 18) {
      digits.pop_back();
      ++exponent;
    }
    return digits + "e" + std::to_string(exponent);
  };
  const auto library = [](double x) {
    char buffer[64];
    if (x < 10) {
      const auto end =
          std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, 17).ptr;
      std::string digits(buffer, end);
      digits.erase(digits.find('.'), 1);
      digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
      return digits + "e-17";
    }
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, 17).ptr;
    const std::string text(buffer, end);
    const std::size_t e = text.find('e');
    return text.substr(0, 1) + text.substr(2, e - 2) + "e" +
           std::to_string(std::stoi(text.substr(e + 1)));
  };
  std::vector<std::string> expected;
  expected.reserve(values.size());
  for (const double x : values) expected.push_back(library(x));
  for (const int mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
    const RoundingModeGuard guard(mode);
    for (std::size_t i = 0; i < values.size(); ++i)
      ASSERT_EQ(ours(values[i]), expected[i]) << values[i] << " in mode " << mode;
  }
}

}  // namespace
}  // namespace vantorel
