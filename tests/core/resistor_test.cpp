// The resistor state: which rows each band slot accepts in each band count,
// that refusals change nothing, the two starting resistors and the formula.

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <tuple>

#include "core/colour_code.h"
#include "tests/support/named_param.h"

namespace vantorel {
namespace {

// Exercises the window's resistor, which lives in shared global variables: a start function sets a
// whole resistor, a pick function changes one band if it accepts the row, and ResistanceOhms
// computes from the result. Most checks compare snapshots of all those variables, so an unexpected
// change in another band shows up as well as a wrong value. The fixture puts the state back before
// each test, and loops that pick repeatedly restart it themselves. Tables supply the cases for
// what each slot accepts, what it stores and what the formula gives.
struct TSnapshot {
  bool fourBand;
  double band1, band2, band3, multiplier;
  std::string tolerance;
  int currentRow;
  // Compares the doubles exactly, so a stored multiplier has to be the very same double as the
  // literal in a table.
  bool operator==(const TSnapshot&) const = default;
};

TSnapshot Snapshot() {
  return {FourBand, Band1, Band2, Band3, Multiplier, ToleranceText, CurrentRow};
}

// GoogleTest finds this through argument-dependent lookup and uses it to print a snapshot when a
// comparison fails. It therefore has to stay in the same namespace as TSnapshot.
void PrintTo(const TSnapshot& s, std::ostream* os) {
  *os << (s.fourBand ? "4-band " : "5-band ") << s.band1 << "," << s.band2 << "," << s.band3 << " x"
      << s.multiplier << " tol " << s.tolerance << " row " << s.currentRow;
}

class ResistorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitColorTable();
    SetFiveBandStart();
    // Set separately because the start functions leave CurrentRow alone; without this line a row
    // left by an earlier test would get into the expected snapshots.
    CurrentRow = 0;
  }
  static void StartWith(bool fourBand) { fourBand ? SetFourBandStart() : SetFiveBandStart(); }
};

// ---------------------------------------------------------------- acceptance

