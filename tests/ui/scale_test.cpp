// The window on a screen of device pixel ratio 2 (Qt scale factor 2, on the
// offscreen platform): pictures are exact 2 x 2 blocks of their scale-1
// pictures, text is drawn at twice the resolution in the same places, a pick
// paints exactly the slot's device pixels, and a change of scale keeps the
// state and the painted bands.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <cstdlib>
#include <functional>

#include "assets/band_count_icon.h"
#include "assets/legend_picture.h"
#include "assets/picture_colours.h"
#include "assets/resistor_picture.h"
#include "assets/swatch_column.h"
#include "platform/window_host.h"
#include "tests/support/block_scale.h"
#include "tests/support/paint_counter.h"
#include "tests/ui/host_fixture.h"
#include "tests/ui/scale_fixture.h"

namespace vantorel::test {
namespace {

// Before the application object reads it, also when run by hand.
const bool kScaleFactorSet = [] { return setenv("QT_SCALE_FACTOR", "2", 0) == 0; }();

using TControl = TImage TfmRes::*;

struct TShownPicture {
  TControl control;
  std::function<TBitmap()> scaleOne;
};

// What each picture control shows at start, at scale 1.
const std::vector<TShownPicture>& StartPictures() {
  static const std::vector<TShownPicture> pictures{
      {&TfmRes::Image1, [] { return PaintResistor(TBandCount::FiveBand); }},
      {&TfmRes::Image2, [] { return PaintSwatchColumn(TBandKind::FirstDigitBand); }},
      {&TfmRes::Image3, [] { return PaintSwatchColumn(TBandKind::DigitBand); }},
      {&TfmRes::Image4, [] { return PaintSwatchColumn(TBandKind::DigitBand); }},
      {&TfmRes::Image5, [] { return PaintSwatchColumn(TBandKind::MultiplierBand); }},
      {&TfmRes::Image6, [] { return PaintSwatchColumn(TBandKind::ToleranceBand); }},
      {&TfmRes::Image8,
       [] { return PaintBandCountIcon(TBandCount::FourBand, TIconStyle::Coloured); }},
      {&TfmRes::Image9, [] { return PaintBandCountIcon(TBandCount::FiveBand, TIconStyle::Grey); }},
      {&TfmRes::Image13, [] { return PaintBandCountIcon(TBandCount::FourBand, TIconStyle::Grey); }},
      {&TfmRes::Image14,
       [] { return PaintBandCountIcon(TBandCount::FourBand, TIconStyle::Coloured); }},
      {&TfmRes::Image15, [] { return PaintBandCountIcon(TBandCount::FiveBand, TIconStyle::Grey); }},
      {&TfmRes::Image16,
       [] { return PaintBandCountIcon(TBandCount::FiveBand, TIconStyle::Coloured); }},
      {&TfmRes::Image17, [] { return PaintResistor(TBandCount::FourBand); }},
      {&TfmRes::Image18, [] { return PaintResistor(TBandCount::FiveBand); }},
  };
  return pictures;
}

using ScaleTwo = WindowTest;

TEST_F(ScaleTwo, TheWindowTakesTheScreensScale) {
  ASSERT_TRUE(kScaleFactorSet);
  EXPECT_DOUBLE_EQ(qApp->devicePixelRatio(), 2.0);
  EXPECT_EQ(Form().Scale(), 2);
  for (const TImage* control : Form().Controls()) {
    if (control->HasPicture()) {
      EXPECT_EQ(control->Picture().Scale(), 2) << control->Name();
    }
  }
}

TEST_F(ScaleTwo, EveryPictureIsItsScaleOnePictureInBlocks) {
  // The 4-band pictures are painted when a 4-band resistor is first shown;
  // back at 5 bands the window shows what it started with.
  EXPECT_FALSE(Form().Image17.HasPicture());
  ClickControl(Form().Image8);
  ClickControl(Form().Image9);
  for (const TShownPicture& shown : StartPictures()) {
    const TImage& control = Form().*shown.control;
    EXPECT_TRUE(IsBlockScaled(control.Picture(), shown.scaleOne())) << control.Name();
  }
  EXPECT_TRUE(SameDevicePixels(Form().Image7.Picture(), PaintLegend(2)));
}

TEST_F(ScaleTwo, ResultTextIsSmoothAndReadsTheSameLine) {
  const std::string line = "162K Ohm   \xC2\xB1 1%";
  const TBitmap& box = Form().Image12.Picture();
  ASSERT_EQ(box.Scale(), 2);
  EXPECT_TRUE(SameDevicePixels(box, WindowTest::ExpectedResultBox(line, 2)));
  // The frame: whole 2 x 2 blocks on columns 0 and 116, rows 0 and 20.
  for (int x = 0; x < 234; ++x) {
    for (const int y : {0, 1, 40, 41}) ASSERT_EQ(box.DevicePixel(x, y), clBlack) << x << "," << y;
  }
  for (int y = 0; y < 42; ++y) {
    for (const int x : {0, 1, 232, 233}) ASSERT_EQ(box.DevicePixel(x, y), clBlack) << x << "," << y;
  }
  // Not doubled pixels: many blocks of the text are mixed, with blended ink.
  const TRect inside{1, 1, 116, 20};
  EXPECT_GT(MixedBlocks(box, inside), 40);
  // The same line in the same place as at scale 1: the ink's box, in
  // logical pixels, within a pixel of the scale-1 ink's.
  const TBitmap one = WindowTest::ExpectedResultBox(line, 1);
  const TInkBox small = InkBox(one, {1, 1, 116, 20}, clWhite);
  const TInkBox large = InkBox(box, {2, 2, 232, 40}, clWhite);
  ASSERT_FALSE(small.Empty());
  ASSERT_FALSE(large.Empty());
  EXPECT_NEAR(large.left / 2.0, small.left, 1.0);
  EXPECT_NEAR((large.right + 1) / 2.0, small.right + 1, 2.0);
  EXPECT_NEAR(large.top / 2.0, small.top, 1.0);
  EXPECT_NEAR((large.bottom + 1) / 2.0, small.bottom + 1, 1.0);

  // A new line replaces the old one completely.
  ClickRow(Form().Image3, rows::White);
  EXPECT_TRUE(
      SameDevicePixels(Form().Image12.Picture(), WindowTest::ExpectedResultBox(ResultLine(), 2)));
}

struct THintAt {
  TControl column;
  int row;
  int slot;
};

TEST_F(ScaleTwo, HintsAreCentredOnTheirBandInLogicalPixels) {
  const THintAt hints[] = {{&TfmRes::Image2, rows::Green, 1},  {&TfmRes::Image3, rows::Black, 2},
                           {&TfmRes::Image4, rows::White, 3},  {&TfmRes::Image5, rows::Gold, 4},
                           {&TfmRes::Image5, rows::Yellow, 4}, {&TfmRes::Image6, rows::Brown, 5},
                           {&TfmRes::Image6, rows::Silver, 5}};
  for (const THintAt& hint : hints) {
    MoveTo({0, 0});  // the bare window clears the strip
    MoveTo(OverRow(Form().*hint.column, hint.row));
    const TBitmap& strip = Form().Image10.Picture();
    SCOPED_TRACE(testing::Message() << "slot " << hint.slot << " row " << hint.row);
    ASSERT_EQ(strip.Scale(), 2);
    const TInkBox ink = InkBox(strip, strip.DeviceBounds(), clWhite);
    ASSERT_FALSE(ink.Empty());
    const double centre = (ink.left + ink.right + 1) / 4.0;  // logical
    EXPECT_NEAR(centre, kBandX[static_cast<std::size_t>(hint.slot - 1)], 1.5);
    EXPECT_GT(MixedBlocks(strip, strip.Bounds()), 5);
    EXPECT_GE(ink.top, 2 * 10);  // the cell's top, y 10
  }
}

TEST_F(ScaleTwo, APickPaintsExactlyTheSlotsDevicePixels) {
  const TBitmap before(Form().Image1.Picture());
  ClickRow(Form().Image3, rows::White);
  EXPECT_EQ(Band2, 9);
  const TBitmap& after = Form().Image1.Picture();
  // Slot 2 is x 52..56, y 7..42: device x 104..113, y 14..85.
  const TRect slot{104, 14, 114, 86};
  for (int y = 0; y < after.DeviceHeight(); ++y)
    for (int x = 0; x < after.DeviceWidth(); ++x) {
      const TColor expected = slot.Contains({x, y}) ? Paint(rows::White) : before.DevicePixel(x, y);
      ASSERT_EQ(after.DevicePixel(x, y), expected) << x << "," << y;
    }
}

// Moving to a screen of scale 3 and back to 1: the pictures are drawn
// afresh, the 4-band resistor keeps its painted bands, the state stays, and
// at scale 1 the window is the scale-1 window again, to the pixel.
TEST_F(ScaleTwo, AChangeOfScaleKeepsStateAndPaintedBands) {
  ClickControl(Form().Image8);  // 4-band
  ClickRow(Form().Image3, rows::Violet);
  ClickRow(Form().Image6, rows::Silver);
  MoveTo(OverRow(Form().Image4, rows::Gold));  // a hint on the strip
  const std::string line = ResultLine();

  TBitmap resistor = PaintResistor(TBandCount::FourBand);
  resistor.Canvas().Brush.Color = Paint(rows::Violet);
  resistor.Canvas().FloodFill(kBandX[1], 25, kOutline);
  resistor.Canvas().Brush.Color = Paint(rows::Silver);
  resistor.Canvas().FloodFill(kBandX[4], 25, kOutline);
  const std::vector<std::pair<int, std::string>> hint{{3, MultiplierHint(rows::Gold)}};

  for (const int scale : {3, 1}) {
    SCOPED_TRACE(scale);
    Form().SetScale(scale);
    EXPECT_EQ(Form().Scale(), scale);
    EXPECT_TRUE(FourBand);
    EXPECT_EQ(Band2, 7);
    EXPECT_EQ(ToleranceText, "10");
    EXPECT_EQ(ResultLine(), line);
    EXPECT_TRUE(IsBlockScaled(Form().Image1.Picture(), resistor));
    EXPECT_TRUE(
        IsBlockScaled(Form().Image4.Picture(), PaintSwatchColumn(TBandKind::MultiplierBand)));
    EXPECT_FALSE(Form().Image5.Visible());
    EXPECT_TRUE(IsBlockScaled(Form().Image8.Picture(),
                              PaintBandCountIcon(TBandCount::FourBand, TIconStyle::Grey)));
    EXPECT_TRUE(IsBlockScaled(Form().Image9.Picture(),
                              PaintBandCountIcon(TBandCount::FiveBand, TIconStyle::Coloured)));
    EXPECT_TRUE(
        SameDevicePixels(Form().Image12.Picture(), WindowTest::ExpectedResultBox(line, scale)));
    EXPECT_TRUE(SameDevicePixels(Form().Image10.Picture(), WindowTest::ExpectedStrip(hint, scale)));
    EXPECT_TRUE(SameDevicePixels(Form().Image7.Picture(), PaintLegend(scale)));
  }
  // At scale 1 text is one colour per pixel again.
  EXPECT_TRUE(SamePixels(Form().Image12.Picture(), ExpectedResultBox(line)));
  // And the window goes on working: a pick in the kept picture.
  ClickRow(Form().Image2, rows::Blue);
  EXPECT_TRUE(SlotIs(1, Paint(rows::Blue)));
  EXPECT_TRUE(SlotIs(2, Paint(rows::Violet)));
}

// ------------------------------------------------------------------ on screen

using HostAtTwo = HostTest;

TEST_F(HostAtTwo, ShowsDevicePixelsOneForOne) {
  const QPixmap grabbed = Host().grab();
  EXPECT_DOUBLE_EQ(grabbed.devicePixelRatio(), 2.0);
  const QImage frame = grabbed.toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(frame.size(), Host().size() * 2);
  for (const TImage* control : Form().Controls()) {
    if (!control->Visible() || !control->HasPicture()) continue;
    const TBitmap& picture = control->Picture();
    for (int y = 0; y < picture.DeviceHeight(); ++y)
      for (int x = 0; x < picture.DeviceWidth(); ++x)
        ASSERT_EQ(TBitmap::FromNative(frame.pixel(2 * control->Left() + x, 2 * control->Top() + y)),
                  picture.DevicePixel(x, y))
            << control->Name() << " " << x << "," << y;
  }
}

TEST_F(HostAtTwo, FitsTheScreenAndPicksWithQtsPointer) {
  // The offscreen screen, 800 x 600 device pixels, is 400 x 300 logical: the
  // designed place (200, 108) would put the window off its right edge.
  const QRect available = Host().screen()->availableGeometry();
  EXPECT_TRUE(available.contains(Host().frameGeometry())) << Host().frameGeometry().x();
  const QPoint row9(Form().Image3.Left() + 7, Form().Image3.Top() + 9 * 15 + 7);
  QTest::mouseMove(&Host(), row9);
  QTest::mouseClick(&Host(), Qt::LeftButton, {}, row9);
  EXPECT_EQ(Band2, 9);
  EXPECT_TRUE(SlotIs(2, Paint(rows::White)));
}

TEST_F(HostAtTwo, AClickRepaintsOnlyWhatChanged) {
  const QPoint row9(Form().Image3.Left() + 7, Form().Image3.Top() + 9 * 15 + 7);
  QTest::mouseMove(&Host(), row9);
  QApplication::processEvents();
  const TPaintCounter counter(Host());
  QTest::mouseClick(&Host(), Qt::LeftButton, {}, row9);
  QApplication::processEvents();
  const std::uint64_t painted = counter.Pixels();
  // Logical pixels: the slot (5 x 36) and the result box (117 x 21).
  EXPECT_GT(painted, 0u);
  EXPECT_LE(painted, 5u * 36u + 117u * 21u);
}

}  // namespace
}  // namespace vantorel::test
