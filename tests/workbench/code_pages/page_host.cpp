// A test-only host of one code page in a top-level window, as the
// workbench's window will host it: `page_host bands|smd|series [VALUE]`
// shows the page, with VALUE passed on through ShowValue().

#include <QApplication>
#include <QString>
#include <cstdio>
#include <memory>

#include "core/messages/translation.h"
#include "workbench/code_pages/bands_page.h"
#include "workbench/code_pages/series_page.h"
#include "workbench/code_pages/smd_page.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  vantorel::StartTranslation();
  const QString name = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
  std::unique_ptr<QWidget> page;
  auto show = [&](auto* made) {
    if (argc > 2) made->ShowValue(QString::fromLocal8Bit(argv[2]));
    page.reset(made);
  };
  if (name == QLatin1String("bands")) show(new vantorel::TBandsPage);
  if (name == QLatin1String("smd")) show(new vantorel::TSmdPage);
  if (name == QLatin1String("series")) show(new vantorel::TSeriesPage);
  if (!page) {
    std::fprintf(stderr, "page_host: no page '%s'; the pages are bands, smd and series\n",
                 argv[1] != nullptr ? argv[1] : "");
    return 2;
  }
  page->setWindowTitle(QStringLiteral("page_host ") + name);
  page->resize(900, 760);
  page->show();
  return QApplication::exec();
}
