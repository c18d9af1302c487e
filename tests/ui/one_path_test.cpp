// One path for every input: pointing at and picking a swatch through the
// window's two operations does exactly what the pointer does, and a pick
// answers whether its band took the row.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/ui/window_fixture.h"

namespace vantorel::test {
namespace {

// What a pointer or a key can have changed.
struct TOutcome {
  TBitmap strip, resistor, result;
  int currentRow;
  double band1, band2, band3, multiplier;
  std::string tolerance;
};

class OnePath : public WindowTest {
 protected:
  TOutcome Outcome() {
    return {TBitmap(Form().Image10.Picture()),
            TBitmap(Form().Image1.Picture()),
            TBitmap(Form().Image12.Picture()),
            CurrentRow,
            Band1,
            Band2,
            Band3,
            Multiplier,
            ToleranceText};
  }
  static void ExpectSame(const TOutcome& a, const TOutcome& b) {
    EXPECT_TRUE(SamePixels(a.strip, b.strip));
    EXPECT_TRUE(SamePixels(a.resistor, b.resistor));
    EXPECT_TRUE(SamePixels(a.result, b.result));
    EXPECT_EQ(a.currentRow, b.currentRow);
    EXPECT_EQ(a.band1, b.band1);
    EXPECT_EQ(a.band2, b.band2);
    EXPECT_EQ(a.band3, b.band3);
    EXPECT_EQ(a.multiplier, b.multiplier);
    EXPECT_EQ(a.tolerance, b.tolerance);
  }
};

// The rows each band takes, as the swatch columns offer them.
const std::set<int> kFirstDigits{1, 2, 3, 4, 5, 6, 7, 8, 9};
const std::set<int> kDigits{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
const std::set<int> kMultipliers{0, 1, 2, 3, 4, 5, 6, 10, 11};
const std::set<int> kTolerances{1, 2, 5, 6, 7, 8, 10, 11};

TEST_F(OnePath, OperationsDoWhatThePointerDoesAndPicksAnswerForThemselves) {
  for (const bool fourBand : {false, true}) {
    const std::set<int>* const taken[] = {&kFirstDigits, &kDigits,
                                          fourBand ? &kMultipliers : &kDigits,
                                          fourBand ? nullptr : &kMultipliers, &kTolerances};
    for (int slot = 1; slot <= 5; ++slot) {
      if (taken[slot - 1] == nullptr) continue;  // no fourth column in 4-band
      // Rows above and below the column too, as a drag reports them.
      for (int row = -1; row <= 12; ++row) {
        SCOPED_TRACE((fourBand ? "4-band slot " : "5-band slot ") + std::to_string(slot) + " row " +
                     std::to_string(row));
        MakeWindow({});
        if (fourBand) ClickControl(Form().Image8);
        // Positions only: each MakeWindow() makes a new window.
        const TImage& firstColumn = Form().SwatchColumn(slot);
        const TPoint row5 = OverRow(firstColumn, 5);
        // Above the column y truncates towards zero: -20 is row -1.
        const TPoint at{firstColumn.Left() + 7, firstColumn.Top() + (row < 0 ? -20 : row * 15 + 7)};
        // The pointer: a move, then a press on the column and a release
        // after a drag to the row (a click needs press and release inside).
        MoveTo(row5);
        Press(row5);
        MoveTo(at);
        const TOutcome pointed = Outcome();
        Release(row5);
        CurrentRow = row;  // what the release over row 5 would not click
        MakeWindow({});
        if (fourBand) ClickControl(Form().Image8);
        MoveTo(row5);
        Press(row5);
        MoveTo(at);
        Release(at);
        const TOutcome clicked = Outcome();

        MakeWindow({});
        if (fourBand) ClickControl(Form().Image8);
        Form().Point(slot, 5);
        Form().Refresh();
        Form().Point(slot, row);
        Form().Refresh();
        ExpectSame(Outcome(), pointed);
        const bool accepted = Form().Pick(slot, row);
        Form().Refresh();
        EXPECT_EQ(accepted, taken[slot - 1]->count(row) == 1);
        ExpectSame(Outcome(), clicked);
      }
    }
  }
}

TEST_F(OnePath, EachSlotHasItsOwnColumn) {
  const TImage* const expected[] = {&Form().Image2, &Form().Image3, &Form().Image4, &Form().Image5,
                                    &Form().Image6};
  for (int slot = 1; slot <= 5; ++slot) {
    EXPECT_EQ(&Form().SwatchColumn(slot), expected[slot - 1]);
    EXPECT_EQ(Form().SlotOfColumn(*expected[slot - 1]), slot);
  }
  EXPECT_EQ(Form().SlotOfColumn(Form().Image1), 0);
  EXPECT_EQ(Form().SlotOfColumn(Form().Image8), 0);
}

}  // namespace
}  // namespace vantorel::test
