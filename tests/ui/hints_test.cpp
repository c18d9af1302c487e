// Pointer hints, driven through the window's pointer routing: each case is a
// sequence of pointer events and the hint strip and row it must leave.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/named_param.h"
#include "tests/ui/window_fixture.h"

namespace vantorel::test {
namespace {

using THints = std::vector<std::pair<int, std::string>>;  // band slot, text, in drawing order

// One pointer action of a case. Positions over a control are relative to it.
enum class TAct { Over, MoveTo, Press, RightPress };
struct TStep {
  TAct act;
  TImage TfmRes::*control = nullptr;
  TPoint at{};
};
using TControl = TImage TfmRes::*;
// Points at y over the column's middle; Row() at the middle of a swatch row.
TStep Over(TControl column, int y) { return {TAct::Over, column, {7, y}}; }
TStep Row(TControl column, int row) { return Over(column, row * 15 + 7); }
TStep Centre(TControl control) { return {TAct::Over, control, {-1, -1}}; }
TStep MoveTo(int x, int y) { return {TAct::MoveTo, nullptr, {x, y}}; }
// Presses where the pointer is.
TStep Press() { return {TAct::Press}; }
TStep RightPress() { return {TAct::RightPress}; }

struct THintCase {
  const char* name;
  bool fourBand;
  std::vector<TStep> steps;
  THints strip;  // what the strip shows after the steps, drawn in this order
  int currentRow;
};

class HintTest : public WindowTest, public ::testing::WithParamInterface<THintCase> {
 public:
  void Do(const TStep& step) {
    switch (step.act) {
      case TAct::Over: {
        const TImage& control = Form().*step.control;
        m_at = step.at.X < 0 ? WindowTest::Centre(control)
                             : TPoint{control.Left() + step.at.X, control.Top() + step.at.Y};
        WindowTest::MoveTo(m_at);
        break;
      }
      case TAct::MoveTo:
        m_at = step.at;
        WindowTest::MoveTo(m_at);
        break;
      case TAct::Press: WindowTest::Press(m_at); break;
      case TAct::RightPress: WindowTest::Press(m_at, TMouseButton::mbRight); break;
    }
  }

