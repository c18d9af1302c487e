// Pointer hints, driven through the window's pointer routing: each case is a
// sequence of pointer events and the hint strip and row it must leave.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/named_param.h"
#include "tests/ui/window_fixture.h"

namespace vantorel::test {
namespace {

using THints = std::vector<std::pair<int, std::string>>;  // band slot, text, in drawing order
using TSteps = std::function<void(class HintTest&)>;

struct THintCase {
  const char* name;
  bool fourBand;
  TSteps steps;
  THints strip;  // what the strip shows after the steps, drawn in this order
  int currentRow;
};

class HintTest : public WindowTest, public ::testing::WithParamInterface<THintCase> {
 public:
  // Points at y (relative to the column's top) over a swatch column.
  void Over(const TImage& column, int y) { MoveTo({column.Left() + 7, column.Top() + y}); }
  void Row(const TImage& column, int row) { Over(column, row * 15 + 7); }
  TfmRes& W() { return Form(); }
};

const std::string kPlusMinus = "\xC2\xB1";
const std::string kDivide = "\xC3\xB7";

const THintCase kHintCases[] = {
    {"Y14IsRowZero", false, [](HintTest& t) { t.Over(t.W().Image3, 14); }, {{2, "0"}}, 0},
    {"Y15IsRowOne", false, [](HintTest& t) { t.Over(t.W().Image3, 15); }, {{2, "1"}}, 1},
    {"GoldRowOfADigitColumnClears", false,
     [](HintTest& t) { t.Row(t.W().Image3, 4); t.Over(t.W().Image3, 150); }, {}, 10},
    {"FirstDigitColumnHasNoZero", false,
     [](HintTest& t) { t.Row(t.W().Image2, 5); t.Row(t.W().Image2, 0); }, {}, 0},
    {"FirstDigit", false, [](HintTest& t) { t.Row(t.W().Image2, 9); }, {{1, "9"}}, 9},
    {"ThirdDigitInFiveBand", false, [](HintTest& t) { t.Row(t.W().Image4, 7); }, {{3, "7"}}, 7},
    {"DigitsCoverEachOther", false,
     [](HintTest& t) { t.Row(t.W().Image3, 8); t.Row(t.W().Image3, 1); }, {{2, "8"}, {2, "1"}}, 1},
    {"MultiplierOfBandFour", false, [](HintTest& t) { t.Row(t.W().Image5, 10); },
     {{4, kDivide + " 10"}}, 10},
    {"MultiplierSilver", false, [](HintTest& t) { t.Row(t.W().Image5, 11); },
     {{4, kDivide + " 100"}}, 11},
    {"MultiplierBlue", false, [](HintTest& t) { t.Row(t.W().Image5, 6); }, {{4, "X 1000000"}}, 6},
    {"VioletHasNoMultiplier", false,
     [](HintTest& t) { t.Row(t.W().Image5, 2); t.Row(t.W().Image5, 7); }, {}, 7},
    {"FourBandThirdColumnIsAMultiplier", true, [](HintTest& t) { t.Row(t.W().Image4, 3); },
     {{3, "X 1000"}}, 3},
    {"FourBandGreyHasNoMultiplier", true,
     [](HintTest& t) { t.Row(t.W().Image4, 3); t.Row(t.W().Image4, 8); }, {}, 8},
    {"ToleranceSilver", false, [](HintTest& t) { t.Row(t.W().Image6, 11); },
     {{5, kPlusMinus + " 10%"}}, 11},
    {"ToleranceGrey", true, [](HintTest& t) { t.Row(t.W().Image6, 8); },
     {{5, kPlusMinus + " 0.05%"}}, 8},
    {"WhiteHasNoTolerance", false,
     [](HintTest& t) { t.Row(t.W().Image6, 11); t.Row(t.W().Image6, 9); }, {}, 9},
    // Digits are drawn over the strip; the wider hints start from a clear one.
    {"DigitDrawnOverATolerance", false,
     [](HintTest& t) { t.Row(t.W().Image6, 11); t.Row(t.W().Image3, 4); },
     {{5, kPlusMinus + " 10%"}, {2, "4"}}, 4},
    {"ToleranceClearsTheDigits", false,
     [](HintTest& t) { t.Row(t.W().Image3, 4); t.Row(t.W().Image2, 3); t.Row(t.W().Image6, 1); },
     {{5, kPlusMinus + " 1%"}}, 1},
    // The resistor, the legend and the bare window clear and keep the row.
    {"ResistorClears", false,
     [](HintTest& t) { t.Row(t.W().Image3, 4); t.MoveTo({100, 50}); }, {}, 4},
    {"LegendClears", false,
     [](HintTest& t) { t.Row(t.W().Image3, 4); t.MoveTo({30, 120}); }, {}, 4},
    {"BareWindowClears", false,
     [](HintTest& t) { t.Row(t.W().Image3, 4); t.MoveTo({5, 270}); }, {}, 4},
    {"GapBetweenColumnsIsBareWindow", false,
     [](HintTest& t) { t.Row(t.W().Image3, 4); t.MoveTo({88, 120}); }, {}, 4},
    // The buttons, the result box, the banner and the strip change nothing.
    {"OtherControlsLeaveTheStrip", false,
     [](HintTest& t) {
       t.Row(t.W().Image3, 4);
       for (const TImage* c : {&t.W().Image8, &t.W().Image9, &t.W().Image10, &t.W().Image11,
                               &t.W().Image12}) {
         t.MoveTo(WindowTest::Centre(*c));
       }
     },
     {{2, "4"}}, 4},
    // In 4-band the fourth column's place belongs to the window.
    {"FourBandFourthColumnPlaceIsBareWindow", true,
     [](HintTest& t) { t.Row(t.W().Image3, 4); t.MoveTo({138, 80 + 10 * 15 + 7}); }, {}, 4},
    // Dragging with the left button held: the pressed column keeps the moves.
    {"DragAboveTheColumnIsRowZeroThenCleared", false,
     [](HintTest& t) {
       t.Row(t.W().Image3, 2);
       t.Press({98, 80 + 2 * 15 + 7});
       t.Over(t.W().Image3, -10);
     },
     {{2, "2"}, {2, "0"}}, 0},
    {"DragFurtherAboveClears", false,
     [](HintTest& t) {
       t.Row(t.W().Image3, 2);
       t.Press({98, 80 + 2 * 15 + 7});
       t.Over(t.W().Image3, -10);
       t.Over(t.W().Image3, -20);
     },
     {}, -1},
    {"DragBelowTheColumnClears", false,
     [](HintTest& t) {
       t.Row(t.W().Image6, 11);
       t.Press({169, 80 + 11 * 15 + 7});
       t.MoveTo({169, 80 + 180});
     },
     {}, 12},
    {"DragOntoAnotherColumnShowsThePressedOnesHints", false,
     [](HintTest& t) {
       t.Row(t.W().Image3, 1);
       t.Press({98, 80 + 1 * 15 + 7});
       t.Row(t.W().Image4, 5);  // over Image4, still reported to Image3
     },
     {{2, "1"}, {2, "5"}}, 5},
    {"DragFromBareWindowAcrossTheColumns", false,
     [](HintTest& t) {
       t.Row(t.W().Image3, 4);
       t.Press({5, 270});
       t.Row(t.W().Image2, 1);
       t.Row(t.W().Image5, 6);
       t.Row(t.W().Image6, 1);
     },
     {}, 4},
    {"RightButtonDragIsAPlainMove", false,
     [](HintTest& t) {
       t.Row(t.W().Image3, 1);
       t.Press({98, 80 + 1 * 15 + 7}, TMouseButton::mbRight);
       t.Row(t.W().Image6, 2);
     },
     {{5, kPlusMinus + " 2%"}}, 2},
};

TEST_P(HintTest, StripAndRow) {
  const THintCase& c = GetParam();
  if (c.fourBand) ClickControl(Form().Image8);
  ASSERT_EQ(FourBand, c.fourBand);
  c.steps(*this);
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
