// The stateless tables, row by row: what each of the twelve colour rows means
// in every kind of band (worked out from the colour code by hand), that each
// inverse gives the row back, and that the inverses refuse what no row
// means. The window's own views of the tables (its multiplier values, its
// tolerance texts, its hints and accessible names) are checked in the same
// rows, so a table and every text computed from it cannot drift apart.

#include "core/code/code_tables.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "core/code/colour_names.h"
#include "core/code/colour_table.h"
#include "core/code/resistance_text.h"
#include "core/code/resistor_code.h"
#include "core/code/window_code.h"
#include "tests/support/decimal_print.h"

namespace vantorel {
namespace {

using namespace rows;

struct TRowMeaning {
  int row;
  std::optional<int> digit;
  std::optional<int> power;
  std::optional<TDecimal> tolerancePercent;
  std::optional<int> tempco;
  // The window's views: multiplier value, tolerance text, hints, meaning.
  std::optional<double> windowMultiplier;
  std::optional<std::string> toleranceText;
  const char* multiplierHint;
  const char* multiplierMeaning;
  const char* toleranceHint;
};

const TRowMeaning kRows[] = {
    {Black, 0, 0, {}, 250, 1.0, {}, "X 1", "\xC3\x97 1", ""},
    {Brown, 1, 1, TDecimal{1, 0}, 100, 10.0, "1", "X 10", "\xC3\x97 10", "\xC2\xB1 1%"},
    {Red, 2, 2, TDecimal{2, 0}, 50, 100.0, "2", "X 100", "\xC3\x97 100", "\xC2\xB1 2%"},
    {Orange, 3, 3, {}, 15, 1000.0, {}, "X 1000", "\xC3\x97 1000", ""},
    {Yellow, 4, 4, {}, 25, 10000.0, {}, "X 10000", "\xC3\x97 10000", ""},
    {Green, 5, 5, TDecimal{5, -1}, 20, 100000.0, "0.5", "X 100000", "\xC3\x97 100000",
     "\xC2\xB1 0.5%"},
    {Blue, 6, 6, TDecimal{25, -2}, 10, 1000000.0, "0.25", "X 1000000", "\xC3\x97 1000000",
     "\xC2\xB1 0.25%"},
    // x10M to x1G: on printed codes only, beyond the window's column.
    {Violet, 7, 7, TDecimal{1, -1}, 5, {}, "0.1", "", "", "\xC2\xB1 0.1%"},
    {Grey, 8, 8, TDecimal{5, -2}, 1, {}, "0.05", "", "", "\xC2\xB1 0.05%"},
    {White, 9, 9, {}, {}, {}, {}, "", "", ""},
    {Gold, {}, -1, TDecimal{5, 0}, {}, 0.1, "5", "\xC3\xB7 10", "\xC3\x97 0.1", "\xC2\xB1 5%"},
    {Silver,
     {},
     -2,
     TDecimal{10, 0},
     {},
     0.01,
     "10",
     "\xC3\xB7 100",
     "\xC3\x97 0.01",
     "\xC2\xB1 10%"},
};

TEST(CodeTables, EveryRowAndItsInverse) {
  for (const TRowMeaning& m : kRows) {
    SCOPED_TRACE(ColourName(m.row));
    EXPECT_EQ(RowDigit(m.row), m.digit);
    EXPECT_EQ(RowMultiplierPower(m.row), m.power);
    EXPECT_EQ(RowTolerancePercent(m.row), m.tolerancePercent);
    EXPECT_EQ(RowTempco(m.row), m.tempco);
    EXPECT_EQ(RowMultiplier(m.row), m.windowMultiplier);  // exactly: 0.1 is the nearest double
    EXPECT_EQ(RowTolerance(m.row), m.toleranceText);
    EXPECT_EQ(MultiplierHint(m.row), m.multiplierHint);
    EXPECT_EQ(MultiplierMeaning(m.row), m.multiplierMeaning);
    EXPECT_EQ(ToleranceHint(m.row), m.toleranceHint);

    // Each inverse gives the row back.
    if (m.power) {
      EXPECT_EQ(MultiplierRowFor(*m.power), m.row);
    }
    if (m.tolerancePercent) {
      EXPECT_EQ(ToleranceRowFor(*m.tolerancePercent), m.row);
    }
    if (m.tempco) {
      EXPECT_EQ(TempcoRowFor(*m.tempco), m.row);
    }
    if (m.windowMultiplier) {
      EXPECT_EQ(MultiplierRowOf(*m.windowMultiplier), m.row);
    }
    if (m.toleranceText) {
      EXPECT_EQ(ToleranceRowOf(*m.toleranceText), m.row);
    }
  }
}

TEST(CodeTables, RowsOutsideTheCodeMeanNothing) {
  for (const int row : {-1, 12, 100}) {
    EXPECT_FALSE(RowDigit(row)) << row;
    EXPECT_FALSE(RowMultiplierPower(row)) << row;
    EXPECT_FALSE(RowTolerancePercent(row)) << row;
    EXPECT_FALSE(RowTempco(row)) << row;
    EXPECT_FALSE(RowMultiplier(row)) << row;
    EXPECT_FALSE(RowTolerance(row)) << row;
    EXPECT_EQ(MultiplierHint(row), "") << row;
    EXPECT_EQ(MultiplierMeaning(row), "") << row;
  }
}

TEST(CodeTables, InversesRefuseWhatNoRowMeans) {
  EXPECT_FALSE(MultiplierRowFor(10));
  EXPECT_FALSE(MultiplierRowFor(-3));
  EXPECT_FALSE(ToleranceRowFor({20, 0}));
  EXPECT_FALSE(ToleranceRowFor({0, 0}));
  EXPECT_FALSE(TempcoRowFor(0));
  EXPECT_FALSE(TempcoRowFor(30));
  // The window's values: only exactly a value of its column. Violet's x10M
  // is beyond it; 0.1 + 2^-56 is not gold's 0.1; 3 and 0.05 are no power.
  for (const double value : {1e7, 0.1 + 0x1p-56, 3.0, 0.05, 0.0, -10.0}) {
    EXPECT_FALSE(MultiplierRowOf(value)) << value;
  }
  // Only the table's own spelling of a tolerance.
  for (const char* text : {"1.0", "01", "20", "", "0.250", "5%"}) {
    EXPECT_FALSE(ToleranceRowOf(text)) << text;
  }
}

struct TKindCase {
  TBandKind kind;
  int largestPower;
  std::set<int> accepted;
};

TEST(CodeTables, WhichRowsEachBandKindTakes) {
  const TKindCase cases[] = {
      {TBandKind::FirstDigitBand, kCodeLargestPower, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {TBandKind::DigitBand, kCodeLargestPower, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {TBandKind::MultiplierBand, kCodeLargestPower, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
      {TBandKind::MultiplierBand, kWindowLargestPower, {0, 1, 2, 3, 4, 5, 6, 10, 11}},
      {TBandKind::ToleranceBand, kCodeLargestPower, {1, 2, 5, 6, 7, 8, 10, 11}},
      {TBandKind::TempcoBand, kCodeLargestPower, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
      {TBandKind::NoBand, kCodeLargestPower, {}},
  };
  for (const TKindCase& c : cases) {
    for (int row = -1; row <= kColourRowCount; ++row) {
      EXPECT_EQ(BandKindAccepts(c.kind, row, c.largestPower), c.accepted.count(row) == 1)
          << "kind " << static_cast<int>(c.kind) << " up to 10^" << c.largestPower << ", row "
          << row;
    }
  }
}

TEST(WindowCode, SlotsOfEachBandCount) {
  using K = TBandKind;
  const K fiveBand[] = {K::FirstDigitBand, K::DigitBand, K::DigitBand, K::MultiplierBand,
                        K::ToleranceBand};
  const K fourBand[] = {K::FirstDigitBand, K::DigitBand, K::MultiplierBand, K::NoBand,
                        K::ToleranceBand};
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    EXPECT_EQ(SlotKind(false, slot), fiveBand[slot - 1]) << slot;
    EXPECT_EQ(SlotKind(true, slot), fourBand[slot - 1]) << slot;
  }
  for (const int slot : {0, 6}) {
    EXPECT_EQ(SlotKind(false, slot), K::NoBand);
    EXPECT_EQ(SlotKind(true, slot), K::NoBand);
  }
}

TEST(WindowCode, StartingResistorsSlotBySlot) {
  // 5-band brown, blue, red, orange, brown; 4-band brown, black, red, gold
  // with no fourth slot.
  const std::optional<int> fiveBand[] = {Brown, Blue, Red, Orange, Brown};
  const std::optional<int> fourBand[] = {Brown, Black, Red, std::nullopt, Gold};
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    EXPECT_EQ(CodeSlotRow(StartingCode(false), slot), fiveBand[slot - 1]) << slot;
    EXPECT_EQ(CodeSlotRow(StartingCode(true), slot), fourBand[slot - 1]) << slot;
  }
  EXPECT_EQ(CodeText(kFiveBandStart), "162K Ohm   \xC2\xB1 1%");
  EXPECT_EQ(CodeText(kFourBandStart), "1K Ohm   \xC2\xB1 5%");
}

// IEC 60062:2016 on printed codes: pink x0.001, orange 0.05 and yellow 0.02
// percent; grey keeps 0.05 and is the row written for it. The window's own
// tables (above) stay as they were.
TEST(CodeTables, PrintedCodesReadTheColoursOf2016) {
  EXPECT_EQ(PrintedMultiplierPower(rows::Pink), -3);
  EXPECT_EQ(PrintedMultiplierRowFor(-3), rows::Pink);
  EXPECT_FALSE(PrintedMultiplierRowFor(-4));
  EXPECT_EQ(PrintedTolerancePercent(rows::Orange), (TDecimal{5, -2}));
  EXPECT_EQ(PrintedTolerancePercent(rows::Yellow), (TDecimal{2, -2}));
  EXPECT_EQ(PrintedTolerancePercent(rows::Grey), (TDecimal{5, -2}));
  EXPECT_EQ(PrintedToleranceRowFor({5, -2}), rows::Grey);
  EXPECT_EQ(PrintedToleranceRowFor({2, -2}), rows::Yellow);
  EXPECT_FALSE(PrintedTolerancePercent(rows::Pink));
  EXPECT_TRUE(PrintedBandAccepts(TBandKind::MultiplierBand, rows::Pink));
  EXPECT_FALSE(PrintedBandAccepts(TBandKind::DigitBand, rows::Pink));
  EXPECT_TRUE(PrintedBandAccepts(TBandKind::ToleranceBand, rows::Orange));
  for (const int row : {rows::Pink, rows::Orange, rows::Yellow}) {
    EXPECT_FALSE(RowMultiplierPower(row) == -3) << row;
    EXPECT_FALSE(BandKindAccepts(TBandKind::ToleranceBand, row, kWindowLargestPower)) << row;
  }
  EXPECT_FALSE(MultiplierRowFor(-3));
}

}  // namespace
}  // namespace vantorel
