#pragma once
// The window on the (offscreen) desktop for tests that drive it with Qt's
// own key events: keys go to the window host as the desktop sends them, and
// what the window shows is read back from the host's frame.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QTest>
#include <memory>
#include <vector>

#include "platform/window_host.h"
#include "tests/ui/window_fixture.h"

namespace vantorel::test {

// One key press: Qt's key code and the modifiers held.
struct TPress {
  int key;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// The window shown by a real window host on the offscreen desktop.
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

 private:
  std::unique_ptr<TWindowHost> m_host;
};

class KeyHostTest : public HostTest {
 protected:
  void Key(const TPress& press) {
    if (press.key == Qt::Key_Copy) {  // a key QTest cannot type: sent as the desktop would
      QKeyEvent down(QEvent::KeyPress, press.key, press.modifiers);
      QApplication::sendEvent(&Host(), &down);
      QKeyEvent up(QEvent::KeyRelease, press.key, press.modifiers);
      QApplication::sendEvent(&Host(), &up);
      return;
    }
    QTest::keyClick(&Host(), static_cast<Qt::Key>(press.key), press.modifiers);
  }
  void Keys(const std::vector<TPress>& presses) {
    for (const TPress& press : presses) Key(press);
  }
  // Types text as keys: each character its own key press.
  void Type(const char* text) { QTest::keyClicks(&Host(), text); }
  // A left click through Qt, in window coordinates.
  void QtClick(TPoint at) { QTest::mouseClick(&Host(), Qt::LeftButton, {}, QPoint(at.X, at.Y)); }
  QImage Frame() {
    Settle();
    return Host().grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
  // What the frame must show: every visible control's picture over the
  // window's white, and the given rectangles in black above them.
  QImage ExpectedFrame(const std::vector<TRect>& blackMarks) {
    QImage frame(Host().size(), QImage::Format_RGB32);
    frame.fill(TBitmap::ToNative(clWhite));
    for (const TImage* control : Form().Controls()) {
      if (!control->Visible() || !control->HasPicture()) continue;
      const TBitmap& picture = control->Picture();
      for (int y = 0; y < std::min(picture.Height(), control->Height()); ++y)
        for (int x = 0; x < std::min(picture.Width(), control->Width()); ++x)
          frame.setPixel(control->Left() + x, control->Top() + y,
                         TBitmap::ToNative(picture.Pixel(x, y)));
    }
    for (const TRect& mark : blackMarks)
      for (int y = mark.Top; y < mark.Bottom; ++y)
        for (int x = mark.Left; x < mark.Right; ++x)
          frame.setPixel(x, y, TBitmap::ToNative(clBlack));
    return frame;
  }
  // The number of pixels in which two frames differ.
  static int Differing(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return a.width() * a.height();
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y);
    return count;
  }
};

}  // namespace vantorel::test
