#pragma once
// Counts what a widget repaints: the sum of the areas of the rectangles of
// every paint event it receives, in logical pixels. Watches the widget from
// outside, so the window itself counts nothing.

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRect>
#include <QRegion>
#include <cstdint>

namespace vantorel::test {

class TPaintCounter : public QObject {
 public:
  explicit TPaintCounter(QObject& watched) { watched.installEventFilter(this); }

  std::uint64_t Pixels() const { return m_pixels; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      for (const QRect& area : static_cast<QPaintEvent*>(event)->region())
        m_pixels +=
            static_cast<std::uint64_t>(area.width()) * static_cast<std::uint64_t>(area.height());
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::uint64_t m_pixels = 0;
};

}  // namespace vantorel::test
