// Every result line the calculator can make fits inside the result box's
// frame in the window font's face, the one the program carries: the text cell ends inside
// column 115 (10 + width <= 116) and the frame is intact after drawing it.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/window_font.h"
#include "tests/ui/result_lines.h"
#include "tests/ui/window_fixture.h"

namespace vantorel::test {
namespace {

constexpr int kRoom = 116 - 10;  // the frame's right column minus the text's left edge

TEST(WindowFont, IsTheCarriedFaceOfTheLayoutsCell) {
  EXPECT_EQ(WindowFontFace(), "Vantorel Window Sans");
  TBitmap bitmap(1, 1);
  EXPECT_EQ(bitmap.Canvas().TextHeight("162K"), 13);
}

class ResultFit : public WindowTest {};

TEST_F(ResultFit, EveryLineFitsInsideTheFrame) {
  TfmRes& form = Form();
  TBitmap probe(1, 1);  // its canvas has the result box's font
  const TCanvas& box = probe.Canvas();
  std::set<std::string> lines;
  std::string widest;
  int widestWidth = 0;
  int failures = 0;
  ForEachResistor([&] {
    const std::string line = ResultLine();
    if (!lines.insert(line).second) return;
    form.Refresh();
    const TBitmap& shown = form.Image12.Picture();
    const int width = box.TextWidth(line);
    if (width > widestWidth) {
      widestWidth = width;
      widest = line;
    }
    const bool fits = width <= kRoom && FrameIntact(shown) && InkRight(shown) > 10;
    if (!fits && ++failures <= 5) {
      ADD_FAILURE() << "'" << line << "' is " << width << " pixels wide, ink to column "
                    << InkRight(shown) << (FrameIntact(shown) ? "" : ", frame broken");
    }
  });
  // 5-band 9 x 10 x 10 x 9 multipliers, 4-band 9 x 10 x 9, each with 8
  // tolerances: 65,520 different lines once the equal values are counted once.
  EXPECT_EQ(lines.size(), 65520u);
  EXPECT_EQ(failures, 0) << "lines too wide for the result box";
  // The widest lines carry the longest tolerances.
  EXPECT_TRUE(widest.ends_with("0.25%") || widest.ends_with("0.05%")) << widest;
  std::printf("widest line: '%s', %d of %d pixels\n", widest.c_str(), widestWidth, kRoom);
}

// The line drawn is the plain one, in the window font's own size: a shown
// box equals the box drawn from its description.
TEST_F(ResultFit, WidestLinesAreDrawnInTheWindowFontUnchanged) {
  TfmRes& form = Form();
  const std::pair<int, int> picks[][5] = {
      // brown black brown yellow blue: 1.01M, 0.25%
      {{1, 1}, {2, 0}, {3, 1}, {4, 4}, {5, 6}},
      // white grey violet yellow grey: 9.87M, 0.05%
      {{1, 9}, {2, 8}, {3, 7}, {4, 4}, {5, 8}},
  };
  for (const auto& resistor : picks) {
    for (const auto& [slot, row] : resistor) ASSERT_TRUE(PickBand(slot, row));
    form.Refresh();
    const std::string line = ResultLine();
    EXPECT_TRUE(SamePixels(form.Image12.Picture(), ExpectedResultBox(line))) << line;
    EXPECT_TRUE(FrameIntact(form.Image12.Picture())) << line;
  }
}

}  // namespace
}  // namespace vantorel::test
