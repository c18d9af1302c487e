// What screen readers hear of a result: units and signs in words, in the
// user's language with its decimal sign, worked out by hand from the
// result lines the window shows.

#include "ui/spoken.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/messages/translation.h"
#include "tests/support/named_param.h"

namespace vantorel::test {
namespace {

struct TSpokenCase {
  const char* name;
  double ohms;
  const char* tolerance;
  std::string english;
  std::string german;
};

const TSpokenCase kCases[] = {
    {"Kilohms", 4700, "5", "4.7 kilohms, plus or minus 5 percent",
     "4,7 Kiloohm, plus minus 5 Prozent"},
    {"OneKilohm", 1000, "5", "1 kilohm, plus or minus 5 percent",
     "1 Kiloohm, plus minus 5 Prozent"},
    {"OneOhm", 1, "1", "1 ohm, plus or minus 1 percent", "1 Ohm, plus minus 1 Prozent"},
    {"Fraction", 0.22, "5", "0.22 ohms, plus or minus 5 percent", "0,22 Ohm, plus minus 5 Prozent"},
    {"MegohmsFineTolerance", 1.5e6, "0.25", "1.5 megohms, plus or minus 0.25 percent",
     "1,5 Megaohm, plus minus 0,25 Prozent"},
    {"Gigohm", 1e9, "10", "1 gigohm, plus or minus 10 percent", "1 Gigaohm, plus minus 10 Prozent"},
    {"TenKilohms", 10000, "1", "10 kilohms, plus or minus 1 percent",
     "10 Kiloohm, plus minus 1 Prozent"},
    // No number to say: as the box shows it.
    {"NotANumber", std::nan(""), "1", "#### Ohm   \u00b1 1%", "#### Ohm   \u00b1 1%"},
};

class Spoken : public ::testing::TestWithParam<TSpokenCase> {
 protected:
  void TearDown() override {
    unsetenv("LC_ALL");
    unsetenv("LANGUAGE");
    StartTranslation();
    KeepNumbersPlain();
  }
};

TEST_P(Spoken, TheResultInWords) {
  const TSpokenCase& c = GetParam();
  EXPECT_EQ(SpokenResult(c.ohms, c.tolerance), c.english);
  setenv("LC_ALL", "C.UTF-8", 1);  // gettext follows LANGUAGE under any locale but C
  setenv("LANGUAGE", "de", 1);
  StartTranslation();
  EXPECT_EQ(SpokenResult(c.ohms, c.tolerance), c.german);
}

INSTANTIATE_TEST_SUITE_P(Results, Spoken, ::testing::ValuesIn(kCases), ByName());

}  // namespace
}  // namespace vantorel::test
