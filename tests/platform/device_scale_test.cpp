// Bitmaps at a device scale: logical coordinates outside, N x N device
// pixels inside. Rectangles and border fills give the scale-1 picture with
// every pixel a block; changes are reported in logical pixels. Also the
// scale chosen for a screen and where a window goes on it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/screen.h"
#include "tests/support/block_scale.h"
#include "tests/support/named_param.h"

namespace vantorel {
namespace {

using test::IsBlockScaled;

constexpr TColor kGrey = 0x999999;
constexpr TColor kBlue = 0xFF0000;

TEST(DeviceScale, ABitmapOwnsNByNDevicePixelsForEachLogicalOne) {
  TBitmap bitmap(5, 3, 3);
  EXPECT_EQ(bitmap.Width(), 5);
  EXPECT_EQ(bitmap.Height(), 3);
  EXPECT_EQ(bitmap.DeviceWidth(), 15);
  EXPECT_EQ(bitmap.DeviceHeight(), 9);
  EXPECT_EQ(bitmap.Bounds(), (TRect{0, 0, 5, 3}));
  bitmap.SetPixel(1, 2, clRed);
  // The block of (1, 2) is device x 3..5, y 6..8; its neighbours stay white.
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 15; ++x)
      EXPECT_EQ(bitmap.DevicePixel(x, y), (x >= 3 && x <= 5 && y >= 6) ? clRed : clWhite)
          << x << "," << y;
  EXPECT_EQ(bitmap.Pixel(1, 2), clRed);
  EXPECT_EQ(bitmap.Pixel(5, 0), clNone);          // logical, outside
  EXPECT_EQ(bitmap.DevicePixel(14, 8), clWhite);  // device, inside
  EXPECT_EQ(bitmap.DevicePixel(15, 0), clNone);