using TRows = std::set<int>;
// Black is missing because a value cannot begin with zero.
const TRows kFirstDigitRows{1, 2, 3, 4, 5, 6, 7, 8, 9};
const TRows kDigitRows{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
// Stops at row 6, a factor of 1000000, then takes gold and silver. This is narrower than a printed
// code, where rows 7 to 9 are multipliers too.
const TRows kMultiplierRows{0, 1, 2, 3, 4, 5, 6, 10, 11};
const TRows kToleranceRows{1, 2, 5, 6, 7, 8, 10, 11};

struct TAcceptance {
  const char* name;
  bool fourBand;
  // Slots keep their numbers in both band counts, so tolerance is slot 5 even with four bands and
  // slot 4 is then empty.
  int slot;
  bool (*pick)(int);
  // An empty set means that the slot refuses every probed row.
  TRows accepted;
};

// PickThirdBand appears with two different sets: it takes a digit with five bands and a multiplier
// with four.
const TAcceptance kAcceptance[] = {
    {"FiveBandFirstDigit", false, 1, PickFirstDigit, kFirstDigitRows},
    {"FiveBandSecondDigit", false, 2, PickSecondDigit, kDigitRows},
    {"FiveBandThirdDigit", false, 3, PickThirdBand, kDigitRows},
    {"FiveBandMultiplier", false, 4, PickMultiplier, kMultiplierRows},
    {"FiveBandTolerance", false, 5, PickTolerance, kToleranceRows},
    {"FourBandFirstDigit", true, 1, PickFirstDigit, kFirstDigitRows},
    {"FourBandSecondDigit", true, 2, PickSecondDigit, kDigitRows},
    {"FourBandThirdIsMultiplier", true, 3, PickThirdBand, kMultiplierRows},
    {"FourBandHasNoFourthBand", true, 4, PickMultiplier, {}},
    {"FourBandTolerance", true, 5, PickTolerance, kToleranceRows},
};

// Rows from far outside the table to just past it on both sides.
const int kProbeRows[] = {INT_MIN, -15, -1, 0,  1,  2,  3,  4,   5,      6,
                          7,       8,   9,  10, 11, 12, 13, 180, INT_MAX};

class Acceptance : public ResistorTest, public ::testing::WithParamInterface<TAcceptance> {};

TEST_P(Acceptance, AcceptsExactlyItsRows) {
  const TAcceptance& c = GetParam();
  for (const int row : kProbeRows) {
    // Restarted for each row, so that a pick accepted in one round cannot affect the next.
    StartWith(c.fourBand);
    EXPECT_EQ(AcceptsRow(c.slot, row), c.accepted.count(row) == 1) << "row " << row;
    EXPECT_EQ(c.pick(row), c.accepted.count(row) == 1) << "row " << row;
  }
}

TEST_P(Acceptance, RefusedRowChangesNothing) {
  const TAcceptance& c = GetParam();
  for (const int row : kProbeRows) {
    if (c.accepted.count(row) == 1) continue;
    StartWith(c.fourBand);
    // The refused row is put in CurrentRow before the snapshot. If it stayed 0, a pick that
    // wrongly reset it to 0 would go unnoticed.
    CurrentRow = row;
    const TSnapshot before = Snapshot();
    c.pick(row);
    EXPECT_EQ(Snapshot(), before) << "row " << row;
  }
}

TEST_P(Acceptance, AskingChangesNothing) {
  const TAcceptance& c = GetParam();
  StartWith(c.fourBand);
  const TSnapshot before = Snapshot();
  // Accepted rows are asked about too, so a query that stored its row would show in the one
  // comparison after the loop.
  for (const int row : kProbeRows) AcceptsRow(c.slot, row);
  EXPECT_EQ(Snapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(Slots, Acceptance, ::testing::ValuesIn(kAcceptance), test::ByName());

// Checks both entry points that take a slot number, up to the ends of the int range, where a slot
// used as an index unchecked would reach far outside a table.
TEST_F(ResistorTest, SlotsOutsideOneToFiveAcceptNothing) {
  for (const int slot : {INT_MIN, -1, 0, 6, INT_MAX}) {
    for (const int row : kProbeRows) {
      EXPECT_FALSE(AcceptsRow(slot, row));
      EXPECT_FALSE(PickBand(slot, row));
    }
  }
}

// ------------------------------------------------------------ stored values

struct TPick {
  const char* name;
  bool fourBand;
  bool (*pick)(int);
  int row;
  // The whole state after the pick, not just the band that changed.
  TSnapshot expected;
};

// Each case differs from its starting state in one field. With four bands the third band holds the
// factor itself, so orange stores 1000 in band3 while multiplier stays 1.
const TPick kPicks[] = {
    {"FirstDigitNine", false, PickFirstDigit, 9, {false, 9, 6, 2, 1000, "1", 0}},
    {"SecondDigitBlack", false, PickSecondDigit, 0, {false, 1, 0, 2, 1000, "1", 0}},
    {"SecondDigitWhite", false, PickSecondDigit, 9, {false, 1, 9, 2, 1000, "1", 0}},
    {"ThirdDigitViolet", false, PickThirdBand, 7, {false, 1, 6, 7, 1000, "1", 0}},
    {"MultiplierBlack", false, PickMultiplier, 0, {false, 1, 6, 2, 1, "1", 0}},
    {"MultiplierBlue", false, PickMultiplier, 6, {false, 1, 6, 2, 1000000, "1", 0}},
    {"MultiplierGold", false, PickMultiplier, 10, {false, 1, 6, 2, 0.1, "1", 0}},
    {"ToleranceGrey", false, PickTolerance, 8, {false, 1, 6, 2, 1000, "0.05", 0}},
    {"ToleranceSilver", false, PickTolerance, 11, {false, 1, 6, 2, 1000, "10", 0}},
    {"FourBandThirdOrange", true, PickThirdBand, 3, {true, 1, 0, 1000, 1, "5", 0}},
    {"FourBandThirdSilver", true, PickThirdBand, 11, {true, 1, 0, 0.01, 1, "5", 0}},
    {"FourBandToleranceBlue", true, PickTolerance, 6, {true, 1, 0, 100, 1, "0.25", 0}},
};

class Picks : public ResistorTest, public ::testing::WithParamInterface<TPick> {};

TEST_P(Picks, StoreTheRowsValue) {
  const TPick& c = GetParam();
  StartWith(c.fourBand);
  ASSERT_TRUE(c.pick(c.row));
  EXPECT_EQ(Snapshot(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Values, Picks, ::testing::ValuesIn(kPicks), test::ByName());

TEST_F(ResistorTest, StartingStates) {
  CurrentRow = 7;  // the start operations leave the pointer's row alone
  SetFourBandStart();
  // The factor 100 sits in band3 and Multiplier is 1, which gives 10 x 100 x 1 = 1000 ohms.
  EXPECT_EQ(Snapshot(), (TSnapshot{true, 1, 0, 100, 1.0, "5", 7}));
  SetFiveBandStart();
  // Coming from four bands, the start must replace band3 as well: 100 becomes the digit 2.
  EXPECT_EQ(Snapshot(), (TSnapshot{false, 1, 6, 2, 1000, "1", 7}));
}

TEST_F(ResistorTest, ColourTable) {
  EXPECT_EQ(BandColors[rows::Brown], MakeColor(153, 102, 51));
  EXPECT_EQ(BandColors[rows::Grey], MakeColor(191, 191, 191));
  EXPECT_EQ(BandColors[rows::Gold], MakeColor(255, 204, 51));
  EXPECT_EQ(MakeColor(1, 2, 3), 0x030201u);  // red in the low byte
  for (const TColor colour : BandColors) EXPECT_NE(colour, MakeColor(153, 153, 153));
}

// ------------------------------------------------------------------ formula

TEST(RowValues, MultipliersAreExactPowersOfTen) {
  // Counted in integers, so that the expected value has no rounding; powers up to 10^6 convert to
  // double exactly.
  long long power = 1;
  for (int row = 0; row <= 6; ++row, power *= 10) {
    EXPECT_EQ(RowMultiplier(row), static_cast<double>(power)) << "row " << row;
  }
  EXPECT_EQ(RowMultiplier(rows::Gold), 0.1);
  EXPECT_EQ(RowMultiplier(rows::Silver), 0.01);
  // Rows 7 to 9 have no multiplier here, and neighbours outside the table must give an empty
  // result.
  for (const int row : {-1, 7, 8, 9, 12}) EXPECT_FALSE(RowMultiplier(row)) << "row " << row;
}

TEST(RowValues, Tolerances) {
  const std::pair<int, const char*> expected[] = {{1, "1"},   {2, "2"},    {5, "0.5"}, {6, "0.25"},
                                                  {7, "0.1"}, {8, "0.05"}, {10, "5"},  {11, "10"}};
  for (const auto& [row, text] : expected) EXPECT_EQ(RowTolerance(row), text) << "row " << row;
  for (const int row : {-1, 0, 3, 4, 9, 12}) EXPECT_FALSE(RowTolerance(row)) << "row " << row;
}

struct TFormula {
  const char* name;
  bool fourBand;
  // Applied in order on top of the starting resistor, so an empty list tests the start itself.
  std::vector<std::tuple<int, int>> picks;  // slot, row
  double ohms;
};

// Gold on 47 gives 47 x 0.1 = 4.7, and on 470 with five bands gives 47. The largest case is 999 x
// 1000000.
const TFormula kFormulas[] = {
    {"FiveBandStartIs162Kilohms", false, {}, 162000},
    {"FourBandStartIsExactly1000", true, {}, 1000},
    {"FourBandSilverGivesOneTenth", true, {{3, rows::Silver}}, 0.1},
    {"FourBandGoldGives4Point7", true, {{1, 4}, {2, 7}, {3, rows::Gold}}, 4.7},
    {"FiveBandSilverGivesOneOhm", false, {{2, 0}, {3, 0}, {4, rows::Silver}}, 1},
    {"FiveBandLargest", false, {{1, 9}, {2, 9}, {3, 9}, {4, rows::Blue}}, 999000000},
    {"FiveBandGoldGives47", false, {{1, 4}, {2, 7}, {3, 0}, {4, rows::Gold}}, 47},
    {"FourBandBlueMultiplier", true, {{1, 9}, {2, 9}, {3, rows::Blue}}, 99000000},
};

class Formula : public ResistorTest, public ::testing::WithParamInterface<TFormula> {};

TEST_P(Formula, ResistanceInOhms) {
  const TFormula& c = GetParam();
  StartWith(c.fourBand);
  // A refused pick would leave the starting band in place and make the ohms below misleading, so
  // it ends the test.
  for (const auto& [slot, row] : c.picks) ASSERT_TRUE(PickBand(slot, row));
  EXPECT_EQ(ResistanceOhms(), c.ohms);  // exactly, not nearly
}

INSTANTIATE_TEST_SUITE_P(Cases, Formula, ::testing::ValuesIn(kFormulas), test::ByName());

}  // namespace
}  // namespace vantorel
