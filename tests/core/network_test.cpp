// Networks of resistors: exact values and formulas, the parts a search takes,
// and the searches' choice between equally near answers. The searches'
// nearness itself is checked against an exhaustive search of its own in
// tests/cli/network_test.py. Every expected value is worked out by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/code/e_series.h"
#include "core/networks/divider_search.h"
#include "core/networks/network_search.h"
#include "core/networks/part_supply.h"
#include "core/networks/resistor_network.h"

namespace vantorel {
namespace {

TNetwork P(std::int64_t significand, int exponent = 0) {
  return PartNetwork({significand, exponent});
}
TNetwork S(std::vector<TNetwork> members) { return Joined(TJoin::Series, std::move(members)); }
TNetwork Par(std::vector<TNetwork> members) { return Joined(TJoin::Parallel, std::move(members)); }

TEST(ResistorNetwork, FormulaWritesTheNetworkOneWay) {
  const struct {
    TNetwork network;
    const char* formula;
    mpq_class ohms;
  } cases[] = {
      {S({P(39, 1), P(47, 2)}), "4.7K + 390", mpq_class(5090)},
      {S({P(12, 2), Par({P(22, 3), P(10, 3)})}), "(10K | 22K) + 1.2K", mpq_class(8075)},
      {S({S({P(1), P(2)}), P(3)}), "3 + 2 + 1", mpq_class(6)},
      {Par({Par({P(1), P(2)}), P(2)}), "1 | 2 | 2", mpq_class(1, 2)},
      {S({P(1, 3), Par({P(1, 3), S({P(1, 3), P(1, 3)})})}), "((1K + 1K) | 1K) + 1K",
       mpq_class(5000, 3)},
      {Par({S({P(4), P(3)}), S({P(1), P(2)})}), "(2 + 1) | (4 + 3)", mpq_class(21, 10)},
      {P(22, -2), "0.22", mpq_class(11, 50)},
  };
  for (const auto& c : cases) {
    const TNetwork canonical = Canonical(c.network);
    EXPECT_EQ(Formula(canonical), c.formula);
    EXPECT_EQ(NetworkOhms(canonical), c.ohms) << c.formula;
    EXPECT_EQ(NetworkOhms(c.network), c.ohms) << c.formula;
  }
  EXPECT_EQ(PartCount(cases[4].network), 4);
  EXPECT_EQ(LargestPart(cases[1].network), (TDecimal{22, 3}));
}

TEST(PartSupply, SeriesOverARange) {
  const std::vector<TDecimal> e3 = SeriesParts(*ESeriesByName("E3"), {10, 0}, {1, 3});
  const std::vector<TDecimal> expected{{10, 0},  {22, 0},  {47, 0},  {100, 0},
                                       {220, 0}, {470, 0}, {1000, 0}};
  EXPECT_EQ(e3, expected);
  // 24 a decade over seven decades and 10M; 192 a decade likewise.
  EXPECT_EQ(SeriesParts(*ESeriesByName("E24"), kDefaultLowestPart, kDefaultHighestPart).size(),
            169u);
  EXPECT_EQ(SeriesParts(*ESeriesByName("E192"), kDefaultLowestPart, kDefaultHighestPart).size(),
            1345u);
}

TEST(PartSupply, StockLists) {
  const TStockReading drawer = ReadStock("# drawer\n4k7\n\n 1K   # a comment\n4.7K\r\n");
  EXPECT_EQ(drawer.Error, "");
  EXPECT_EQ(drawer.Parts, (std::vector<TDecimal>{{1, 3}, {47, 2}}));
  EXPECT_EQ(ReadStock("1K\nabc\n").Error.rfind("stock line 2: cannot read 'abc': ", 0), 0u);
  EXPECT_EQ(ReadStock("0\n").Error, "stock line 1: a part of 0 ohms is no resistor");
  EXPECT_EQ(ReadStock("# nothing\n\n").Error,
            "the stock list holds no value (one value per line, # for comments)");
  EXPECT_EQ(WithoutValues({{1, 3}, {47, 2}}, {{4700, 0}}), (std::vector<TDecimal>{{1, 3}}));
}

// Of equally near networks, the one whose largest part is smaller: 2K is
// 1K + 1K and 4K | 4K alike.
TEST(NetworkSearch, TiesGoToTheSmallerLargestPart) {
  const std::vector<TNetworkAnswer> answers = BestNetworks({{1, 3}, {4, 3}}, {2, 3});
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(Formula(answers[0].Network), "1K");  // -50%, nearer than 4K's +100%
  EXPECT_EQ(Formula(answers[1].Network), "1K + 1K");
  EXPECT_EQ(answers[1].Ohms, 2000);
  // An exact hit with one part is the only answer.
  EXPECT_EQ(BestNetworks({{1, 3}, {4, 3}}, {4, 3}).size(), 1u);
}

TEST(DividerSearch, TiesAndLoads) {
  TDividerRequest half;
  half.Ratio = mpq_class(1, 2);
  const std::vector<TDividerAnswer> answers = BestDividers({{1, 3}, {2, 3}}, half);
  ASSERT_EQ(answers.size(), 1u);  // exact with two parts: 1K over 1K rather than 2K over 2K
  EXPECT_EQ(Formula(answers[0].Top), "1K");
  EXPECT_EQ(Formula(answers[0].Bottom), "1K");
  EXPECT_EQ(answers[0].Impedance, 500);
  // 1K over 1K totals 2K: nothing of 1K parts comes within 10% of 10K but
  // 4 x 1K... which is 4K. No divider at all.
  half.Load = TDividerLoad::Total;
  half.LoadOhms = {1, 4};
  EXPECT_TRUE(BestDividers({{1, 3}}, half).empty());
  // Within 10% of 4K: 1K + 1K over 1K + 1K, exactly 4K and exactly a half.
  half.LoadOhms = {4, 3};
  const std::vector<TDividerAnswer> four = BestDividers({{1, 3}}, half);
  ASSERT_EQ(four.size(), 1u);
  EXPECT_EQ(four[0].Parts, 4);
  EXPECT_EQ(four[0].Total, 4000);
}

}  // namespace
}  // namespace vantorel
