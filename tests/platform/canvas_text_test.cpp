// Text on a canvas: the cell's top-left corner at the given point, the cell
// filled with the brush, no blended pixels, and the font list.

#include <gtest/gtest.h>

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "platform/bitmap.h"
#include "platform/fonts.h"
#include "platform/window_font.h"

namespace vantorel {
namespace {

constexpr TColor kBlue = 0xFF0000;
constexpr TColor kGreen = 0x00FF00;

TEST(CanvasText, PointSizesAtNinetySixPixelsPerInch) {
  EXPECT_EQ(PointsToPixels(8), 11);
  EXPECT_EQ(PointsToPixels(9), 12);
  EXPECT_EQ(PointsToPixels(18), 24);
}

TEST(CanvasText, DefaultFontIsTheDesktopsSmallSansSerif) {
  TBitmap bitmap(1, 1);
  const TFont& font = bitmap.Canvas().Font;
  EXPECT_EQ(font.Name, "MS Sans Serif");
  EXPECT_EQ(font.Size, 8);
  EXPECT_EQ(font.Color, clWindowText);
  // Its stand-in has the cell the layout was made for: 13 pixels high.
  EXPECT_EQ(bitmap.Canvas().TextHeight("8"), 13);
}

// Draws `text` at (x, y) in red on a blue brush over a green picture: the
// cell must be exactly red and blue, and nothing outside it may change.
TEST(CanvasText, FillsTheCellAndOnlyTheCell) {
  TBitmap bitmap(60, 30);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Brush.Color = kGreen;
  canvas.FillRect(bitmap.Bounds());
  canvas.Brush.Color = kBlue;
  canvas.Font.Color = clRed;
  const int x = 7, y = 5;
  const int width = canvas.TextWidth("48");
  const int height = canvas.TextHeight("48");
  ASSERT_GT(width, 0);
  canvas.TextOut(x, y, "48");

  const TRect cell{x, y, x + width, y + height};
  int red = 0;
  for (int py = 0; py < bitmap.Height(); ++py) {
    for (int px = 0; px < bitmap.Width(); ++px) {
      const TColor pixel = bitmap.Pixel(px, py);
      if (cell.Contains({px, py})) {
        EXPECT_TRUE(pixel == clRed || pixel == kBlue) << px << "," << py;
        red += pixel == clRed;
      } else {
        EXPECT_EQ(pixel, kGreen) << px << "," << py;
      }
    }
  }
  EXPECT_GT(red, 10);                    // the digits are there
  EXPECT_EQ(bitmap.Pixel(x, y), kBlue);  // the cell's corner is background
}

TEST(CanvasText, AllDigitsAreEquallyWide) {
  TBitmap bitmap(1, 1);
  std::set<int> widths;
  for (const char* digit : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}) {
    widths.insert(bitmap.Canvas().TextWidth(digit));
  }
  EXPECT_EQ(widths.size(), 1u);
}

TEST(CanvasText, UnicodeSignsAreDrawn) {
  TBitmap bitmap(40, 20);
  bitmap.Canvas().TextOut(0, 0, "\xC2\xB1");  // plus-minus
  int ink = 0;
  for (int py = 0; py < 20; ++py)
    for (int px = 0; px < 40; ++px) ink += bitmap.Pixel(px, py) == clBlack;
  EXPECT_GT(ink, 3);
  EXPECT_EQ(bitmap.Canvas().TextWidth(""), 0);
}

TEST(Fonts, InstalledFamiliesAreListedOnceWithoutFoundry) {
  const std::vector<std::string> families = InstalledFontFamilies();
  ASSERT_FALSE(families.empty());
  for (const std::string& family : families)
    EXPECT_EQ(family.find(" ["), std::string::npos) << family;
  const std::set<std::string> unique(families.begin(), families.end());
  EXPECT_EQ(unique.size(), families.size());
}

// The canvas lays a text out once and draws that layout; what it draws must
// be what Qt's own drawText draws with the same face on the same baseline,
// pixel for pixel, for every kind of text the window writes.
// The pixels of `bitmap` that differ from Qt's own drawText of `text` in red,
// in the window font without smoothing, at (x, y) on white.
int DifferFromQt(const TBitmap& bitmap, const char* text, int x, int y) {
  QFont font = StandInFont(kWindowFontName, 8);
  font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoAntialias));
  QImage expected(bitmap.Width(), bitmap.Height(), QImage::Format_RGB32);
  expected.fill(Qt::white);
  QPainter painter(&expected);
  painter.setFont(font);
  painter.setPen(QColor(255, 0, 0));
  const int ascent = static_cast<int>(std::ceil(QFontMetricsF(font).ascent()));
  painter.drawText(QPoint(x, y + ascent), QString::fromUtf8(text));
  painter.end();
  int differ = 0;
  for (int py = 0; py < bitmap.Height(); ++py)
    for (int px = 0; px < bitmap.Width(); ++px)
      differ += TBitmap::FromNative(expected.pixel(px, py)) != bitmap.Pixel(px, py) ? 1 : 0;
  return differ;
}

TEST(CanvasText, DrawsWhatQtsDrawTextDraws) {
  const char* const texts[] = {"162K Ohm   \xC2\xB1 1%",
                               "1.01M Ohm   \xC2\xB1 0.25%",
                               "9.87M Ohm   \xC2\xB1 0.05%",
                               "0.1 Ohm   \xC2\xB1 5%",
                               "\xC3\xB7 100",
                               "X 1000000",
                               "\xC2\xB1 10%",
                               "7",
                               "4K7\xE2\x80\xA6 is beyond 999M",
                               "A zero-ohm link is one black band",
                               "jump, fjord"};
  // Written twice on one canvas: the second writing, over the first, draws
  // the same.
  for (const char* text : texts) {
    TBitmap bitmap(200, 20);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Font.Color = clRed;
    for (int writing = 1; writing <= 2; ++writing) {
      canvas.TextOut(3, 2, text);
      EXPECT_EQ(DifferFromQt(bitmap, text, 3, 2), 0) << text << ", writing " << writing;
    }
  }
}

}  // namespace
}  // namespace vantorel
