// The application icon: the XPM built into the program and the PNG installed
// for the desktop are the same 32 x 32 picture, in at most 16 colours on a
// transparent background, with the resistor's colours in it.

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <set>

#include "assets/icon/vantorel.xpm"

namespace vantorel {
namespace {

TEST(ApplicationIcon, BuiltInAndInstalledPicturesAgree) {
  const QImage builtIn = QPixmap(vantorel_xpm).toImage().convertToFormat(QImage::Format_ARGB32);
  const QImage installed = QImage(VANTOREL_SOURCE_DIR "/assets/icon/vantorel.png")
                               .convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(builtIn.size(), QSize(32, 32));
  ASSERT_EQ(installed.size(), QSize(32, 32));
  std::set<QRgb> colours;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      EXPECT_EQ(builtIn.pixel(x, y), installed.pixel(x, y)) << x << "," << y;
      if (qAlpha(builtIn.pixel(x, y)) != 0) colours.insert(builtIn.pixel(x, y));
    }
  }
  EXPECT_LE(colours.size(), 15u);  // and transparency: 16 in all
  // Transparent where the diagonal resistor is not: the other two corners.
  EXPECT_EQ(qAlpha(builtIn.pixel(31, 0)), 0);
  EXPECT_EQ(qAlpha(builtIn.pixel(0, 31)), 0);
  // Bands red, red, blue, dark red.
  EXPECT_EQ(colours.count(qRgb(255, 0, 0)), 1u);
  EXPECT_EQ(colours.count(qRgb(0, 0, 255)), 1u);
  EXPECT_EQ(colours.count(qRgb(128, 0, 0)), 1u);
}

}  // namespace
}  // namespace vantorel