  const TBitmap copy(bitmap);
  EXPECT_EQ(copy.Scale(), 3);
  EXPECT_TRUE(IsBlockScaled(copy, [] {
    TBitmap one(5, 3);
    one.SetPixel(1, 2, clRed);
    return one;
  }()));
}

TEST(DeviceScale, ScaleBelowOneIsOne) {
  EXPECT_EQ(TBitmap(2, 2, 0).Scale(), 1);
  EXPECT_EQ(TBitmap(2, 2, -3).DeviceWidth(), 2);
}

TEST(DeviceScale, LogicalAndDeviceRectangles) {
  const TBitmap bitmap(10, 10, 2);
  EXPECT_EQ(bitmap.ToDevice({1, 2, 4, 5}), (TRect{2, 4, 8, 10}));
  // Any device pixel of a logical pixel belongs to it; partial blocks round out.
  EXPECT_EQ(bitmap.ToLogical({3, 4, 8, 9}), (TRect{1, 2, 4, 5}));
  EXPECT_EQ(bitmap.ToLogical({-3, -1, 1, 1}), (TRect{-2, -1, 1, 1}));
}

// ------------------------------------------------ the same drawing at each scale

struct TDrawing {
  std::string name;
  std::function<void(TBitmap&)> draw;
};

// A small picture with a closed grey ring, a second region outside it, and
// fills inside and outside.
const std::vector<TDrawing> kDrawings{
    {"FillRect",
     [](TBitmap& b) {
       b.Canvas().Brush.Color = kBlue;
       b.Canvas().FillRect({2, 1, 7, 4});
       b.Canvas().FillRect({-3, 6, 3, 20});  // clipped
     }},
    {"Rectangle",
     [](TBitmap& b) {
       b.Canvas().Pen.Color = clBlack;
       b.Canvas().Brush.Color = clRed;
       b.Canvas().Rectangle(1, 1, 8, 6);
     }},
    {"FloodFillInsideARing",
     [](TBitmap& b) {
       b.Canvas().Pen.Color = kGrey;
       b.Canvas().Brush.Color = clWhite;
       b.Canvas().Rectangle(2, 2, 9, 7);
       b.SetPixel(5, 2, clRed);  // a gap in the pen colour does not close the ring
       b.Canvas().Brush.Color = kBlue;
       b.Canvas().FloodFill(4, 4, kGrey);
     }},
    {"FloodFillOutsideARing",
     [](TBitmap& b) {
       b.Canvas().Pen.Color = kGrey;
       b.Canvas().Rectangle(2, 2, 9, 7);
       b.Canvas().Brush.Color = clRed;
       b.Canvas().FloodFill(0, 0, kGrey);
       b.Canvas().Brush.Color = kBlue;  // again, over itself
       b.Canvas().FloodFill(11, 8, kGrey);
     }},
    {"FloodFillOnTheBorderDoesNothing",
     [](TBitmap& b) {
       b.Canvas().Pen.Color = kGrey;
       b.Canvas().Rectangle(2, 2, 9, 7);
       b.Canvas().Brush.Color = clRed;
       b.Canvas().FloodFill(2, 3, kGrey);
     }},
};

class SameDrawing : public ::testing::TestWithParam<TDrawing> {};

TEST_P(SameDrawing, IsTheScaleOnePictureInBlocks) {
  TBitmap one(12, 9);
  GetParam().draw(one);
  for (const int scale : {2, 3}) {
    TBitmap scaled(12, 9, scale);
    std::vector<TRect> changes;
    scaled.OnChange = [&](const TRect& r) { changes.push_back(r); };
    GetParam().draw(scaled);
    EXPECT_TRUE(IsBlockScaled(scaled, one)) << "scale " << scale;
    // Every change is reported in logical pixels, inside the picture.
    for (const TRect& r : changes) {
      EXPECT_EQ(r.Intersect(scaled.Bounds()), r) << "scale " << scale;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Drawings, SameDrawing, ::testing::ValuesIn(kDrawings), test::ByName{});

TEST(DeviceScale, FloodFillReportsTheLogicalRegion) {
  TBitmap bitmap(12, 9, 2);
  bitmap.Canvas().Pen.Color = kGrey;
  bitmap.Canvas().Rectangle(2, 2, 9, 7);
  std::vector<TRect> changes;
  bitmap.OnChange = [&](const TRect& r) { changes.push_back(r); };
  bitmap.Canvas().Brush.Color = clRed;
  bitmap.Canvas().FloodFill(5, 4, kGrey);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0], (TRect{3, 3, 8, 6}));  // the ring's inside, x 3..7, y 3..5
}

TEST(DeviceScale, AssignTakesTheSourcesScale) {
  TBitmap target(4, 4);
  TBitmap source(3, 2, 2);
  source.SetPixel(2, 1, clRed);
  target.Assign(source);
  EXPECT_EQ(target.Scale(), 2);
  EXPECT_EQ(target.DeviceWidth(), 6);
  EXPECT_EQ(target.DevicePixel(5, 3), clRed);
}

// ------------------------------------------------------------- the screen

TEST(Screen, PicturesGetTheRatioRoundedUp) {
  const std::pair<double, int> cases[] = {{1.0, 1}, {1.25, 2},         {1.5, 2},      {1.75, 2},
                                          {2.0, 2}, {2.5, 3},          {3.0, 3},      {0.5, 1},
                                          {0.0, 1}, {1.0000000001, 1}, {2.0000001, 2}};
  for (const auto& [ratio, scale] : cases) EXPECT_EQ(DeviceScaleFor(ratio), scale) << ratio;
}

struct TPlacementCase {
  std::string name;
  TPoint designed;
  TSize outer;
  TRect available;
  TPoint expected;
};

class Placement : public ::testing::TestWithParam<TPlacementCase> {};

TEST_P(Placement, KeepsTheDesignedPlaceOrMovesJustEnough) {
  const TPlacementCase& c = GetParam();
  EXPECT_EQ(FitOnScreen(c.designed, c.outer, c.available), c.expected);
}

// The window: designed at 200, 108, outer size 382 x 307.
INSTANTIATE_TEST_SUITE_P(
    Screens, Placement,
    ::testing::Values(
        TPlacementCase{"FitsAt1024x768", {200, 108}, {382, 307}, {0, 0, 1024, 768}, {200, 108}},
        TPlacementCase{"FitsExactly", {200, 108}, {382, 307}, {0, 0, 582, 415}, {200, 108}},
        // 1024 x 768 at scale 2 is 512 x 384 logical pixels.
        TPlacementCase{"Scale2On1024x768", {200, 108}, {382, 307}, {0, 0, 512, 384}, {130, 77}},
        TPlacementCase{"OnlyTooWide", {200, 108}, {382, 307}, {0, 0, 500, 600}, {118, 108}},
        TPlacementCase{"PanelOnTheLeftAndTop", {0, 0}, {382, 307}, {48, 30, 1024, 768}, {48, 30}},
        TPlacementCase{"SecondScreen", {200, 108}, {382, 307}, {1024, 0, 1824, 600}, {1024, 108}},
        TPlacementCase{"LargerThanTheArea", {200, 108}, {382, 307}, {0, 0, 300, 200}, {0, 0}}),
    test::ByName{});

}  // namespace
}  // namespace vantorel
