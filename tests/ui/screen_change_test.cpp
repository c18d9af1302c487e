// Moving the running window between two screens of different device pixel
// ratios (the offscreen platform with two screens, ratio 1 and ratio 2):
// the host follows, the pictures are drawn afresh at the new scale and the
// state and painted bands are kept.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTest>
#include <cstdlib>
#include <string>

#include "assets/picture_colours.h"
#include "assets/resistor_picture.h"
#include "platform/window_host.h"
#include "tests/support/block_scale.h"
#include "tests/ui/host_fixture.h"
#include "tests/ui/window_fixture.h"

namespace vantorel::test {
namespace {

// Two screens side by side, before the application object starts.
const bool kScreensSet = [] {
  const std::string path = QDir::tempPath().toStdString() + "/vantorel-two-screens.json";
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(R"({"screens": [
    {"name": "Plain", "x": 0, "y": 0, "width": 1024, "height": 768,
     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
    {"name": "Sharp", "x": 1024, "y": 0, "width": 1024, "height": 768,
     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 2}]})");
  file.close();
  return setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path).c_str(), 1) == 0;
}();

class ScreenChange : public HostTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kScreensSet);
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    HostTest::SetUp();
  }
  QScreen* ScreenOfRatio(double ratio) const {
    for (QScreen* screen : QGuiApplication::screens())
      if (screen->devicePixelRatio() == ratio) return screen;
    return nullptr;
  }
};

TEST_F(ScreenChange, TheWindowFollowsTheScreensScaleAndKeepsItsBands) {
  EXPECT_EQ(Form().Scale(), 1);
  ClickRow(Form().Image3, rows::Green);
  ClickRow(Form().Image6, rows::Gold);
  const std::string line = ResultLine();
  TBitmap expected = PaintResistor(TBandCount::FiveBand);
  expected.Canvas().Brush.Color = Paint(rows::Green);
  expected.Canvas().FloodFill(kBandX[1], 25, kOutline);
  expected.Canvas().Brush.Color = Paint(rows::Gold);
  expected.Canvas().FloodFill(kBandX[4], 25, kOutline);

  QScreen* const sharp = ScreenOfRatio(2.0);
  ASSERT_NE(sharp, nullptr);
  Host().setScreen(sharp);
  Host().move(sharp->geometry().topLeft() + QPoint(100, 100));
  Settle();
  ASSERT_EQ(Host().screen(), sharp);
  EXPECT_EQ(Form().Scale(), 2);
  EXPECT_TRUE(IsBlockScaled(Form().Image1.Picture(), expected));
  EXPECT_EQ(Band2, 5);
  EXPECT_EQ(ResultLine(), line);
  // What the screen shows is the new pictures, one device pixel for one.
  const QImage frame = Host().grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(frame.size(), Host().size() * 2);
  const TBitmap& resistor = Form().Image1.Picture();
  for (int y = 0; y < resistor.DeviceHeight(); ++y)
    for (int x = 0; x < resistor.DeviceWidth(); ++x)
      ASSERT_EQ(TBitmap::FromNative(
                    frame.pixel(2 * Form().Image1.Left() + x, 2 * Form().Image1.Top() + y)),
                resistor.DevicePixel(x, y))
          << x << "," << y;

  // And back.
  QScreen* const plain = ScreenOfRatio(1.0);
  ASSERT_NE(plain, nullptr);
  Host().setScreen(plain);
  Host().move(plain->geometry().topLeft() + QPoint(100, 100));
  Settle();
  EXPECT_EQ(Form().Scale(), 1);
  EXPECT_TRUE(SamePixels(Form().Image1.Picture(), expected));
  EXPECT_TRUE(SamePixels(Form().Image12.Picture(), ExpectedResultBox(line)));
}

}  // namespace
}  // namespace vantorel::test
