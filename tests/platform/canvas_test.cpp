// Canvas drawing, pixel by pixel on small bitmaps: rectangles exclude their
// right and bottom edges, and the border fill paints exactly the region the
// border closes, ending for every colour.

#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/bitmap.h"
#include "tests/support/named_param.h"
#include "tests/support/pixel_art.h"

namespace vantorel {
namespace {

using test::FromArt;
using test::TArt;

constexpr TColor kGrey = 0x999999;
// Blue sits in the high byte, so 0xFF0000 is blue here and not red as in the RRGGBB order.
constexpr TColor kBlue = 0xFF0000;
constexpr TColor kGreen = 0x00FF00;

// One character per pixel in the pictures below. A new bitmap is white, so pixels nothing has
// painted compare as '.', and '#' is the colour the fills take as their border.
const test::TPalette kPalette{{'.', clWhite}, {'#', kGrey},  {'r', clRed},
                              {'b', kBlue},   {'g', kGreen}, {'k', clBlack}};

TEST(Canvas, RectangleFramesWithThePenAndExcludesRightAndBottom) {
  TBitmap bitmap(7, 6);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Pen.Color = clBlack;
  canvas.Brush.Color = clRed;
  // Covers x 1..5 and y 1..4: the frame takes the outermost of these pixels, the brush the inner 3
  // x 2, and column 6 and row 5 stay white.
  canvas.Rectangle(1, 1, 6, 5);
  EXPECT_PIXELS(bitmap, kPalette,
                {".......", ".kkkkk.", ".krrrk.", ".krrrk.", ".kkkkk.", "......."});
  EXPECT_EQ(canvas.Brush.Color, clRed);  // the frame does not keep the pen colour as brush
}

TEST(Canvas, FillRectIsClippedToTheBitmap) {
  TBitmap bitmap(4, 3);
  // Canvas() gives the bitmap's own canvas each time, so a brush set through one call holds for
  // the calls after it.
  bitmap.Canvas().Brush.Color = kBlue;
  // Clipped to x 0..1 and y 1..2.
  bitmap.Canvas().FillRect({-5, 1, 2, 100});
  bitmap.Canvas().FillRect({10, 10, 20, 20});  // wholly outside: nothing
  bitmap.Canvas().FillRect({3, 0, 1, 2});      // inverted: nothing
  EXPECT_PIXELS(bitmap, kPalette, {"....", "bb..", "bb.."});
}

TEST(Canvas, ChangesAreReportedWithTheirRectangle) {
  TBitmap bitmap(10, 10);
  std::vector<TRect> changes;
  bitmap.OnChange = [&](const TRect& r) { changes.push_back(r); };
  bitmap.Canvas().FillRect({2, 3, 20, 5});
  bitmap.SetPixel(50, 50, clRed);  // outside: no change
  // Stops the test before changes[0] is read from an empty list, and also shows that the pixel set
  // outside reported nothing.
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0], (TRect{2, 3, 10, 5}));
}

// ------------------------------------------------------------- border fill

struct TFillCase {
  const char* name;
  TArt before;
  TPoint start;
  TColor brush;
  TArt after;
};

// Regions join through edges, not corners: in DiagonalGapsDoNotLeak the fill reaches (2, 1) but
// not (3, 0), which touches it only diagonally. The two cases ending in "Ends" paint in a colour
// that a fill could mistake for the border or for pixels still to do, and so never finish.
const TFillCase kFillCases[] = {
    {"FillsTheClosedRegionOnly",
     {"......", ".####.", ".#..#.", ".####.", "......"},
     {2, 2},
     clRed,
     {"......", ".####.", ".#rr#.", ".####.", "......"}},
    {"PaintsOverEveryColourButTheBorder",
     {"#####", "#rbg#", "#kbr#", "#####"},
     {1, 1},
     kGreen,
     {"#####", "#ggg#", "#ggg#", "#####"}},
    {"OutsideOfARingReachesTheEdges",
     {"....", ".##.", ".##.", "...."},
     {0, 0},
     kBlue,
     {"bbbb", "b##b", "b##b", "bbbb"}},
    {"DiagonalGapsDoNotLeak",
     {"..#...", "...#..", "#...#.", ".#...#"},
     {0, 0},
     clRed,
     {"rr#...", "rrr#..", "#rrr#.", ".#rrr#"}},
    // In memory (3, 0) and (0, 1) are neighbours; on the picture they are not.
    {"DoesNotWrapFromTheRightEdgeToTheNextRow",
     {"##..", "..##", "####"},
     {3, 0},
     clRed,
     {"##rr", "..##", "####"}},
    {"FollowsAWindingPath",
     {"#########", "#.......#", "#######.#", "#.....#.#", "#.###.#.#", "#.#...#.#", "#.#####.#",
      "#.......#", "#########"},
     {1, 1},
     clRed,
     {"#########", "#rrrrrrr#", "#######r#", "#rrrrr#r#", "#r###r#r#", "#r#rrr#r#", "#r#####r#",
      "#rrrrrrr#", "#########"}},
    {"InTheBordersOwnColourEnds",
     {"#####", "#...#", "#####"},
     {2, 1},
     kGrey,
     {"#####", "#####", "#####"}},
    {"InTheColourAlreadyThereEnds",
     {"#####", "#rrr#", "#####"},
     {1, 1},
     clRed,
     {"#####", "#rrr#", "#####"}},
    {"StartingOnTheBorderDoesNothing", {"#.#", "#.#"}, {0, 0}, clRed, {"#.#", "#.#"}},
    {"StartingOutsideDoesNothing", {"...", "..."}, {3, 1}, clRed, {"...", "..."}},
    {"StartingAtANegativePointDoesNothing", {"...", "..."}, {-1, 0}, clRed, {"...", "..."}},
};

