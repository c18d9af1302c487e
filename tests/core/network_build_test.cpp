// What it takes to build an answer, worked by hand: ranges at a tolerance,
// a loaded divider's powers and ratings, and a stock list's quantities.
#include <gtest/gtest.h>

#include <vector>

#include "core/code/e_series.h"
#include "core/networks/divider_power.h"
#include "core/networks/divider_search.h"
#include "core/networks/network_search.h"
#include "core/networks/part_supply.h"
#include "core/networks/tolerance.h"

namespace vantorel {
namespace {

TEST(Tolerance, RangesAtTheCorners) {
  // 4.7K at 5%: 4465 to 4935.
  const TRange part = NetworkRange(4700, mpq_class(1, 20));
  EXPECT_EQ(part.Low, 4465);
  EXPECT_EQ(part.High, 4935);
  // 3.6K over 6.8K at 5%: 6.46 / (3.78 + 6.46) = 323/512 to 7.14 / (3.42 + 7.14) = 119/176.
  const TRange ratio = RatioRange(3600, 6800, mpq_class(1, 20));
  EXPECT_EQ(ratio.Low, mpq_class(323, 512));
  EXPECT_EQ(ratio.High, mpq_class(119, 176));
  // With 1K across a 1K bottom under a 1K top at 5%: 950 | 1K = 19000/39
  // under 1050, and 1050 | 1K = 21000/41 under 950.
  const TRange loaded = RatioRange(1000, 1000, mpq_class(1, 20), mpq_class(1000));
  EXPECT_EQ(loaded.Low, mpq_class(19000, 39) / (1050 + mpq_class(19000, 39)));
  EXPECT_EQ(loaded.High, mpq_class(21000, 41) / (950 + mpq_class(21000, 41)));
  EXPECT_EQ(SeriesTolerance(*ESeriesByName("E6")), mpq_class(1, 5));
  EXPECT_EQ(SeriesTolerance(*ESeriesByName("E192")), mpq_class(1, 200));
}

TEST(DividerPower, RatingsCarryTwiceThePower) {
  const struct {
    mpq_class watts;
    std::optional<mpq_class> rating;
  } cases[] = {
      {mpq_class(1, 16), mpq_class(1, 8)},  // exactly half of 1/8 W
      {mpq_class(1, 16) + mpq_class(1, 1000000), mpq_class(1, 4)},
      {mpq_class(1, 4), mpq_class(1, 2)},
      {mpq_class(1), mpq_class(2)},                          // 1 W needs 2 W
      {mpq_class(1) + mpq_class(1, 1000000), std::nullopt},  // nothing up to 2 W
  };
  for (const auto& c : cases) EXPECT_EQ(RatingFor(c.watts), c.rating) << c.watts.get_str();
}

TEST(DividerPower, ALoadedDividerWorkedByHand) {
  // 1K over 1K with 1K across R2, from 10 V: R2 | 1K = 500, the ratio 1/3,
  // the current (10 - 10/3) / 1K = 1/150 A, R1 (20/3)^2 / 1K = 2/45 W and
  // R2 (10/3)^2 / 1K = 1/90 W.
  TDividerRequest request;
  request.Ratio = mpq_class(1, 3);
  request.Load = TDividerLoad::Total;
  request.LoadOhms = {2, 3};
  request.OutputLoad = TDecimal{1, 3};
  const std::vector<TDividerAnswer> answers = BestDividers({{1, 3}}, request);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].Ratio, mpq_class(1, 3));
  EXPECT_EQ(answers[0].Impedance, mpq_class(1000, 3));
  EXPECT_EQ(answers[0].Total, 2000);
  const TDividerPower power = DividerPower(answers[0], 10);
  EXPECT_EQ(power.Current, mpq_class(1, 150));
  EXPECT_EQ(power.TopWatts, std::vector<mpq_class>{mpq_class(2, 45)});
  EXPECT_EQ(power.BottomWatts, std::vector<mpq_class>{mpq_class(1, 90)});
  EXPECT_EQ(power.TopRating, mpq_class(1, 8));
}

TEST(PartSupply, StockQuantities) {
  // Two lines of 4.7K add up; a line without a quantity is any number.
  const TStockReading drawer = ReadStock("4k7 2\n1K\n4.7K x1\n220 9\n");
  EXPECT_EQ(drawer.Error, "");
  EXPECT_EQ(drawer.Parts, (std::vector<TDecimal>{{22, 1}, {1, 3}, {47, 2}}));
  EXPECT_EQ(drawer.Quantities, (std::vector<int>{kAnyQuantity, kAnyQuantity, 3}));
  EXPECT_TRUE(ReadStock("4k7\n1K\n").Quantities.empty());
  EXPECT_EQ(ReadStock("1K\n4k7 0\n").Error,
            "stock line 2: a quantity of 0 is no part to use; leave the line out");
  EXPECT_EQ(ReadStock("4k7 2.5\n").Error, "stock line 1: '2.5' is no quantity such as 3 or x3");
}

// Three 1K: 4K (four in series) is what any number of them makes best of
// four parts for 3.6K; with three the search has no four-part answer.
TEST(NetworkSearch, QuantitiesForbidTheOtherwiseBest) {
  TNetworkRequest request;
  request.Target = {36, 2};
  EXPECT_EQ(BestNetworks({{1, 3}}, request).back().Ohms, 4000);
  request.Quantities = {3};
  const std::vector<TNetworkAnswer> answers = BestNetworks({{1, 3}}, request);
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(answers.back().Ohms, 3000);
}

}  // namespace
}  // namespace vantorel
