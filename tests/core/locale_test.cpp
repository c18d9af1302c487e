// A desktop session in a language with a decimal comma still reads 4.7: the
// C locale switched to German, built for the tests into the build tree.

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "core/colour_code.h"

namespace vantorel {
namespace {

class GermanLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    // LOCPATH, set by the test suite, points at the locale built for it.
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
        << "German locale not available; run through ctest";
    ASSERT_EQ(std::localeconv()->decimal_point, std::string(","));
  }
  void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(GermanLocale, TextsKeepTheirPoint) {
  InitColorTable();
  SetFourBandStart();
  PickFirstDigit(4);
  PickSecondDigit(7);
  PickThirdBand(rows::Gold);
  EXPECT_EQ(ResultLine(), "4.7 Ohm   \xC2\xB1 5%");
  EXPECT_EQ(FormatOhms(7426450), "7.427M");
  EXPECT_EQ(ToleranceHint(rows::Blue), "\xC2\xB1 0.25%");
}

}  // namespace
}  // namespace vantorel
