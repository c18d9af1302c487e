// The legend: black on white, one name per 15-pixel row, wholly inside its
// row, ink ending at x 43 to 46, standing on its row's baseline.

#include <gtest/gtest.h>

#include "assets/legend_picture.h"
#include "core/code/colour_table.h"

namespace vantorel {
namespace {

constexpr TColor kWhite = MakeColor(255, 255, 255);
constexpr TColor kBlack = MakeColor(0, 0, 0);

struct TInk {
  int left = 1000, right = -1, top = 1000, bottom = -1;
};

TInk InkOfRow(const TBitmap& legend, int row) {
  TInk ink;
  for (int y = row * 15; y < row * 15 + 15; ++y) {
    for (int x = 0; x < legend.Width(); ++x) {
      if (legend.Pixel(x, y) != kBlack) continue;
      ink = {std::min(ink.left, x), std::max(ink.right, x), std::min(ink.top, y - row * 15),
             std::max(ink.bottom, y - row * 15)};
    }
  }
  return ink;
}

TEST(Legend, BlackOnWhiteOnly) {
  const TBitmap legend = PaintLegend();
  ASSERT_EQ(legend.Width(), 55);
  ASSERT_EQ(legend.Height(), 180);
  for (int y = 0; y < 180; ++y)
    for (int x = 0; x < 55; ++x) {
      const TColor c = legend.Pixel(x, y);
      ASSERT_TRUE(c == kWhite || c == kBlack) << x << "," << y;
    }
}

TEST(Legend, EachNameEndsAtTheRightAndStandsOnItsBaseline) {
  const TBitmap legend = PaintLegend();
  // Baselines below the row's top; names without descenders end just above.
  const struct {
    const char* name;
    int baseline;
    bool descender;
  } rows[12] = {{"Black", 11, false}, {"Brown", 9, false},  {"Red", 9, false},
                {"Orange", 9, true},  {"Yellow", 10, true}, {"Green", 9, false},
                {"Blue", 9, false},   {"Purple", 9, true},  {"Grey", 9, true},
                {"White", 9, false},  {"Gold", 9, false},   {"Silver", 10, false}};
  for (int row = 0; row < 12; ++row) {
    const TInk ink = InkOfRow(legend, row);
    SCOPED_TRACE(rows[row].name);
    ASSERT_GE(ink.right, 0) << "no ink";
    EXPECT_GE(ink.right, 43);
    EXPECT_LE(ink.right, 46);
    // Capitals 8 pixels high, standing on the baseline.
    EXPECT_EQ(ink.top, rows[row].baseline - 8);
    if (!rows[row].descender) {
      EXPECT_EQ(ink.bottom, rows[row].baseline - 1);
    }
    EXPECT_LE(ink.bottom, 14);
  }
}

// At scale 2 the names are drawn at twice the resolution, in the same
// places: smooth ink (blended pixels, no doubled pixels), every name's ink
// ending in the same device column, within x 43 to 46, and standing where
// the scale-1 name stands.
TEST(Legend, AtScaleTwoNamesAreSharpAndInTheSamePlaces) {
  const TBitmap one = PaintLegend();
  const TBitmap two = PaintLegend(2);
  ASSERT_EQ(two.Scale(), 2);
  ASSERT_EQ(two.Width(), 55);
  ASSERT_EQ(two.Height(), 180);
  int blended = 0;
  int mixedBlocks = 0;
  for (int y = 0; y < two.DeviceHeight(); ++y)
    for (int x = 0; x < two.DeviceWidth(); ++x) {
      const TColor c = two.DevicePixel(x, y);
      blended += c != kWhite && c != kBlack;
      if (x % 2 == 0 && y % 2 == 0) {
        mixedBlocks += c != two.DevicePixel(x + 1, y) || c != two.DevicePixel(x, y + 1) ||
                       c != two.DevicePixel(x + 1, y + 1);
      }
    }
  EXPECT_GT(blended, 100);
  EXPECT_GT(mixedBlocks, 100);

  int rightmost = -1;
  for (int row = 0; row < 12; ++row) {
    SCOPED_TRACE(row);
    const TInk small = InkOfRow(one, row);
    TInk ink;  // in device pixels, rows relative to the row's top
    for (int y = row * 30; y < row * 30 + 30; ++y)
      for (int x = 0; x < two.DeviceWidth(); ++x) {
        if (two.DevicePixel(x, y) == kWhite) continue;
        ink = {std::min(ink.left, x), std::max(ink.right, x), std::min(ink.top, y - row * 30),
               std::max(ink.bottom, y - row * 30)};
      }
    ASSERT_GE(ink.right, 0) << "no ink";
    if (rightmost < 0) rightmost = ink.right;
    EXPECT_EQ(ink.right, rightmost);  // lined up on the right
    EXPECT_GE(ink.right / 2, 43);
    EXPECT_LE(ink.right / 2, 46);
    // Within a logical pixel of the scale-1 ink's top, bottom and left.
    EXPECT_NEAR(ink.top, 2 * small.top, 2);
    EXPECT_NEAR(ink.bottom, 2 * small.bottom + 1, 2);
    EXPECT_NEAR(ink.left, 2 * small.left, 3);
  }
}

}  // namespace
}  // namespace vantorel
