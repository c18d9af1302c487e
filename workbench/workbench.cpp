/*
 * Looks up pages by their command-line words and opens them all in one shared window. The first
 * OpenWorkbench call creates it, so a QApplication must already exist; later calls switch its page
 * and bring it forward.
 */
#include "workbench/workbench.h"

#include <QCoreApplication>
#include <QPointer>
#include <array>

#include "workbench/bench_window.h"

namespace vantorel {

namespace {

constexpr std::array<std::pair<std::string_view, TBenchPage>, 5> kPageNames{{
    {"combination", TBenchPage::Combination},
    {"divider", TBenchPage::Divider},
    {"bands", TBenchPage::Bands},
    {"smd", TBenchPage::Smd},
    {"series", TBenchPage::Series},
}};

}  // namespace

std::optional<TBenchPage> BenchPageNamed(std::string_view name) {
  for (const auto& [word, page] : kPageNames)
    if (word == name) return page;
  return std::nullopt;
}

void OpenWorkbench(TBenchPage page, const std::string& value) {
  // Becomes null by itself when the window is deleted, so the test below never meets a dangling
  // pointer.
  static QPointer<TBenchWindow> window;
  if (window.isNull()) {
    window = new TBenchWindow;
    // Gone before the application, as every widget must be.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, window.data(),
                     &QObject::deleteLater);
  }
  window->ShowPage(page, QString::fromStdString(value));
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace vantorel