class BorderFill : public ::testing::TestWithParam<TFillCase> {};

TEST_P(BorderFill, PaintsExactlyTheRegion) {
  const TFillCase& c = GetParam();
  TBitmap bitmap = FromArt(c.before, kPalette);
  bitmap.Canvas().Brush.Color = c.brush;
  // kGrey is the colour that stops the fill, not the one it replaces, so a region of mixed colours
  // is painted whole.
  bitmap.Canvas().FloodFill(c.start.X, c.start.Y, kGrey);
  EXPECT_PIXELS(bitmap, kPalette, c.after);
}

INSTANTIATE_TEST_SUITE_P(Cases, BorderFill, ::testing::ValuesIn(kFillCases), test::ByName());

TEST(Canvas, FillReportsTheBoundsOfWhatItPainted) {
  TBitmap bitmap = FromArt({"#######", "##...##", "##..###", "#######"}, kPalette);
  // Reports are joined, so the fill may send one or several. The empty start has to add nothing,
  // as the expected bounds begin at 2, 1.
  TRect changed;
  bitmap.OnChange = [&](const TRect& r) { changed = changed.Union(r); };
  bitmap.Canvas().FloodFill(3, 2, kGrey);
  // The region is x 2..4 in row 1 and x 2..3 in row 2; right and bottom are one past the last
  // painted pixel.
  EXPECT_EQ(changed, (TRect{2, 1, 5, 3}));
}

// -------------------------------------------------------------- bitmaps

TEST(Bitmap, CopiesAreIndependent) {
  TBitmap original(3, 1);
  TBitmap copy(original);
  copy.Canvas().Brush.Color = clRed;
  copy.Canvas().FloodFill(0, 0, kGrey);
  EXPECT_EQ(original.Pixel(1, 0), clWhite);

  TBitmap target(1, 1);
  int changes = 0;
  target.OnChange = [&](const TRect& r) {
    ++changes;
    EXPECT_EQ(r, (TRect{0, 0, 3, 1}));
  };
  target.Assign(copy);
  // Counted before the FillRect below, which reports through the same handler.
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(target.Width(), 3);
  EXPECT_EQ(target.Pixel(2, 0), clRed);
  target.Canvas().FillRect(target.Bounds());  // white again
  EXPECT_EQ(copy.Pixel(2, 0), clRed);
}

TEST(Bitmap, PixelsOutsideAreNoColour) {
  TBitmap bitmap(2, 2);
  bitmap.SetPixel(-1, 0, clRed);
  bitmap.SetPixel(2, 0, clRed);
  EXPECT_EQ(bitmap.Pixel(-1, 0), clNone);
  EXPECT_EQ(bitmap.Pixel(0, 2), clNone);
  EXPECT_EQ(bitmap.Pixel(1, 1), clWhite);
  // A default bitmap has no pixels, so even (0, 0) lies outside it.
  EXPECT_EQ(TBitmap().Pixel(0, 0), clNone);
}

TEST(Bitmap, StoresEveryColourExactly) {
  TBitmap bitmap(1, 1);
  // 0x010203 has three different bytes and would show swapped channels; 0xFFFFFE is one step from
  // white and would show rounding.
  for (const TColor colour : {0x000000u, 0x010203u, 0xBFBFBFu, 0x33CC33u, 0xFFFFFEu}) {
    bitmap.SetPixel(0, 0, colour);
    EXPECT_EQ(bitmap.Pixel(0, 0), colour);
  }
}

}  // namespace
}  // namespace vantorel
