// The floors for the start-up benchmark: the least a Qt Widgets program can
// do to put a window of the calculator's size on screen. Built twice: bare,
// and (with BARE_WINDOW_WITH_TEXT) showing one line of text, which is what
// every window with text pays first: the desktop's font configuration and
// one font. Anything the real program spends beyond these is ours to explain.

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QWidget>

namespace {

class TTextWindow : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawText(10, 20, QStringLiteral("162K Ohm"));
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);

#ifdef BARE_WINDOW_WITH_TEXT
  TTextWindow window;
  // Measured before the window is shown, as the calculator measures its text.
  (void)window.fontMetrics().horizontalAdvance(QStringLiteral("162K Ohm"));
#else
  QWidget window;
#endif
  window.setWindowTitle(QStringLiteral("Bare"));
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, Qt::white);
  window.setPalette(palette);
  window.setAutoFillBackground(true);
  // setGeometry() places the client area; with no window manager that is the whole window.
  window.setGeometry(200, 108, 374, 280);
  window.show();

  return QApplication::exec();
}