 private:
  TPoint m_at;
};

const std::string kPlusMinus = "\xC2\xB1";
const std::string kDivide = "\xC3\xB7";
constexpr TControl kFirst = &TfmRes::Image2, kSecond = &TfmRes::Image3, kThird = &TfmRes::Image4,
                   kFourth = &TfmRes::Image5, kTolerance = &TfmRes::Image6;

// clang-format off
const THintCase kHintCases[] = {
    {"Y14IsRowZero", false, {Over(kSecond, 14)}, {{2, "0"}}, 0},
    {"Y15IsRowOne", false, {Over(kSecond, 15)}, {{2, "1"}}, 1},
    {"GoldRowOfADigitColumnClears", false, {Row(kSecond, 4), Over(kSecond, 150)}, {}, 10},
    {"FirstDigitColumnHasNoZero", false, {Row(kFirst, 5), Row(kFirst, 0)}, {}, 0},
    {"FirstDigit", false, {Row(kFirst, 9)}, {{1, "9"}}, 9},
    {"ThirdDigitInFiveBand", false, {Row(kThird, 7)}, {{3, "7"}}, 7},
    {"DigitsCoverEachOther", false, {Row(kSecond, 8), Row(kSecond, 1)}, {{2, "8"}, {2, "1"}}, 1},
    {"MultiplierOfBandFour", false, {Row(kFourth, 10)}, {{4, kDivide + " 10"}}, 10},
    {"MultiplierSilver", false, {Row(kFourth, 11)}, {{4, kDivide + " 100"}}, 11},
    {"MultiplierBlue", false, {Row(kFourth, 6)}, {{4, "X 1000000"}}, 6},
    {"VioletHasNoMultiplier", false, {Row(kFourth, 2), Row(kFourth, 7)}, {}, 7},
    {"FourBandThirdColumnIsAMultiplier", true, {Row(kThird, 3)}, {{3, "X 1000"}}, 3},
    {"FourBandGreyHasNoMultiplier", true, {Row(kThird, 3), Row(kThird, 8)}, {}, 8},
    {"ToleranceSilver", false, {Row(kTolerance, 11)}, {{5, kPlusMinus + " 10%"}}, 11},
    {"ToleranceGrey", true, {Row(kTolerance, 8)}, {{5, kPlusMinus + " 0.05%"}}, 8},
    {"WhiteHasNoTolerance", false, {Row(kTolerance, 11), Row(kTolerance, 9)}, {}, 9},
    // Digits are drawn over the strip; the wider hints start from a clear one.
    {"DigitDrawnOverATolerance", false, {Row(kTolerance, 11), Row(kSecond, 4)},
     {{5, kPlusMinus + " 10%"}, {2, "4"}}, 4},
    {"ToleranceClearsTheDigits", false, {Row(kSecond, 4), Row(kFirst, 3), Row(kTolerance, 1)},
     {{5, kPlusMinus + " 1%"}}, 1},
    // The resistor, the legend and the bare window clear and keep the row.
    {"ResistorClears", false, {Row(kSecond, 4), MoveTo(100, 50)}, {}, 4},
    {"LegendClears", false, {Row(kSecond, 4), MoveTo(30, 120)}, {}, 4},
    {"BareWindowClears", false, {Row(kSecond, 4), MoveTo(5, 270)}, {}, 4},
    {"GapBetweenColumnsIsBareWindow", false, {Row(kSecond, 4), MoveTo(88, 120)}, {}, 4},
    // The buttons, the strip, the banner and the result box change nothing.
    {"OtherControlsLeaveTheStrip", false,
     {Row(kSecond, 4), Centre(&TfmRes::Image8), Centre(&TfmRes::Image9), Centre(&TfmRes::Image10),
      Centre(&TfmRes::Image11), Centre(&TfmRes::Image12)},
     {{2, "4"}}, 4},
    // In 4-band the fourth column's place belongs to the window.
    {"FourBandFourthColumnPlaceIsBareWindow", true, {Row(kSecond, 4), MoveTo(138, 80 + 157)}, {}, 4},
    // With the left button held, the pressed column keeps every move.
    {"DragAboveTheColumnIsRowZero", false, {Row(kSecond, 2), Press(), Over(kSecond, -10)},
     {{2, "2"}, {2, "0"}}, 0},
    {"DragFurtherAboveClears", false,
     {Row(kSecond, 2), Press(), Over(kSecond, -10), Over(kSecond, -20)}, {}, -1},
    {"DragBelowTheColumnClears", false, {Row(kTolerance, 11), Press(), Over(kTolerance, 180)}, {}, 12},
    {"DragOntoAnotherColumnShowsThePressedOnesHints", false,
     {Row(kSecond, 1), Press(), Row(kThird, 5)}, {{2, "1"}, {2, "5"}}, 5},
    {"DragFromBareWindowAcrossTheColumns", false,
     {Row(kSecond, 4), MoveTo(5, 270), Press(), Row(kFirst, 1), Row(kFourth, 6), Row(kTolerance, 1)},
     {}, 4},
    {"RightButtonDragIsAPlainMove", false, {Row(kSecond, 1), RightPress(), Row(kTolerance, 2)},
     {{5, kPlusMinus + " 2%"}}, 2},
};
// clang-format on

TEST_P(HintTest, StripAndRow) {
  const THintCase& c = GetParam();
  if (c.fourBand) ClickControl(Form().Image8);
  ASSERT_EQ(FourBand, c.fourBand);
  for (const TStep& step : c.steps) Do(step);
  EXPECT_TRUE(SamePixels(Form().Image10.Picture(), ExpectedStrip(c.strip)));
  EXPECT_EQ(CurrentRow, c.currentRow);
}

INSTANTIATE_TEST_SUITE_P(Sequences, HintTest, ::testing::ValuesIn(kHintCases), ByName());

// A hint is centred by whole pixels: x = BandX - (width div 2).
TEST_F(WindowTest, HintsAreCentredByWholePixels) {
  for (const int row : {1, 2, 5, 6, 7, 8, 10, 11}) {
    MoveTo(OverRow(Form().Image6, row));
    const TBitmap& strip = Form().Image10.Picture();
    const int width = TBitmap(1, 1).Canvas().TextWidth(ToleranceHint(row));
    int firstRed = -1;
    for (int x = 0; x < 180 && firstRed < 0; ++x)
      for (int y = 0; y < 25; ++y)
        if (strip.Pixel(x, y) == clRed) {
          firstRed = x;
          break;
        }
    // The ink starts at or just right of the cell, never left of it.
    EXPECT_GE(firstRed, 126 - width / 2) << row;
    EXPECT_LE(firstRed, 126 - width / 2 + 2) << row;
  }
}

TEST_F(WindowTest, ReleasingADragOutsideTheColumnPicksNothing) {
  const TBitmap before(Form().Image1.Picture());
  MoveTo(OverRow(Form().Image3, 9));
  Press(OverRow(Form().Image3, 9));
  MoveTo({98, 60});  // above the column: row -1
  Release({98, 60});
  EXPECT_EQ(Band2, 6);
  EXPECT_TRUE(SamePixels(Form().Image1.Picture(), before));
}

}  // namespace
}  // namespace vantorel::test
