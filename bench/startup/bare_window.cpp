// The floor for the start-up benchmark: the least a Qt Widgets program does to
// put a window of the calculator's size on screen with one line of text in it,
// the calculator's starting result line, drawn where the calculator draws it
// (the text cell's top-left corner at 238, 104) in the same face: the window
// font's stand-in, DejaVu Sans Condensed at 10 pixels, without antialiasing.
// Anything the calculator spends beyond this is ours to explain.
//
// It places its line before it shows the window, as any program that lays
// out text does, and so the calculator does: the font machinery (fontconfig's
// configuration and caches, Qt's list of faces) starts then. Measured only
// in the first paint, that work fell between the window's map and its ink,
// and the floor's map came early by all of it (17 ms of 63 on a quiet
// machine): the map and the ink told different stories.

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QWidget>

namespace {

const QString kLine = QStringLiteral("162K Ohm   \u00B1 1%");

class TTextWindow : public QWidget {
 public:
  TTextWindow() {
    m_font.setPixelSize(10);
    m_font.setStyleStrategy(QFont::NoAntialias);
    m_baseline = 104 + QFontMetrics(m_font).ascent();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setFont(m_font);
    painter.setPen(Qt::black);
    painter.drawText(238, m_baseline, kLine);
  }

 private:
  QFont m_font{QStringLiteral("DejaVu Sans Condensed")};
  int m_baseline = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  TTextWindow window;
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
