// The E-series against the values IEC 60063 lists: E3 to E24 written out
// here as the standard prints them, the three-digit series by their sizes,
// their nesting and the one place where the standard departs from rounding;
// then membership and the nearest members, worked out by hand.

#include "core/code/e_series.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "tests/support/decimal_print.h"

namespace vantorel {
namespace {

std::vector<int> Values(const char* name) {
  const TESeries* series = ESeriesByName(name);
  if (series == nullptr) return {};
  return {series->Values.begin(), series->Values.end()};
}

TEST(ESeries, TwoDigitSeriesAsTheStandardListsThem) {
  EXPECT_EQ(Values("E3"), (std::vector<int>{10, 22, 47}));
  EXPECT_EQ(Values("E6"), (std::vector<int>{10, 15, 22, 33, 47, 68}));
  EXPECT_EQ(Values("E12"), (std::vector<int>{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82}));
  EXPECT_EQ(Values("E24"), (std::vector<int>{10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                             33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91}));
}

TEST(ESeries, NamesSizesAndDigits) {
  const struct {
    const char* name;
    std::size_t size;
    int digits;
  } expected[] = {{"E3", 3, 2},   {"E6", 6, 2},   {"E12", 12, 2},  {"E24", 24, 2},
                  {"E48", 48, 3}, {"E96", 96, 3}, {"E192", 192, 3}};
  ASSERT_EQ(AllESeries().size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const TESeries& series = AllESeries()[i];
    EXPECT_EQ(series.Name, expected[i].name);
    EXPECT_EQ(series.Values.size(), expected[i].size) << series.Name;
    EXPECT_EQ(series.Digits, expected[i].digits) << series.Name;
    const int one = series.Digits == 2 ? 10 : 100;
    EXPECT_EQ(series.Values.front(), one) << series.Name;
    for (std::size_t j = 1; j < series.Values.size(); ++j) {
      EXPECT_LT(series.Values[j - 1], series.Values[j]) << series.Name << " at " << j;
    }
    EXPECT_LT(series.Values.back(), 10 * one) << series.Name;
  }
  EXPECT_EQ(ESeriesByName("E7"), nullptr);
}

TEST(ESeries, EachSeriesIsEverySecondValueOfTheNext) {
  for (const auto& [coarse, fine] : std::map<const char*, const char*>{
           {"E3", "E6"}, {"E6", "E12"}, {"E12", "E24"}, {"E48", "E96"}, {"E96", "E192"}}) {
    const std::vector<int> a = Values(coarse);
    const std::vector<int> b = Values(fine);
    ASSERT_EQ(2 * a.size(), b.size()) << coarse;
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[2 * i]) << coarse << " " << i;
  }
}

// Where the standard's value differs from 10^(i/n) rounded to the series'
// digits, by index: E24's eight, the four of them E12 keeps, and so on; the
// three-digit series follow the formula everywhere except 9.20 in E192.
TEST(ESeries, DepartsFromRoundingExactlyWhereTheStandardDoes) {
  const std::map<std::string_view, std::map<std::size_t, int>> departures{
      {"E3", {{2, 47}}},
      {"E6", {{3, 33}, {4, 47}}},
      {"E12", {{5, 27}, {6, 33}, {7, 39}, {8, 47}, {11, 82}}},
      {"E24", {{10, 27}, {11, 30}, {12, 33}, {13, 36}, {14, 39}, {15, 43}, {16, 47}, {22, 82}}},
      {"E48", {}},
      {"E96", {}},
      {"E192", {{185, 920}}},
  };
  for (const TESeries& series : AllESeries()) {
    const auto n = static_cast<double>(series.Values.size());
    const double scale = series.Digits == 2 ? 10 : 100;
    std::map<std::size_t, int> found;
    for (std::size_t i = 0; i < series.Values.size(); ++i) {
      const int rounded =
          static_cast<int>(std::lround(std::pow(10.0, static_cast<double>(i) / n) * scale));
      if (rounded != series.Values[i]) found[i] = series.Values[i];
    }
    EXPECT_EQ(found, departures.at(series.Name)) << series.Name;
  }
}

TEST(ESeries, Membership) {
  const struct {
    TDecimal value;
    const char* in;  // the series containing it, by name, space separated
  } cases[] = {
      {{47, 2}, "E3 E6 E12 E24 E192"},  // 4.7K: E48 and E96 have 4.64 and 4.87/4.75
      {{475, 1}, "E96 E192"},
      {{1, 0}, "E3 E6 E12 E24 E48 E96 E192"},
      {{1, 5}, "E3 E6 E12 E24 E48 E96 E192"},
      {{1000, -4}, "E3 E6 E12 E24 E48 E96 E192"},
      {{22, -2}, "E3 E6 E12 E24"},  // 0.22: E48 2.15/2.26, E96 and E192 2.21
      {{30, 0}, "E24"},
      {{92, 1}, "E192"},
      {{919, 0}, ""},
      {{162, 3}, "E48 E96 E192"},
      {{4701, -1}, ""},
      {{0, 0}, ""},
      {{-47, 2}, ""},
  };
  for (const auto& c : cases) {
    std::string in;
    for (const TESeries& series : AllESeries()) {
      if (InSeries(series, c.value)) in += (in.empty() ? "" : " ") + std::string(series.Name);
    }
    EXPECT_EQ(in, c.in) << c.value.Significand << "e" << c.value.Exponent;
  }
}

TEST(ESeries, NearestMembers) {
  const struct {
    const char* series;
    TDecimal value;
    std::vector<TNearMember> nearest;
  } cases[] = {
      // 4.75K: 4.7K lies 0.05K below, -1.0526...%
      {"E24", {475, 1}, {{{47, 2}, {-105, -2}}}},
      {"E3", {475, 1}, {{{47, 2}, {-105, -2}}}},
      // 4.64K lies 0.11K below (-2.3157...%), 4.87K 0.12K above
      {"E48", {475, 1}, {{{464, 1}, {-232, -2}}}},
      // 4.7K: 4.64K is 0.06K below, 4.75K 0.05K above (+1.0638...%)
      {"E96", {47, 2}, {{{475, 1}, {106, -2}}}},
      // 9.6 lies 0.4 below the next decade's 10 (+4.1666...%), 0.5 above 9.1
      {"E24", {96, -1}, {{{10, 0}, {417, -2}}}},
      {"E24", {95, -1}, {{{91, -1}, {-421, -2}}}},
      // 1.6 lies halfway between 1.0 and 2.2: both, lower first, 37.5%
      {"E3", {16, -1}, {{{1, 0}, {-3750, -2}}, {{22, -1}, {3750, -2}}}},
      // A member is its own nearest.
      {"E12", {33, 3}, {{{33, 3}, {0, 0}}}},
      // 9.9 in E192: 9.88 is 0.02 below (-0.2020...%), 10 is 0.1 above
      {"E192", {99, -1}, {{{988, -2}, {-20, -2}}}},
      // 7.996: 8.2 lies 0.204 above (+2.5512...%), 7.5 0.496 below
      {"E24", {7996, -3}, {{{82, -1}, {255, -2}}}},
      // A half hundredth rounds away from zero: 1.0 from 1.28 is exactly
      // -21.875%, written -21.88
      {"E3", {128, -2}, {{{1, 0}, {-2188, -2}}}},
      // Below half a hundredth, two significant digits, signed: 3.3 from
      // 3.299939 is +0.0018485...%, 4.7 from 4.7001 is -0.0021276...%, 3.3
      // from 3.30000000000001 is -3.0303... x 10^-13 %.
      {"E6", {3299939, -6}, {{{33, -1}, {18, -4}}}},
      {"E24", {47001, -4}, {{{47, -1}, {-21, -4}}}},
      {"E6", {330000000000001, -14}, {{{33, -1}, {-30, -14}}}},
      // Below a hundredth two digits, as the network verbs write it: 1.0
      // from 0.99995 is +0.0050002...%, +0.005%; 10K from 10000.83 is
      // -0.0082993...%, -0.0083% (it was -0.01%, against the help); 1.0
      // from 0.9999 is +0.010001...%, hundredths: +0.01%.
      {"E3", {99995, -5}, {{{1, 0}, {5, -3}}}},
      {"E3", {1000083, -2}, {{{1, 4}, {-83, -4}}}},
      {"E3", {9999, -4}, {{{1, 0}, {1, -2}}}},
      {"E3", {0, 0}, {}},
  };
  for (const auto& c : cases) {
    const std::vector<TNearMember> nearest = NearestMembers(*ESeriesByName(c.series), c.value);
    ASSERT_EQ(nearest.size(), c.nearest.size()) << c.series;
    for (std::size_t i = 0; i < nearest.size(); ++i) {
      EXPECT_EQ(nearest[i].Ohms, c.nearest[i].Ohms) << c.series << " " << i;
      EXPECT_EQ(nearest[i].DeviationPercent, c.nearest[i].DeviationPercent) << c.series << " " << i;
    }
  }
}

}  // namespace
}  // namespace vantorel
