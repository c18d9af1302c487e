// The numbers the results tables show, worked out by hand.

#include "workbench/shown_numbers.h"

#include <gtest/gtest.h>

namespace vantorel {
namespace {

struct TOhmsCase {
  mpq_class Ohms;
  int Digits;
  const char* Shown;
};

TEST(ShownNumbers, Resistances) {
  const TOhmsCase cases[] = {
      {mpq_class(4700), 7, "4.7K"},                 // exact: no mark
      {mpq_class(5000, 3), 4, "~1.667K"},           // 1666.66... rounds up
      {mpq_class(2287600, 1853), 7, "~1.234539K"},  // 1234.53858...
      {mpq_class(999996, 1000), 4, "~1K"},          // 999.996 rounds to the next power
      {mpq_class(47, 10000), 4, "0.0047"},
      {mpq_class(1234567, 1), 4, "~1.235M"},  // half away from zero: 1.2346 to 1.235
      {mpq_class(22, 1), 4, "22"},
  };
  for (const TOhmsCase& c : cases) {
    EXPECT_EQ(ShownOhmsValue(c.Ohms, c.Digits).toStdString(), c.Shown) << c.Ohms.get_str();
  }
}

TEST(ShownNumbers, PlainNumbersAndDeviations) {
  EXPECT_EQ(ShownPlainNumber(mpq_class(33, 10), 5).toStdString(), "3.3");
  EXPECT_EQ(ShownPlainNumber(mpq_class(1, 3), 5).toStdString(), "~0.33333");
  EXPECT_EQ(ShownPlainNumber(mpq_class(2, 3), 5).toStdString(), "~0.66667");
  EXPECT_EQ(ShownDeviation(mpq_class(0)).toStdString(), "0%");
  // -475/1286 is -0.36936...; -6200/3574437 is -0.0017345...
  EXPECT_EQ(ShownDeviation(mpq_class(-475, 1286)).toStdString(), "-0.369%");
  EXPECT_EQ(ShownDeviation(mpq_class(-6200, 3574437)).toStdString(), "-0.00173%");
  EXPECT_EQ(ShownDeviation(mpq_class(51, 10)).toStdString(), "+5.1%");
  EXPECT_EQ(ShownDeviation(mpq_class(-100, 81)).toStdString(), "-1.23%");  // 160K for 162K
}

}  // namespace
}  // namespace vantorel
