// The exact product and quotient must equal what the FPU gives in its
// default rounding mode, and keep giving it when the mode is changed.

#include "core/exact_arithmetic.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <random>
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

}  // namespace
}  // namespace vantorel
