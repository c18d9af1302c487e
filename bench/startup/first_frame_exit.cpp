// Preloaded (LD_PRELOAD) into a Qt Widgets program by the start-up benchmark,
// and only there: the program ends as soon as its first frame is on the X
// server. Under callgrind that makes "instructions to the first frame" a
// count that repeats from run to run and means the same for every program,
// with no change to the programs themselves and no work after the frame
// (a deferred icon, a warmed cache) counted by accident.
//
// The first paint event of a top-level widget marks the frame: Qt paints the
// window's widgets and hands the backing store to the X server in one step,
// so once the event loop runs again the frame has been sent. A round trip to
// the server then makes sure it has been received and drawn, and the process
// ends with _exit: no destructors, no teardown counted.

#include <unistd.h>
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

namespace {

void EndAfterRoundTrip() {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 != nullptr && x11->connection() != nullptr) {
    xcb_connection_t* connection = x11->connection();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
  }
  _exit(0);
}

class TFirstFrameWatch : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow()) {
      m_seen = true;
      // Queued: runs once the paint and the flush that follows it are done.
      QTimer::singleShot(0, qApp, &EndAfterRoundTrip);
    }
    return false;
  }

 private:
  bool m_seen = false;
};

void InstallWatch() {
  // Lives until the process ends; it ends in _exit.
  QCoreApplication::instance()->installEventFilter(new TFirstFrameWatch);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallWatch)
