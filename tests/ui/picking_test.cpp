// Band picking through the window's pointer routing: which rows each column
// accepts in each band count, what an accepted click paints and stores, and
// that a refused or non-click changes nothing at all.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/support/named_param.h"
#include "tests/ui/window_fixture.h"

namespace vantorel::test {
namespace {

// Drives the window with pointer input, then checks the resistor picture in Image1, the result box
// in Image12 and the core's global band values against each other. ColumnPicks takes one column
// per entry of kColumnCases and tries its twelve rows, each in a newly made window; Picking holds
// single resistors with known results; NoClick runs the gestures of kNoClicks, which must be
// refused. Expectations count from the start-up state, so ForgetRedraws has to stand between any
// set-up click and the input under test.
struct TColumnCase {
  const char* name;
  bool fourBand;
  int slot;
  std::set<int> accepted;
};

// Row 0 is refused as a first digit, rows 7 to 9 as a multiplier, and rows 10 and 11 as any digit.
// With four bands the third column takes the multiplier's rows while the tolerance stays in slot
// 5, so slot 4 has no four-band entry.
const TColumnCase kColumnCases[] = {
    {"FiveBandFirstDigit", false, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {"FiveBandSecondDigit", false, 2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {"FiveBandThirdDigit", false, 3, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {"FiveBandMultiplier", false, 4, {0, 1, 2, 3, 4, 5, 6, 10, 11}},
    {"FiveBandTolerance", false, 5, {1, 2, 5, 6, 7, 8, 10, 11}},
    {"FourBandFirstDigit", true, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {"FourBandSecondDigit", true, 2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {"FourBandThirdIsMultiplier", true, 3, {0, 1, 2, 3, 4, 5, 6, 10, 11}},
    {"FourBandTolerance", true, 5, {1, 2, 5, 6, 7, 8, 10, 11}},
};

// What each row is worth as a multiplier and as a tolerance.
const double kMultiplierOf[12] = {1, 10, 100, 1000, 10000, 100000, 1000000, -1, -1, -1, 0.1, 0.01};
const char* const kToleranceOf[12] = {"",     "1",   "2",    "", "",  "0.5",
                                      "0.25", "0.1", "0.05", "", "5", "10"};

class ColumnPicks : public WindowTest, public ::testing::WithParamInterface<TColumnCase> {
 protected:
  // The band value the slot's pick must have stored for the row.
  static void ExpectStored(int slot, int row) {
    switch (slot) {
      case 1: EXPECT_EQ(Band1, row); break;
      case 2: EXPECT_EQ(Band2, row); break;
      case 3:
        // With four bands the third band is the multiplier, yet its factor is kept in Band3 and
        // Multiplier stays 1: row 3 must store 1000 here, where five bands would store the digit
        // 3.
        if (FourBand) {
          EXPECT_EQ(Band3, kMultiplierOf[row]);
          EXPECT_EQ(Multiplier, 1.0);
        } else {
          EXPECT_EQ(Band3, row);
        }
        break;
      case 4: EXPECT_EQ(Multiplier, kMultiplierOf[row]); break;
      case 5: EXPECT_EQ(ToleranceText, kToleranceOf[row]); break;
      default: FAIL() << "no slot " << slot;
    }
  }

  const TImage& Column(int slot) {
    TImage* columns[] = {&Form().Image2, &Form().Image3, &Form().Image4, &Form().Image5,
                         &Form().Image6};
    return *columns[slot - 1];
  }
};

TEST_P(ColumnPicks, AcceptedRowsPaintAndStoreRefusedRowsChangeNothing) {
  const TColumnCase& c = GetParam();
  for (int row = 0; row < 12; ++row) {
    SCOPED_TRACE("row " + std::to_string(row));
    MakeWindow({});
    if (c.fourBand) ClickControl(Form().Image8);
    // Taken after the switch to four bands, which changes the resistor itself; an earlier copy
    // would make every refused row look like a change.
    const TBitmap before(Form().Image1.Picture());
    const double values[] = {Band1, Band2, Band3, Multiplier};
    const std::string tolerance = ToleranceText;
    // Must be read before the click, which may replace it. With five bands slot 2 starts on row 6,
    // so row 6 is accepted there and still must not redraw the box.
    const int held = SlotRow(c.slot);
    ForgetRedraws();

    ClickRow(Column(c.slot), row);

    if (c.accepted.count(row) == 1) {
      ExpectStored(c.slot, row);
      EXPECT_TRUE(SlotIs(c.slot, Paint(row)));
      EXPECT_TRUE(SamePixels(Form().Image12.Picture(), ExpectedResultBox(ResultLine())));
      // The colour the band already has changes nothing, so nothing is drawn.
      EXPECT_EQ(ResultBoxRedrawn(), row != held);
    } else {
      EXPECT_TRUE(SamePixels(Form().Image1.Picture(), before));
      EXPECT_EQ((std::vector<double>{Band1, Band2, Band3, Multiplier}),
                (std::vector<double>(std::begin(values), std::end(values))));
      EXPECT_EQ(ToleranceText, tolerance);
      EXPECT_FALSE(ResultBoxRedrawn());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Columns, ColumnPicks, ::testing::ValuesIn(kColumnCases), ByName());

using Picking = WindowTest;

// The start-up bands 1, 6, 2 with factor 1000 read 162K; only the second digit changes, so 192 x
// 1000 gives 192K.
TEST_F(Picking, WhiteInTheSecondColumnIsDigitNine) {
  ClickRow(Form().Image3, rows::White);
  EXPECT_TRUE(SlotIs(2, MakeColor(255, 255, 255)));
  EXPECT_EQ(Band2, 9);
  EXPECT_EQ(FormatOhms(ResistanceOhms()), "192K");
  EXPECT_TRUE(SamePixels(Form().Image12.Picture(), ExpectedResultBox("192K Ohm   \xC2\xB1 1%")));
}

// The switch has to come first: with five bands the third column holds digits and refuses gold.
// Then 47 x 0.1 is 4.7 ohms, with the four-band start's 5 percent because no tolerance is picked.
TEST_F(Picking, GoldDividesInFourBand) {
  ClickControl(Form().Image8);
  ClickRow(Form().Image2, 4);
  ClickRow(Form().Image3, 7);
  ClickRow(Form().Image4, rows::Gold);
  EXPECT_TRUE(SlotIs(3, MakeColor(255, 204, 51)));
  EXPECT_TRUE(SamePixels(Form().Image12.Picture(), ExpectedResultBox("4.7 Ohm   \xC2\xB1 5%")));
}

// The first band keeps its start-up 1, so the digits are 1, 0, 0 and 100 x 0.01 is 1 ohm.
TEST_F(Picking, SilverMultiplierGivesOneOhm) {
  ClickRow(Form().Image3, 0);
  ClickRow(Form().Image4, 0);
  ClickRow(Form().Image5, rows::Silver);
  EXPECT_TRUE(SlotIs(4, MakeColor(204, 204, 204)));
  EXPECT_TRUE(SamePixels(Form().Image12.Picture(), ExpectedResultBox("1 Ohm   \xC2\xB1 1%")));
}

TEST_F(Picking, GreyThenBrownRepaintsTheWholeSlot) {
  ClickRow(Form().Image6, rows::Grey);
  EXPECT_TRUE(SlotIs(5, MakeColor(191, 191, 191)));
  EXPECT_EQ(ToleranceText, "0.05");
  ClickRow(Form().Image6, rows::Brown);
  EXPECT_TRUE(SlotIs(5, MakeColor(153, 102, 51)));
  EXPECT_EQ(ToleranceText, "1");
}

TEST_F(Picking, EveryColourRepaintsEveryTime) {
  for (int round = 0; round < 2; ++round) {
    for (const int row : {1, 2, 5, 6, 7, 8, 10, 11}) {
      ClickRow(Form().Image6, row);
      ASSERT_TRUE(SlotIs(5, Paint(row))) << row;
    }
  }
}

// Pointer gestures that are no click on a swatch: nothing changes.
struct TNoClick {
  const char* name;
  // A plain function pointer, so the lambdas can capture nothing: they are handed the fixture and
  // the form, and the fixture members they call must be public.
  void (*gesture)(WindowTest&, TfmRes&);
};

// The gestures aim at row 9, which the second and third columns both accept and neither holds at
// the start (6 and 2), so one wrongly taken as a click would show in Band2 or Band3.
const TNoClick kNoClicks[] = {
    {"RightButton",
     [](WindowTest& t, TfmRes& w) {
       t.ClickAt(WindowTest::OverRow(w.Image3, 9), TMouseButton::mbRight);
     }},
    {"MiddleButton",
     [](WindowTest& t, TfmRes& w) {
       t.ClickAt(WindowTest::OverRow(w.Image3, 9), TMouseButton::mbMiddle);
     }},
    {"PressOnOneColumnReleaseOnAnother",
     [](WindowTest& t, TfmRes& w) {
       t.MoveTo(WindowTest::OverRow(w.Image3, 9));
       t.Press(WindowTest::OverRow(w.Image3, 9));
       t.MoveTo(WindowTest::OverRow(w.Image4, 9));
       t.Release(WindowTest::OverRow(w.Image4, 9));
     }},
    {"PressOnBareWindowReleaseOnAColumn",
     [](WindowTest& t, TfmRes& w) {
       t.Press({88, 200});
       t.MoveTo(WindowTest::OverRow(w.Image3, 9));
       t.Release(WindowTest::OverRow(w.Image3, 9));
     }},
    {"ReleaseOutsideTheWindow",
     [](WindowTest& t, TfmRes& w) {
       t.MoveTo(WindowTest::OverRow(w.Image3, 9));
       t.Press(WindowTest::OverRow(w.Image3, 9));
       t.MoveTo({-40, 500});
       t.Release({-40, 500});
     }},
};

class NoClick : public WindowTest, public ::testing::WithParamInterface<TNoClick> {};

TEST_P(NoClick, ChangesNothing) {
  const TBitmap before(Form().Image1.Picture());
  GetParam().gesture(*this, Form());
  EXPECT_TRUE(SamePixels(Form().Image1.Picture(), before));
  EXPECT_EQ(Band2, 6);
  EXPECT_EQ(Band3, 2);
  EXPECT_FALSE(ResultBoxRedrawn());
}

INSTANTIATE_TEST_SUITE_P(Gestures, NoClick, ::testing::ValuesIn(kNoClicks), ByName());

TEST_F(Picking, SecondPressOfADoubleClickIsNoClick) {
  const TPoint white = OverRow(Form().Image3, rows::White);
  ClickAt(white);
  ASSERT_EQ(Band2, 9);
  // The first click redraws the box rightly; forgetting that leaves only what the double press and
  // its release do.
  ForgetRedraws();
  Router().DoublePress(white, TMouseButton::mbLeft);
  Release(white);
  EXPECT_FALSE(ResultBoxRedrawn());
}

}  // namespace
}  // namespace vantorel::test
