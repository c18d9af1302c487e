// On a desktop with none of the window font's stand-ins (this program runs
// with a font configuration that holds DejaVu Sans alone, far too wide for
// the result box at the window font's size), every result line is fitted
// into the box rather than cut: the frame stays intact and the whole line is
// drawn, in a smaller size of the same face.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/window_font.h"
#include "tests/ui/refused_entries.h"
#include "tests/ui/result_lines.h"
#include "tests/ui/window_fixture.h"

namespace vantorel::test {
namespace {

constexpr int kRoom = 116 - 10;

TEST(WindowFontFallback, NoStandInIsInstalled) {
  EXPECT_EQ(WindowFontFace(), "") << "this program must run with the DejaVu Sans only fonts";
}

class ResultFitFallback : public WindowTest {};

TEST_F(ResultFitFallback, EveryLineIsFittedNotCut) {
  TfmRes& form = Form();
  TBitmap probe(1, 1);
  TCanvas& canvas = probe.Canvas();
  std::set<std::string> lines;
  int tooWide = 0;
  int failures = 0;
  ForEachResistor([&] {
    const std::string line = ResultLine();
    if (!lines.insert(line).second) return;
    tooWide += canvas.TextWidth(line) > kRoom;
    form.Refresh();
    const TBitmap& shown = form.Image12.Picture();
    // Ink right of the middle: the line's end, "%", is there, not only its start.
    const bool fitted = FrameIntact(shown) && InkRight(shown) > 10 + kRoom / 2;
    if (!fitted && ++failures <= 5) {
      ADD_FAILURE() << "'" << line << "': ink to column " << InkRight(shown)
                    << (FrameIntact(shown) ? "" : ", frame broken");
    }
  });
  EXPECT_EQ(lines.size(), 65520u);
  EXPECT_EQ(failures, 0);
  // Without fitting, DejaVu Sans at the window font's size would cut many.
  EXPECT_GT(tooWide, 1000);
  // The window font itself is left as it was.
  EXPECT_EQ(form.Image12.Picture().Empty(), false);
}

// A fitted line is the same text in the largest size that fits: drawn at
// that size on a wide picture, it makes the same ink.
TEST_F(ResultFitFallback, FittedLineIsTheWholeLineInASmallerSize) {
  TfmRes& form = Form();
  // brown black brown yellow blue: 1.01M, 0.25%, among the widest
  for (const auto& [slot, row] : {std::pair{1, 1}, {2, 0}, {3, 1}, {4, 4}, {5, 6}}) {
    ASSERT_TRUE(PickBand(slot, row));
  }
  form.Refresh();
  const std::string line = ResultLine();
  TBitmap wide(400, 21);
  TCanvas& canvas = wide.Canvas();
  ASSERT_GT(canvas.TextWidth(line), kRoom);
  int size = canvas.Font.Size;
  while (canvas.TextWidth(line) > kRoom) canvas.Font.Size = --size;
  EXPECT_GE(size, 6) << "fitted into an unreadable size";
  canvas.TextOut(10, 4, line);
  const TBitmap& shown = form.Image12.Picture();
  for (int y = 1; y < 20; ++y) {
    for (int x = 1; x < 116; ++x) {
      ASSERT_EQ(shown.Pixel(x, y), wide.Pixel(x, y)) << line << " at " << x << "," << y;
    }
  }
  EXPECT_EQ(InkRight(wide), InkRight(shown));
}

// Every message the strip can show is drawn whole inside it: in the window
// face's size where it fits, else in the largest size that fits, never cut.
TEST_F(ResultFitFallback, EveryStripMessageIsWholeInsideTheStrip) {
  TfmRes& form = Form();
  constexpr int kStripRoom = 180 - 4;
  for (const std::string entry : kRefusedEntries) {
    SCOPED_TRACE(entry);
    form.FormKeyDown({TKey::Escape, 0, TShift::None, ""});
    for (const char c : entry) {
      const auto code = static_cast<char32_t>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
      form.FormKeyDown({TKey::Character, code, TShift::None, std::string(1, c)});
    }
    if (entry.back() != 'm') form.FormKeyDown({TKey::Enter, 0, TShift::None, ""});
    const std::string message = form.View().Strip.LastText();
    ASSERT_FALSE(message.empty());
    TBitmap wide(400, 25);
    TCanvas& canvas = wide.Canvas();
    canvas.Font.Color = clRed;
    while (canvas.Font.Size > 1 && canvas.TextWidth(message) > kStripRoom) --canvas.Font.Size;
    EXPECT_GE(canvas.Font.Size, 6) << "fitted into an unreadable size: " << message;
    canvas.TextOut(4, 10, message);
    const TBitmap& shown = form.Image10.Picture();
    for (int y = 0; y < 25; ++y)
      for (int x = 0; x < 180; ++x)
        ASSERT_EQ(shown.Pixel(x, y), wide.Pixel(x, y)) << message << " at " << x << "," << y;
    EXPECT_LT(InkRight(wide), 180) << message;
  }
}

}  // namespace
}  // namespace vantorel::test
