// Round trips between the window, values and printed codes:
// - every resistor the window can show: its value as the result box shows
//   it, read back as a typed value, encoded for the window's band count and tolerance,
//   gives the bands that were picked, and decoding them gives the window's
//   own result line;
// - a sweep of 3- and 6-band codes: decode, encode, same code;
// - every value's exact text reads back as the same value.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/colour_code.h"
#include "tests/support/current_code.h"
#include "tests/support/decimal_print.h"

namespace vantorel {
namespace {

const int kWindowMultiplierRows[] = {0, 1, 2, 3, 4, 5, 6, rows::Gold, rows::Silver};
const int kToleranceRows[] = {1, 2, 5, 6, 7, 8, rows::Gold, rows::Silver};

// Picks one resistor in the window and checks it against the code's functions.
void CheckWindowResistor(const std::vector<int>& picked) {
  // The value as the result box shows it, without the unit word: exact, as
  // the window's values carry at most three significant digits. (The
  // window's double itself need not be the nearest one: 12 x 0.1 is
  // 1.2000000000000002.)
  const std::string shown = FormatOhms(ResistanceOhms());
  const TValueReading reading = ReadValue(shown);
  ASSERT_TRUE(reading.Value) << shown << ": " << reading.Error;
  const auto tolerance = ParseDecimal(ToleranceText);
  ASSERT_TRUE(tolerance);
  const TCodeAnswer encoded =
      EncodeValue({*reading.Value, FourBand ? 4 : 5, *tolerance, std::nullopt});
  ASSERT_TRUE(encoded.Code) << encoded.Error;
  EXPECT_EQ(CodeRows(*encoded.Code), picked) << ResultLine();
  EXPECT_EQ(CodeText(*encoded.Code), ResultLine());
  EXPECT_EQ(CodeOhms(*encoded.Code), *reading.Value);

  // The window's state read as a code is the same code.
  EXPECT_EQ(CodeRows(CurrentCode()), picked);
  EXPECT_EQ(CodeText(CurrentCode()), ResultLine());

  // Through the words, as the command line goes.
  std::vector<std::string> names;
  names.reserve(picked.size());
  for (const int row : picked) names.emplace_back(ColourName(row));
  const TCodeAnswer decoded = DecodeColourNames(names);
  ASSERT_TRUE(decoded.Code) << decoded.Error;
  EXPECT_EQ(CodeText(*decoded.Code), ResultLine());
  EXPECT_EQ(CodeTolerancePercent(*decoded.Code), *tolerance);
}

TEST(RoundTrip, EveryFourBandWindowResistor) {
  SetFourBandStart();
  for (int first = 1; first <= 9; ++first) {
    for (int second = 0; second <= 9; ++second) {
      for (const int multiplier : kWindowMultiplierRows) {
        for (const int tolerance : kToleranceRows) {
          ASSERT_TRUE(PickFirstDigit(first) && PickSecondDigit(second) &&
                      PickThirdBand(multiplier) && PickTolerance(tolerance));
          ASSERT_NO_FATAL_FAILURE(CheckWindowResistor({first, second, multiplier, tolerance}));
        }
      }
    }
  }
}

TEST(RoundTrip, EveryFiveBandWindowResistor) {
  SetFiveBandStart();
  for (int first = 1; first <= 9; ++first) {
    for (int second = 0; second <= 9; ++second) {
      for (int third = 0; third <= 9; ++third) {
        for (const int multiplier : kWindowMultiplierRows) {
          for (const int tolerance : kToleranceRows) {
            ASSERT_TRUE(PickFirstDigit(first) && PickSecondDigit(second) && PickThirdBand(third) &&
                        PickMultiplier(multiplier) && PickTolerance(tolerance));
            ASSERT_NO_FATAL_FAILURE(
                CheckWindowResistor({first, second, third, multiplier, tolerance}));
          }
        }
      }
    }
  }
}

// Decodes a code's rows, encodes its value with its count, tolerance and
// coefficient, and expects the same rows back; its exact text reads back too.
void CheckCodeRoundTrip(const std::vector<int>& rows) {
  const auto code = CodeFromRows(rows);
  ASSERT_TRUE(code);
  ASSERT_EQ(CodeProblem(*code), std::nullopt);
  const TDecimal ohms = CodeOhms(*code);
  const TCodeAnswer encoded =
      EncodeValue({ohms, code->BandCount(), CodeTolerancePercent(*code), CodeTempco(*code)});
  ASSERT_TRUE(encoded.Code) << encoded.Error;
  EXPECT_EQ(CodeRows(*encoded.Code), rows);
  const TValueReading text = ReadValue(OhmsText(ohms));
  ASSERT_TRUE(text.Value) << OhmsText(ohms) << ": " << text.Error;
  EXPECT_EQ(*text.Value, ohms) << OhmsText(ohms);
}

TEST(RoundTrip, EveryThreeBandCode) {
  for (int first = 1; first <= 9; ++first) {
    for (int second = 0; second <= 9; ++second) {
      for (int multiplier = 0; multiplier < kColourRowCount; ++multiplier) {
        ASSERT_NO_FATAL_FAILURE(CheckCodeRoundTrip({first, second, multiplier}));
      }
    }
  }
}

TEST(RoundTrip, SixBandCodes) {
  // Every digit string and multiplier; the tolerance and coefficient rows
  // taken in turn so that each pairs with many values.
  const int tempcoRows[] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
  std::size_t turn = 0;
  for (int digits = 100; digits <= 999; ++digits) {
    for (int multiplier = 0; multiplier < kColourRowCount; ++multiplier) {
      const int tolerance = kToleranceRows[turn % std::size(kToleranceRows)];
      const int tempco = tempcoRows[turn % std::size(tempcoRows)];
      ++turn;
      ASSERT_NO_FATAL_FAILURE(CheckCodeRoundTrip(
          {digits / 100, digits / 10 % 10, digits % 10, multiplier, tolerance, tempco}));
    }
  }
}

}  // namespace
}  // namespace vantorel
