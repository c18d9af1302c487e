// The window font's texts drawn in the face the program carries are, pixel
// for pixel, what the installed DejaVu Sans Condensed draws at 1x: the face
// Debian's fonts-dejavu-extra installs, at 10 pixels, without smoothing, as
// the window drew its texts before it carried its own face.

#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <string>

#include "platform/bitmap.h"
#include "platform/window_font.h"

namespace vantorel {
namespace {

constexpr int kWidth = 400;

// The text as the installed face draws it, the cell's top-left at (0, 0).
QImage DrawnByInstalledFace(const std::string& text) {
  QFont font(QStringLiteral("DejaVu Sans Condensed"));
  font.setPixelSize(10);
  font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::NoAntialias));
  QImage image(kWidth, 13, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  const int ascent = static_cast<int>(std::ceil(QFontMetricsF(font).ascent()));
  painter.drawText(QPoint(0, ascent), QString::fromStdString(text));
  return image;
}

TColor AsColour(QRgb rgb) {
  return static_cast<TColor>(qRed(rgb)) | static_cast<TColor>(qGreen(rgb)) << 8 |
         static_cast<TColor>(qBlue(rgb)) << 16;
}

TEST(WindowFace, IsTheCarriedFace) {
  EXPECT_EQ(WindowFontFace(), "Vantorel Window Sans");
  ASSERT_TRUE(QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans Condensed")))
      << "the comparison needs the installed face; scripts/install-deps installs "
         "fonts-dejavu-extra";
}

// Result lines (the widest among them), hints, typed entries and what the
// strip says of them, and every printable ASCII character.
TEST(WindowFace, DrawsAsTheInstalledFaceAtOneX) {
  const std::string texts[] = {
      "162K Ohm   \u00B1 1%",
      "1.01M Ohm   \u00B1 0.25%",
      "0.22 Ohm   \u00B1 5%",
      "999M Ohm   \u00B1 0.05%",
      "\u00D7 0.1",
      "4K7",
      "1234 needs 4 digits (3 at most)",
      "0R1 needs a multiplier below \u00F7 100",
      " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ",
      "[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~",
  };
  for (const std::string& text : texts) {
    const QImage expected = DrawnByInstalledFace(text);
    TBitmap bitmap(kWidth, 13);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Font.Color = clBlack;
    ASSERT_EQ(canvas.TextHeight(text), 13) << text;
    canvas.TextOut(0, 0, text);
    int differing = 0;
    int ink = 0;
    for (int y = 0; y < 13; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const TColor want = AsColour(expected.pixel(x, y));
        ink += want != clWhite;
        if (bitmap.Pixel(x, y) != want && ++differing <= 3) {
          ADD_FAILURE() << "'" << text << "' at " << x << "," << y;
        }
      }
    }
    EXPECT_EQ(differing, 0) << text;
    EXPECT_GT(ink, 20) << "'" << text << "' drew almost nothing";
  }
}

}  // namespace
}  // namespace vantorel
