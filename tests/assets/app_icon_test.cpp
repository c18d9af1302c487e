// The application icon drawn from its geometry: every size the hicolor
// theme gets (the PNGs the build draws) and every size the window icon
// carries, each drawn for its size: pixel art with the design's exact
// colours below 48 pixels, smooth edges from 48 up, the resistor on the
// diagonal from the upper left, and the same design as the 32-pixel master.

#include "assets/app_icon.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <set>
#include <string>

#include "assets/icon/vantorel.xpm"

namespace vantorel {
namespace {

const std::set<QRgb> kDesignColours{
    qRgb(0x80, 0x80, 0x80), qRgb(0xB3, 0xB3, 0xB3), qRgb(0xFF, 0xFF, 0x66), qRgb(0xFF, 0xFF, 0xCC),
    qRgb(0xE6, 0xE6, 0x4D), qRgb(0xFF, 0x00, 0x00), qRgb(0x00, 0x00, 0xFF), qRgb(0x80, 0x00, 0x00)};

QImage ThemeIcon(int size) {
  const std::string path = std::string(VANTOREL_ICON_DIR) + "/" + std::to_string(size) + "x" +
                           std::to_string(size) + "/apps/vantorel.png";
  return QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_ARGB32);
}

int CountOf(const QImage& image, QRgb colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == colour;
  return count;
}

TEST(ApplicationIconSizes, ThemePngsAreDrawnForEachSize) {
  for (const int size : kThemeIconSizes) {
    SCOPED_TRACE(size);
    const QImage icon = ThemeIcon(size);
    ASSERT_EQ(icon.size(), QSize(size, size));
    const int last = size - 1;
    // The resistor lies from the upper left to the lower right.
    EXPECT_EQ(qAlpha(icon.pixel(last, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(0, last)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255);
    EXPECT_GT(qAlpha(icon.pixel(1, 1)), 0);
    EXPECT_GT(qAlpha(icon.pixel(last - 1, last - 1)), 0);
    // Bands red and blue in their exact colours, as wide as the size allows.
    EXPECT_GE(CountOf(icon, qRgb(255, 0, 0)), size * size / 150);
    EXPECT_GE(CountOf(icon, qRgb(0, 0, 255)), size * size / 300);
    if (size < 48) {
      // Pixel art: each pixel transparent or one of the design's colours.
      for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
          const QRgb p = icon.pixel(x, y);
          if (qAlpha(p) == 0) continue;
          ASSERT_EQ(qAlpha(p), 255) << x << "," << y;
          ASSERT_EQ(kDesignColours.count(p), 1u) << x << "," << y;
        }
    } else {
      // Smooth edges: partly covered pixels along the outline.
      int partial = 0;
      for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) partial += qAlpha(icon.pixel(x, y)) % 255 != 0;
      EXPECT_GT(partial, size);
    }
  }
}

// The program sets the images the build drew; they must be the theme's
// pictures of the same sizes, drawn for each size.
TEST(ApplicationIconSizes, TheWindowIconCarriesEachSizeDrawnForIt) {
  SetApplicationIcon(kWindowIconImages);
  const QIcon icon = QGuiApplication::windowIcon();
  const QList<QSize> sizes = icon.availableSizes();
  ASSERT_EQ(sizes.size(), static_cast<qsizetype>(kWindowIconSizes.size()));
  for (const int size : kWindowIconSizes) {
    SCOPED_TRACE(size);
    EXPECT_TRUE(sizes.contains(QSize(size, size)));
    // The same picture as the theme's file of that size, not a scaled one.
    const QImage shown =
        icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(shown, ThemeIcon(size));
  }
}

// The geometry and the hand-drawn 32-pixel master show the same design:
// nearly every pixel is opaque in both or transparent in both.
TEST(ApplicationIconSizes, ThirtyTwoPixelsResembleTheMaster) {
  const QImage master = QPixmap(vantorel_xpm).toImage().convertToFormat(QImage::Format_ARGB32);
  const QImage drawn = ThemeIcon(32);
  int agree = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      agree += (qAlpha(master.pixel(x, y)) == 0) == (qAlpha(drawn.pixel(x, y)) == 0);
  EXPECT_GE(agree, 32 * 32 * 9 / 10);
}

}  // namespace
}  // namespace vantorel
