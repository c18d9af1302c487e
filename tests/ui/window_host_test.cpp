// The window on the (offscreen) desktop: Qt's own pointer events reach the
// handlers through the window host, the first frame already shows the
// result line, and a click repaints only what it changed.

#include "platform/window_host.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>

#include "tests/support/paint_counter.h"
#include "tests/ui/window_fixture.h"

namespace vantorel::test {
namespace {

class HostTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Form().OnInvalidate = nullptr;
    m_host = std::make_unique<TWindowHost>(Form());
    m_host->ShowForm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_host.get()));
    Settle();
  }
  void TearDown() override {
    m_host.reset();
    WindowTest::TearDown();
  }
  TWindowHost& Host() { return *m_host; }
  static void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }
  static QPoint Row(const TImage& column, int row) {
    const TPoint p = OverRow(column, row);
    return {p.X, p.Y};
  }
  // Sends one raw Qt mouse event to the host.
  void Send(QEvent::Type type, QPoint at, Qt::MouseButton button) {
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, at, m_host->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(m_host.get(), &event);
  }

 private:
  std::unique_ptr<TWindowHost> m_host;
};

TEST_F(HostTest, ShowsTheWindowWithItsTitleAndDesignedOuterSize) {
  EXPECT_EQ(Host().windowTitle(), "Vantorel");
  // The offscreen desktop gives windows a thin frame: once it is known,
  // the outer size is the designed one and the client area what is left.
  const QSize frame = Host().frameGeometry().size() - Host().size();
  ASSERT_FALSE(frame.isEmpty());
  EXPECT_EQ(Host().frameGeometry().size(), QSize(382, 307));
  EXPECT_EQ(Form().ClientSize, (TSize{Host().width(), Host().height()}));
  EXPECT_GE(Host().width(), 361);
  EXPECT_GE(Host().height(), 269);
}

TEST_F(HostTest, FirstFrameShowsEveryVisiblePictureAndTheResultLine) {
  const QImage frame = Host().grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(frame.size(), Host().size());
  for (const TImage* control : Form().Controls()) {
    if (!control->Visible() || !control->HasPicture()) continue;
    const TBitmap& picture = control->Picture();
    for (int y = 0; y < control->Height(); ++y)
      for (int x = 0; x < control->Width(); ++x)
        ASSERT_EQ(TBitmap::FromNative(frame.pixel(control->Left() + x, control->Top() + y)),
                  picture.Pixel(x, y))
            << control->Name() << " " << x << "," << y;
  }
  EXPECT_TRUE(SamePixels(Form().Image12.Picture(), ExpectedResultBox("162K Ohm   \xC2\xB1 1%")));
  EXPECT_EQ(TBitmap::FromNative(frame.pixel(365, 272)), clWhite);  // bare window
}

TEST_F(HostTest, QtPointerEventsReachTheHandlers) {
  QTest::mouseMove(&Host(), Row(Form().Image3, 9));
  EXPECT_EQ(CurrentRow, 9);
  EXPECT_TRUE(SamePixels(Form().Image10.Picture(), ExpectedStrip({{2, "9"}})));
  QTest::mouseClick(&Host(), Qt::LeftButton, {}, Row(Form().Image3, 9));
  EXPECT_EQ(Band2, 9);
  EXPECT_TRUE(SlotIs(2, MakeColor(255, 255, 255)));

  QTest::mouseMove(&Host(), Row(Form().Image2, 5));
  QTest::mouseClick(&Host(), Qt::RightButton, {}, Row(Form().Image2, 5));
  QTest::mouseClick(&Host(), Qt::MiddleButton, {}, Row(Form().Image2, 5));
  EXPECT_EQ(Band1, 1);
}

// Counts how often the result box is marked for repainting, which every
// accepted click does; Qt's double click must count as one click.
TEST_F(HostTest, DoubleClickIsOneClick) {
  int boxRedraws = 0;
  const auto repaint = Form().OnInvalidate;
  Form().OnInvalidate = [&](const TRect& area) {
    if (!area.Intersect(Form().Image12.BoundsRect()).IsEmpty()) ++boxRedraws;
    repaint(area);
  };
  // Through the window, as the desktop delivers them: press, release, press,
  // release, and Qt makes the second press a double click.
  QWindow* const window = Host().windowHandle();
  QTest::mouseMove(window, Row(Form().Image3, 9));
  QTest::mouseDClick(window, Qt::LeftButton, {}, Row(Form().Image3, 9));
  EXPECT_EQ(Band2, 9);  // the first press and release are a click
  const int doubleClick = boxRedraws;
  // One click on another row.
  boxRedraws = 0;
  QTest::mouseMove(window, Row(Form().Image3, 4));
  QTest::mouseClick(window, Qt::LeftButton, {}, Row(Form().Image3, 4));
  EXPECT_EQ(Band2, 4);
  EXPECT_GT(boxRedraws, 0);
  EXPECT_EQ(doubleClick, boxRedraws);
  // A double-click event on its own is no click at all.
  boxRedraws = 0;
  Send(QEvent::MouseButtonDblClick, Row(Form().Image3, 9), Qt::LeftButton);
  Send(QEvent::MouseButtonRelease, Row(Form().Image3, 9), Qt::LeftButton);
  EXPECT_EQ(boxRedraws, 0);
  Form().OnInvalidate = repaint;
}

TEST_F(HostTest, PressedColumnKeepsMovesOutsideTheWindow) {
  QTest::mouseMove(&Host(), Row(Form().Image3, 2));
  Send(QEvent::MouseButtonPress, Row(Form().Image3, 2), Qt::LeftButton);
  Send(QEvent::MouseMove, QPoint(98, -40), Qt::LeftButton);  // far above the window
  EXPECT_EQ(CurrentRow, -8);                                 // (-40 - 80) / 15
  Send(QEvent::MouseButtonRelease, QPoint(98, -40), Qt::LeftButton);
  EXPECT_EQ(Band2, 6);
}

TEST_F(HostTest, AClickRepaintsOnlyWhatChanged) {
  QTest::mouseMove(&Host(), Row(Form().Image3, 9));
  Settle();
  const TPaintCounter counter(Host());
  QTest::mouseClick(&Host(), Qt::LeftButton, {}, Row(Form().Image3, 9));
  Settle();
  const std::uint64_t painted = counter.Pixels();
  // The slot (5 x 36) and the result box (117 x 21), nothing more.
  EXPECT_GT(painted, 0u);
  EXPECT_LE(painted, 5u * 36u + 117u * 21u);
}

}  // namespace
}  // namespace vantorel::test
