// The floor for the start-up benchmark: the least a Qt Widgets program can do to put a
// window of the calculator's size on screen. Anything the real program spends beyond this
// is ours to explain.

#include <QApplication>
#include <QPalette>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);

  QWidget window;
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
