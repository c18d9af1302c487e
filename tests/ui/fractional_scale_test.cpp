// The window on a screen of device pixel ratio 1.5 (Qt scale factor 1.5, on
// the offscreen platform). The pictures are drawn at scale 2 and the window
// is scaled down once, smoothly: a line one logical pixel wide has the same
// weight wherever it lies (not 1 device pixel here and 2 there), text keeps
// smooth edges, and the pointer still picks the swatch it is over.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "assets/picture_colours.h"
#include "platform/form.h"
#include "platform/image_control.h"
#include "platform/window_host.h"
#include "tests/ui/host_fixture.h"
#include "tests/ui/window_fixture.h"

namespace vantorel::test {
namespace {

// Before the application object reads it, also when run by hand.
const bool kScaleFactorSet = [] { return setenv("QT_SCALE_FACTOR", "1.5", 0) == 0; }();

void Settle() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

QImage Grab(QWidget& widget) {
  return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// How dark the device pixels from x0 to x1 (excluded) of row y are, in
// device pixels of black: 0 for white, 1 for each black pixel.
double Darkness(const QImage& image, int x0, int x1, int y, bool alongX) {
  double sum = 0;
  for (int i = x0; i < x1; ++i) {
    const QRgb p = alongX ? image.pixel(i, y) : image.pixel(y, i);
    sum += 1.0 - qGray(p) / 255.0;
  }
  return sum;
}

// A picture of black lines one logical pixel wide on white, three pixels
// apart, vertical in the upper half and horizontal in the lower half, shown
// by a bare window.
TEST(FractionalScale, EveryOnePixelLineHasTheSameWeight) {
  ASSERT_TRUE(kScaleFactorSet);
  ASSERT_DOUBLE_EQ(qApp->devicePixelRatio(), 1.5);
  TForm form;
  EXPECT_EQ(form.Scale(), 2);  // the next whole number
  form.ClientSize = {80, 80};
  form.OuterSize = {80, 80};
  TImage pattern(form, "Pattern", {10, 10, 70, 70});
  TCanvas& canvas = pattern.Canvas();
  canvas.Brush.Color = clBlack;
  for (int x = 1; x < 60; x += 3) canvas.FillRect({x, 0, x + 1, 28});
  for (int y = 31; y < 60; y += 3) canvas.FillRect({0, y, 60, y + 1});
  TWindowHost host(form);
  host.ShowForm();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
  Settle();
  const QImage frame = Grab(host);
  ASSERT_GE(frame.width(), 105);  // at least 70 logical pixels at 1.5
  // Each line with a white logical pixel either side, in device pixels:
  // from 1.5 (p - 1) to 1.5 (p + 2), rounded out.
  const auto across = [&](int p, int at, bool alongX) {
    return Darkness(frame, static_cast<int>(1.5 * (p - 1)),
                    static_cast<int>(std::lround(1.5 * (p + 2))), static_cast<int>(1.5 * at),
                    alongX);
  };
  std::vector<double> weights;
  for (int x = 1; x < 60; x += 3) weights.push_back(across(10 + x, 10 + 14, true));
  for (int y = 31; y < 60; y += 3) weights.push_back(across(10 + y, 10 + 30, false));
  for (std::size_t i = 0; i < weights.size(); ++i) {
    EXPECT_NEAR(weights[i], 1.5, 0.2) << "line " << i;
  }
}

using FractionalWindow = HostTest;

TEST_F(FractionalWindow, DrawsAtTwoAndShowsAtOneAndAHalf) {
  EXPECT_EQ(Form().Scale(), 2);
  const QImage frame = Grab(Host());
  EXPECT_EQ(frame.width(), (Host().width() * 3 + 1) / 2);
  // The middle of each painted slot shows its paint colour exactly.
  const TColor start[] = {Paint(rows::Brown), Paint(rows::Blue), Paint(rows::Red),
                          Paint(rows::Orange), Paint(rows::Brown)};
  for (std::size_t slot = 0; slot < 5; ++slot) {
    const int x = static_cast<int>(std::lround(1.5 * (Form().Image1.Left() + kBandX[slot])));
    const int y = static_cast<int>(1.5 * (Form().Image1.Top() + 25));
    EXPECT_EQ(TBitmap::FromNative(frame.pixel(x, y)), start[slot]) << "slot " << slot + 1;
  }
  // The result line has smooth edges: greys between black and white.
  int greys = 0;
  const TRect box = Form().Image12.BoundsRect();
  for (int y = static_cast<int>(1.5 * (box.Top + 2)); y < 1.5 * (box.Bottom - 2); ++y)
    for (int x = static_cast<int>(1.5 * (box.Left + 2)); x < 1.5 * (box.Right - 2); ++x) {
      const int grey = qGray(frame.pixel(x, y));
      greys += grey > 40 && grey < 215;
    }
  EXPECT_GT(greys, 30);
}

TEST_F(FractionalWindow, ThePointerPicksTheSwatchItIsOver) {
  // Rows 8 and 9 of the second column meet at logical y 215 (device 322.5):
  // a position is in the pixel it falls in, not the nearest.
  for (const auto& [y, band] : {std::pair{214.99, 8.0}, std::pair{215.0, 9.0},
                                std::pair{214.5, 8.0}, std::pair{229.99, 9.0}}) {
    const QPointF at(Form().Image3.Left() + 7, y);
    QMouseEvent move(QEvent::MouseMove, at, Host().mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&Host(), &move);
    QMouseEvent press(QEvent::MouseButtonPress, at, Host().mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Host(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, Host().mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&Host(), &release);
    EXPECT_EQ(Band2, band) << y;
  }
}

}  // namespace
}  // namespace vantorel::test
