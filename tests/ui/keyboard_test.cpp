// The keyboard, through the window host as the desktop delivers keys: the
// focus order in both band counts, moves inside and between columns with
// their hints, picks by Enter and Space, the focus indicator's pixels, and
// copying the result line.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <string>
#include <utility>
#include <vector>

#include "platform/clipboard.h"
#include "tests/support/named_param.h"
#include "tests/ui/host_fixture.h"

namespace vantorel::test {
namespace {

std::string ClipboardText() { return QGuiApplication::clipboard()->text().toStdString(); }

using THints = std::vector<std::pair<int, std::string>>;  // band slot, text, in drawing order

const TPress kTab{Qt::Key_Tab}, kBacktab{Qt::Key_Backtab}, kUp{Qt::Key_Up}, kDown{Qt::Key_Down},
    kLeft{Qt::Key_Left}, kRight{Qt::Key_Right}, kHome{Qt::Key_Home}, kEnd{Qt::Key_End},
    kEnter{Qt::Key_Return}, kSpace{Qt::Key_Space};

constexpr TFocusPlace kSwatch = TFocusPlace::Swatch, kFourButton = TFocusPlace::FourBandButton,
                      kFiveButton = TFocusPlace::FiveBandButton;

// --- focus order: where each press of a sequence leaves the focus

struct TOrderCase {
  const char* name;
  bool fourBand;
  std::vector<TPress> keys;
  std::vector<TKeyFocus> after;  // the focus after each key
};

// clang-format off
const TOrderCase kOrderCases[] = {
    // 162K: brown, blue, red, orange, brown.
    {"FiveBandTabWraps", false, {kTab, kTab, kTab, kTab, kTab, kTab, kTab, kTab},
     {{kSwatch, 1, 1}, {kSwatch, 2, 6}, {kSwatch, 3, 2}, {kSwatch, 4, 3}, {kSwatch, 5, 1},
      {kFourButton}, {kFiveButton}, {kSwatch, 1, 1}}},
    // 1K: brown, black, red (x100), gold; no fourth column.
    {"FourBandTabSkipsTheHiddenColumn", true, {kTab, kTab, kTab, kTab, kTab, kTab, kTab},
     {{kSwatch, 1, 1}, {kSwatch, 2, 0}, {kSwatch, 3, 2}, {kSwatch, 5, 10}, {kFourButton},
      {kFiveButton}, {kSwatch, 1, 1}}},
    {"ShiftTabGoesBackAndWraps", false, {kBacktab, kBacktab, kBacktab, kTab, {Qt::Key_Tab, Qt::ShiftModifier}},
     {{kFiveButton}, {kFourButton}, {kSwatch, 5, 1}, {kFourButton}, {kSwatch, 5, 1}}},
    {"FourBandShiftTab", true, {kBacktab, kBacktab, kBacktab, kBacktab},
     {{kFiveButton}, {kFourButton}, {kSwatch, 5, 10}, {kSwatch, 3, 2}}},
    {"LeftAndRightStopAtTheEnds", false, {kTab, kLeft, kRight, kRight, kRight, kRight, kRight},
     {{kSwatch, 1, 1}, {kSwatch, 1, 1}, {kSwatch, 2, 6}, {kSwatch, 3, 2}, {kSwatch, 4, 3},
      {kSwatch, 5, 1}, {kSwatch, 5, 1}}},
    {"FourBandRightSkipsTheHiddenColumn", true, {kTab, kRight, kRight, kRight, kLeft},
     {{kSwatch, 1, 1}, {kSwatch, 2, 0}, {kSwatch, 3, 2}, {kSwatch, 5, 10}, {kSwatch, 3, 2}}},
    {"FirstDigitsStopAtBrownAndWhite", false, {kTab, kUp, kEnd, kDown, kHome},
     {{kSwatch, 1, 1}, {kSwatch, 1, 1}, {kSwatch, 1, 9}, {kSwatch, 1, 9}, {kSwatch, 1, 1}}},
    {"DigitsRunFromBlackToWhite", false, {kTab, kTab, kDown, kDown, kDown, kDown, kHome, kUp},
     {{kSwatch, 1, 1}, {kSwatch, 2, 6}, {kSwatch, 2, 7}, {kSwatch, 2, 8}, {kSwatch, 2, 9},
      {kSwatch, 2, 9}, {kSwatch, 2, 0}, {kSwatch, 2, 0}}},
    {"MultipliersSkipVioletGreyAndWhite", false, {kBacktab, kBacktab, kBacktab, kLeft, kDown, kDown, kDown, kDown, kDown, kUp},
     {{kFiveButton}, {kFourButton}, {kSwatch, 5, 1}, {kSwatch, 4, 3}, {kSwatch, 4, 4},
      {kSwatch, 4, 5}, {kSwatch, 4, 6}, {kSwatch, 4, 10}, {kSwatch, 4, 11}, {kSwatch, 4, 10}}},
    {"TolerancesSkipUnofferedRows", false, {kBacktab, kBacktab, kBacktab, kDown, kDown, kDown, kEnd, kUp, kHome},
     {{kFiveButton}, {kFourButton}, {kSwatch, 5, 1}, {kSwatch, 5, 2}, {kSwatch, 5, 5},
      {kSwatch, 5, 6}, {kSwatch, 5, 11}, {kSwatch, 5, 10}, {kSwatch, 5, 1}}},
    {"FourBandThirdColumnIsTheMultiplier", true, {kTab, kTab, kTab, kEnd, kUp, kUp, kHome},
     {{kSwatch, 1, 1}, {kSwatch, 2, 0}, {kSwatch, 3, 2}, {kSwatch, 3, 11}, {kSwatch, 3, 10},
      {kSwatch, 3, 6}, {kSwatch, 3, 0}}},
    {"ArrowsOnAButtonDoNothing", false, {kBacktab, kUp, kDown, kLeft, kHome},
     {{kFiveButton}, {kFiveButton}, {kFiveButton}, {kFiveButton}, {kFiveButton}}},
    {"AnArrowFromNowhereStartsLikeTab", false, {kDown},
     {{kSwatch, 1, 1}}},
};
// clang-format on

class FocusOrder : public KeyHostTest, public ::testing::WithParamInterface<TOrderCase> {};

TEST_P(FocusOrder, EachKeyMovesTheFocusAsExpected) {
  const TOrderCase& c = GetParam();
  if (c.fourBand) QtClick(Centre(Form().Image8));
  EXPECT_EQ(Form().View().Focus.Place, TFocusPlace::Nowhere);
  EXPECT_FALSE(Form().View().FocusShown);
  ASSERT_EQ(c.keys.size(), c.after.size());
  for (std::size_t i = 0; i < c.keys.size(); ++i) {
    SCOPED_TRACE("key " + std::to_string(i + 1));
    Key(c.keys[i]);
    const TKeyFocus& focus = Form().View().Focus;
    EXPECT_EQ(focus.Place, c.after[i].Place);
    if (c.after[i].Place == kSwatch) {
      EXPECT_EQ(focus.Slot, c.after[i].Slot);
      EXPECT_EQ(focus.Row, c.after[i].Row);
      EXPECT_EQ(CurrentRow, c.after[i].Row);  // pointed at, as the pointer would
    }
    EXPECT_TRUE(Form().View().FocusShown);
  }
  // Moving the focus picks nothing.
  EXPECT_EQ(FourBand, c.fourBand);
  EXPECT_EQ(Band1, 1);
}

INSTANTIATE_TEST_SUITE_P(Keys, FocusOrder, ::testing::ValuesIn(kOrderCases), ByName());

// --- the hint strip follows the focus, exactly as pointing would draw it

struct TStripCase {
  const char* name;
  bool fourBand;
  std::vector<TPress> keys;
  THints strip;
};

const std::string kPm = "\xC2\xB1";
const std::string kDiv = "\xC3\xB7";

// clang-format off
const TStripCase kStripCases[] = {
    // The focused swatch's hint alone: the digit of the column left behind
    // does not stay beside it.
    {"FocusedDigitAlone", false, {kTab, kTab, kDown}, {{2, "7"}}},
    {"BackToTheFirstColumn", false, {kTab, kRight, kLeft}, {{1, "1"}}},
    {"MultiplierClearsFirst", false, {kTab, kRight, kRight, kRight}, {{4, "X 1000"}}},
    {"ToleranceAfterDigits", false, {kTab, kBacktab, kBacktab, kBacktab, kEnd}, {{5, kPm + " 10%"}}},
    {"FourBandGoldMultiplier", true, {kTab, kTab, kTab, kEnd, kUp}, {{3, kDiv + " 10"}}},
    // Nothing shows while a button has the focus.
    {"ButtonsBlankTheStrip", false, {kBacktab, kBacktab, kBacktab, kTab}, {}},
    {"BacktabOntoAButton", false, {kTab, kRight, kLeft, kBacktab}, {}},
};
// clang-format on

class FocusHints : public KeyHostTest, public ::testing::WithParamInterface<TStripCase> {};

TEST_P(FocusHints, TheStripShowsTheFocusedSwatchsHint) {
  const TStripCase& c = GetParam();
  if (c.fourBand) QtClick(Centre(Form().Image8));
  Form().Image10.Canvas().FillRect({0, 0, 180, 25});  // whatever the click left
  Keys(c.keys);
  EXPECT_TRUE(SamePixels(Form().Image10.Picture(), ExpectedStrip(c.strip)));
}

INSTANTIATE_TEST_SUITE_P(Keys, FocusHints, ::testing::ValuesIn(kStripCases), ByName());

// --- Enter and Space pick or press, exactly as a click

class KeyPicks : public KeyHostTest {};

TEST_F(KeyPicks, EnterAndSpacePickTheFocusedSwatch) {
  for (const TPress pick : {kEnter, kSpace, TPress{Qt::Key_Enter}}) {
    SCOPED_TRACE(pick.key);
    Keys({kTab, kDown, pick});  // first digit red
    EXPECT_EQ(Band1, 2);
    EXPECT_TRUE(SlotIs(1, Paint(rows::Red)));
    EXPECT_TRUE(
        SamePixels(Form().Image12.Picture(), ExpectedResultBox("262K Ohm   " + kPm + " 1%")));
    TearDown();  // a fresh window for the next key
    SetUp();
  }
}

TEST_F(KeyPicks, PicksInEveryColumnAndTheFocusStays) {
  // 5-band: white, violet, gold x0.1... digits 9, 7, 0, multiplier gold.
  Keys({kTab, kEnd, kEnter, kRight, kEnd, kUp, kUp, kEnter, kRight, kHome, kEnter, kRight, kEnd,
        kUp, kEnter, kRight, kEnd, kSpace});
  EXPECT_EQ(Band1, 9);
  EXPECT_EQ(Band2, 7);
  EXPECT_EQ(Band3, 0);
  EXPECT_EQ(Multiplier, 0.1);
  EXPECT_EQ(ToleranceText, "10");
  EXPECT_TRUE(SlotIs(1, Paint(rows::White)));
  EXPECT_TRUE(SlotIs(2, Paint(rows::Violet)));
  EXPECT_TRUE(SlotIs(3, Paint(rows::Black)));
  EXPECT_TRUE(SlotIs(4, Paint(rows::Gold)));
  EXPECT_TRUE(SlotIs(5, Paint(rows::Silver)));
  EXPECT_TRUE(SamePixels(Form().Image12.Picture(), ExpectedResultBox("97 Ohm   " + kPm + " 10%")));
  EXPECT_EQ(Form().View().Focus, (TKeyFocus{kSwatch, 5, 11}));
}

TEST_F(KeyPicks, EnterOnTheButtonsSwitchesTheBandCount) {
  Keys({kBacktab, kBacktab, kEnter});
  EXPECT_TRUE(FourBand);
  EXPECT_TRUE(SamePixels(Form().Image12.Picture(), ExpectedResultBox("1K Ohm   " + kPm + " 5%")));
  EXPECT_FALSE(Form().Image5.Visible());
  const TBitmap fourBand(Form().Image1.Picture());
  Key(kSpace);  // already 4-band: nothing
  EXPECT_TRUE(FourBand);
  Keys({kTab, kEnter});
  EXPECT_FALSE(FourBand);
  EXPECT_TRUE(Form().Image5.Visible());
  EXPECT_TRUE(SamePixels(Form().Image12.Picture(), ExpectedResultBox("162K Ohm   " + kPm + " 1%")));
}

TEST_F(KeyPicks, NothingFocusedPicksNothing) {
  ForgetRedraws();
  Keys({kEnter, kSpace, {Qt::Key_Escape}, {Qt::Key_F5}});
  EXPECT_EQ(Band1, 1);
  EXPECT_FALSE(FourBand);
  EXPECT_FALSE(Form().View().FocusShown);
}

// --- the focus indicator's pixels

class FocusIndicator : public KeyHostTest {
 protected:
  // Two 2-pixel bars beside the swatch row, a white pixel away from the
  // column: column at x L, 15 wide, row r at y 80 + 15r.
  static std::vector<TRect> Bars(int columnLeft, int row) {
    const int top = 80 + 15 * row;
    return {{columnLeft - 3, top, columnLeft - 1, top + 15},
            {columnLeft + 16, top, columnLeft + 18, top + 15}};
  }
  // A 2-pixel frame a white pixel outside the button.
  static std::vector<TRect> Ring(int left, int top) {
    return {{left - 3, top - 3, left + 93, top - 1},
            {left - 3, top + 26, left + 93, top + 28},
            {left - 3, top - 3, left - 1, top + 28},
            {left + 91, top - 3, left + 93, top + 28}};
  }
};

TEST_F(FocusIndicator, MouseUsersNeverSeeIt) {
  QTest::mouseMove(&Host(), QPoint(98, 80 + 15 * 9 + 7));
  QtClick({98, 80 + 15 * 9 + 7});
  QtClick(Centre(Form().Image8));
  QtClick(Centre(Form().Image9));
  EXPECT_FALSE(Form().View().FocusShown);
  EXPECT_TRUE(Form().FocusMarks().empty());
  EXPECT_EQ(Differing(Frame(), ExpectedFrame({})), 0);
}

TEST_F(FocusIndicator, AppearsBesideTheSwatchAndIsWipedWhenFocusMovesOn) {
  Key(kTab);  // first digit, brown
  EXPECT_EQ(Differing(Frame(), ExpectedFrame(Bars(71, 1))), 0);
  Key(kDown);  // red
  EXPECT_EQ(Differing(Frame(), ExpectedFrame(Bars(71, 2))), 0);
  Key(kRight);  // second digit, blue
  EXPECT_EQ(Differing(Frame(), ExpectedFrame(Bars(91, 6))), 0);
  Keys({kRight, kRight, kRight});  // tolerance, brown
  EXPECT_EQ(Differing(Frame(), ExpectedFrame(Bars(162, 1))), 0);
  Key(kTab);  // the 4-band button
  EXPECT_EQ(Differing(Frame(), ExpectedFrame(Ring(240, 30))), 0);
  Key(kTab);
  EXPECT_EQ(Differing(Frame(), ExpectedFrame(Ring(240, 62))), 0);
}

// Black, white and every colour between: the bars lie on the window's white
// beside the column, a white pixel from its black frame, and no swatch
// pixel changes.
TEST_F(FocusIndicator, ShowsBesideEveryColourAndHidesNone) {
  Keys({kTab, kRight, kHome});  // second digit, black
  for (int row = 0; row <= 9; ++row) {
    SCOPED_TRACE("row " + std::to_string(row));
    const QImage frame = Frame();
    EXPECT_EQ(Differing(frame, ExpectedFrame(Bars(91, row))), 0);
    for (int y = 80 + 15 * row; y < 95 + 15 * row; ++y) {
      EXPECT_EQ(TBitmap::FromNative(frame.pixel(89, y)), clBlack);
      EXPECT_EQ(TBitmap::FromNative(frame.pixel(90, y)), clWhite);
    }
    Key(kDown);
  }
}

TEST_F(FocusIndicator, APointerPressHidesItAndAKeyBringsItBack) {
  Keys({kTab, kTab});
  QTest::mousePress(&Host(), Qt::RightButton, {}, QPoint(300, 200));
  QTest::mouseRelease(&Host(), Qt::RightButton, {}, QPoint(300, 200));
  EXPECT_FALSE(Form().View().FocusShown);
  EXPECT_EQ(Differing(Frame(), ExpectedFrame({})), 0);
  Key(kDown);  // the focus stayed where it was: blue, now violet
  EXPECT_EQ(Differing(Frame(), ExpectedFrame(Bars(91, 7))), 0);
}

TEST_F(FocusIndicator, WipedWhenTheBandCountSwitchesUnderIt) {
  Keys({kTab, kRight, kRight, kRight});  // the multiplier, orange
  EXPECT_EQ(Differing(Frame(), ExpectedFrame(Bars(131, 3))), 0);
  // The 4-band button pressed another way (as a screen reader does): the
  // fourth column goes, and the focus moves to the third, now the
  // multiplier, on its red.
  Form().Image8Click();
  EXPECT_EQ(Form().View().Focus, (TKeyFocus{kSwatch, 3, 2}));
  EXPECT_EQ(Differing(Frame(), ExpectedFrame(Bars(111, 2))), 0);
  Form().Image9Click();  // a digit again: 5-band red
  EXPECT_EQ(Differing(Frame(), ExpectedFrame(Bars(111, 2))), 0);
}

// --- copying the result line

TEST_F(KeyHostTest, CopyKeysPutTheResultLineOnTheClipboard) {
  SetClipboardText("");
  Key({Qt::Key_C, Qt::ControlModifier});
  EXPECT_EQ(ClipboardText(), "162K Ohm   " + kPm + " 1%");
  Keys({kTab, kDown, kEnter});
  SetClipboardText("");
  Key({Qt::Key_Insert, Qt::ControlModifier});
  EXPECT_EQ(ClipboardText(), "262K Ohm   " + kPm + " 1%");
  Keys({kBacktab, kBacktab, kEnter});  // from the first column back to the 4-band button
  SetClipboardText("");
  Key({Qt::Key_Copy});
  EXPECT_EQ(ClipboardText(), "1K Ohm   " + kPm + " 5%");
  // C without Ctrl and Insert without Ctrl copy nothing.
  SetClipboardText("");
  Key({Qt::Key_Insert});
  EXPECT_EQ(ClipboardText(), "");
}

}  // namespace
}  // namespace vantorel::test
