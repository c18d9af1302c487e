// The formatter, the result line and the hints. Every expected text is
// worked out by hand from the formatter's steps; the comments show how.

#include <gtest/gtest.h>

#include <cctype>
#include <cfenv>
#include <cmath>
#include <limits>
#include <locale>
#include <string>

#include "core/colour_code.h"
#include "tests/support/named_param.h"

namespace vantorel {
namespace {

struct TFormatCase {
  const char* name;
  double ohms;
  const char* text;
};

const TFormatCase kFormatCases[] = {
    // The calculator's own values: at most three significant digits.
    {"Kilohms162", 162000, "162K"},
    {"Exactly1000IsOneKilohm", 1000, "1K"},
    {"Megohms999", 999e6, "999M"},
    {"Megohms99", 99e6, "99M"},
    {"Kilohms12Point3", 12300, "12.3K"},
    {"Ohms4Point7", 4.7, "4.7"},
    {"Ohms4Point75", 4.75, "4.75"},
    {"OneTenth", 0.1, "0.1"},
    {"One", 1, "1"},
    {"Ohms99", 99, "99"},
    {"OneGigohm", 1e9, "1G"},
    {"Gigohms2Point5", 2.5e9, "2.5G"},
    {"JustBelowAKilohm", 999, "999"},
    // Zero, of either sign.
    {"Zero", 0.0, "  N/A"},
    {"NegativeZero", -0.0, "  N/A"},
    // Two roundings: 1.2345K -> step 4 keeps 1.2345 -> step 7 gives 1.235.
    {"TwoRoundingsKilohm", 1234.5, "1.235K"},
    // 12.34567 -> 12.3457 -> sixth character '5' raises the fifth: 12.35.
    {"TwoRoundingsOhms", 12.34567, "12.35"},
    // 0.123456 -> 0.1235 -> 0.124, not the 0.123 of a single rounding.
    {"TwoRoundingsFraction", 0.123456, "0.124"},
    // Stored as 7.42644999999999999574: 17 decimals give 7.42645000000000000,
    // the fifth decimal 5 rounds to 7.4265, step 7 to 7.427. "%.4f" prints
    // 7.4264 and would end in 7.426.
    {"DigitStringNotPrintf", 7426450, "7.427M"},
    // Stored as 0.92744999999999999662 -> 0.92745000000000000 -> 0.9275 -> 0.928.
    {"DigitStringNotPrintfFraction", 0.92745, "0.928"},
    // Halves at the fifth decimal round away from zero: 0.0313, then cut to 0.031.
    {"HalfRoundsUp", 0.03125, "0.031"},
    // 9.99996 -> step 4 carries out of the leading digit: 10.0000 -> "10".
    {"StepFourCarryAddsADigit", 9.99996, "10"},
    // Step 7 carries a raised 9 into the digit before: 1.2399 -> 1.240.
    {"StepSevenCarry", 1.2399, "1.240"},
    // ...and across the point: 19.996 -> 19.99: -> 20.006 -> 20.00.
    {"StepSevenCarryAcrossPoint", 19.996, "20.00"},
    // Every kept character a 9: the carry out of the first puts a 1 in front,
    // 999.96 -> 1000.06, whose fifth character is the point -> 1000.
    {"StepSevenCarryOutOfFirst", 999.96, "1000"},
    {"StepSevenCarryOutOfFirstKilohms", 999960, "1000K"},
    // 9.9996 -> 10.0006 after the carry out -> first five: 10.00.
    {"StepSevenCarryOutOfFirstSmall", 9.9996, "10.00"},
    // Below a half of the fourth decimal: " 0.0000" -> " 0" -> "0".
    {"TinyIsZero", 1e-300, "0"},
    {"SmallestDenormal", std::numeric_limits<double>::denorm_min(), "0"},
    // 0.00005 rounds up to 0.0001, and step 7 keeps five characters: 0.000.
    {"HalfAtFifthDecimal", 0.00005, "0.000"},
    // Negative values fall through to the last range with their sign.
    {"Negative", -4.7, "-4.7"},
    {"NegativeThousand", -1000, "-1000"},
    // "-12345" keeps five characters, the sixth '5' raising the fifth.
    {"NegativeCut", -12345, "-1235"},
    // "-99.999": the carry reaches the sign and puts a 1 after it: -100.09...,
    // whose fifth character is the point -> -100.
    {"NegativeCarryIntoSign", -99.999, "-100"},
    // "-123.5": a point at the fifth place rounds the digit before it.
    {"NegativePointAtFifthPlace", -123.5, "-124"},
    // Huge: 1e44 / 1e9 = 1e35, thirty-six digits, cut to five.
    {"Huge", 1e44, "10000G"},
    // Negative and huge, undivided: 1e40 is 10000000000000000303786...,
    // eighteen digits 100000000000000003 and twenty-three zeros; the sixth
    // character of "-10000..." is a 0, so five stay.
    {"NegativeHuge", -1e40, "-1000"},
    // Not numbers, and magnitudes from 1e45 up.
    {"NotANumber", std::nan(""), "####"},
    {"Infinity", INFINITY, "####"},
    {"NegativeInfinity", -INFINITY, "####"},
    {"TenToTheFortyFive", 1e45, "####"},
    {"MinusTenToTheFortyFive", -1e45, "####"},
    {"Largest", std::numeric_limits<double>::max(), "####"},
};

class FormatOhmsCases : public ::testing::TestWithParam<TFormatCase> {};

TEST_P(FormatOhmsCases, Text) { EXPECT_EQ(FormatOhms(GetParam().ohms), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(Values, FormatOhmsCases, ::testing::ValuesIn(kFormatCases),
                         test::ByName());

TEST(FormatOhms, IgnoresTheRoundingMode) {
  for (const int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
    std::fesetround(mode);
    for (const TFormatCase& c : kFormatCases) {
      EXPECT_EQ(FormatOhms(c.ohms), c.text) << c.name << " in mode " << mode;
    }
    std::fesetround(FE_TONEAREST);
  }
}

// ------------------------------------------------------------- result line

class ResultLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitColorTable();
    SetFiveBandStart();
  }
  void TearDown() override {
    std::locale::global(std::locale::classic());
    std::fesetround(FE_TONEAREST);
  }
  static void MakeFourPointSeven() {
    SetFourBandStart();
    PickFirstDigit(4);
    PickSecondDigit(7);
    PickThirdBand(rows::Gold);
  }
};

TEST_F(ResultLineTest, StartingResistorsByteForByte) {
  EXPECT_EQ(ResultLine(), "162K Ohm   \xC2\xB1 1%");
  SetFourBandStart();
  EXPECT_EQ(ResultLine(), "1K Ohm   \xC2\xB1 5%");
}

TEST_F(ResultLineTest, CarriesTheToleranceText) {
  PickTolerance(rows::Blue);
  EXPECT_EQ(ResultLine(), "162K Ohm   \xC2\xB1 0.25%");
}

// A desktop session in a language with a decimal comma still reads 4.7.
TEST_F(ResultLineTest, IgnoresTheCppLocale) {
  struct TCommaPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
  };
  std::locale::global(std::locale(std::locale::classic(), new TCommaPoint));
  MakeFourPointSeven();
  EXPECT_EQ(ResultLine(), "4.7 Ohm   \xC2\xB1 5%");
  EXPECT_EQ(FormatOhms(12300), "12.3K");
}

TEST_F(ResultLineTest, IgnoresTheRoundingMode) {
  // Rounded upwards, 47 * 0.1 would be the double after 4.7.
  std::fesetround(FE_UPWARD);
  MakeFourPointSeven();
  EXPECT_EQ(ResistanceOhms(), 4.7);
  EXPECT_EQ(ResultLine(), "4.7 Ohm   \xC2\xB1 5%");
}

// Every resistance the calculator can show, in both band counts, against its
// exact decimal text worked out with whole numbers: digits D times 10^e,
// scaled to K, M or G from 1000 up, trailing zeros dropped.
std::string ExactText(int digits, int exponent) {
  const std::string significant = std::to_string(digits);
  int point = static_cast<int>(significant.size()) + exponent;  // digits before the point
  std::string letter;
  for (const auto& [places, unit] : {std::pair{9, "G"}, {6, "M"}, {3, "K"}}) {
    if (point > places) {
      point -= places;
      letter = unit;
      break;
    }
  }
  std::string text;
  if (point <= 0) {
    text = "0." + std::string(static_cast<std::size_t>(-point), '0') + significant;
  } else if (point >= static_cast<int>(significant.size())) {
    text = significant + std::string(static_cast<std::size_t>(point) - significant.size(), '0');
  } else {
    text = significant.substr(0, static_cast<std::size_t>(point)) + "." +
           significant.substr(static_cast<std::size_t>(point));
  }
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return text + letter;
}

TEST_F(ResultLineTest, EveryCalculatorValueIsExact) {
  const std::pair<int, int> multipliers[] = {{0, 0}, {1, 1}, {2, 2},   {3, 3},  {4, 4},
                                             {5, 5}, {6, 6}, {10, -1}, {11, -2}};  // row, power
  int checked = 0;
  for (const bool fourBand : {false, true}) {
    for (int d1 = 1; d1 <= 9; ++d1) {
      for (int d2 = 0; d2 <= 9; ++d2) {
        for (int d3 = 0; d3 <= (fourBand ? 0 : 9); ++d3) {
          for (const auto& [row, power] : multipliers) {
            fourBand ? SetFourBandStart() : SetFiveBandStart();
            PickFirstDigit(d1);
            PickSecondDigit(d2);
            fourBand ? PickThirdBand(row) : (PickThirdBand(d3), PickMultiplier(row));
            const int digits = fourBand ? d1 * 10 + d2 : d1 * 100 + d2 * 10 + d3;
            const std::string text = FormatOhms(ResistanceOhms());
            ASSERT_EQ(text, ExactText(digits, power)) << digits << "e" << power;
            const std::size_t letters =
                std::isdigit(static_cast<unsigned char>(text.back())) ? 0 : 1;
            ASSERT_LE(text.size() - letters, 4u) << text;
            ++checked;
          }
        }
      }
    }
  }
  EXPECT_EQ(checked, 9 * 10 * 10 * 9 + 9 * 10 * 9);
}

// -------------------------------------------------------------------- hints

TEST(Hints, Digits) {
  for (int row = 0; row <= 9; ++row) EXPECT_EQ(DigitHint(row), std::string(1, char('0' + row)));
  for (const int row : {-1, 10, 11, 12}) EXPECT_EQ(DigitHint(row), "") << "row " << row;
}

TEST(Hints, Multipliers) {
  const std::pair<int, const char*> expected[] = {
      {0, "X 1"},
      {1, "X 10"},
      {2, "X 100"},
      {3, "X 1000"},
      {4, "X 10000"},
      {5, "X 100000"},
      {6, "X 1000000"},
      {10, "\xC3\xB7 10"},
      {11, "\xC3\xB7 100"},
      {7, ""},
      {8, ""},
      {9, ""},
      {-1, ""},
      {12, ""},
  };
  for (const auto& [row, text] : expected) EXPECT_EQ(MultiplierHint(row), text) << "row " << row;
}

TEST(Hints, Tolerances) {
  const std::pair<int, const char*> expected[] = {
      {1, "\xC2\xB1 1%"},
      {2, "\xC2\xB1 2%"},
      {5, "\xC2\xB1 0.5%"},
      {6, "\xC2\xB1 0.25%"},
      {7, "\xC2\xB1 0.1%"},
      {8, "\xC2\xB1 0.05%"},
      {10, "\xC2\xB1 5%"},
      {11, "\xC2\xB1 10%"},
      {0, ""},
      {3, ""},
      {4, ""},
      {9, ""},
      {-1, ""},
      {12, ""},
  };
  for (const auto& [row, text] : expected) EXPECT_EQ(ToleranceHint(row), text) << "row " << row;
}

}  // namespace
}  // namespace vantorel
