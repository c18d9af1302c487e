#pragma once
// The workbench window: one tab per page (Combination, Divider, Bands, SMD,
// E-series), each tab with its mnemonic, resizable, in the desktop's style.
// A page is built the first time its tab is shown or a value is passed to
// it, so the first frame pays for the page it shows and no other.

#include <QWidget>
#include <array>

#include "workbench/workbench.h"

class QTabWidget;

namespace vantorel {

class TBandsPage;
class TCombinationPage;
class TDividerPage;
class TSeriesPage;
class TSmdPage;

class TBenchWindow final : public QWidget {
  Q_OBJECT
 public:
  explicit TBenchWindow(QWidget* parent = nullptr);
  // Shows `page`, with `value` put into its main field unless empty.
  void ShowPage(TBenchPage page, const QString& value);

 private:
  // The page in `page`'s tab, built on the first call.
  QWidget* Built(TBenchPage page);
  QWidget* Made(TBenchPage page);

  QTabWidget* m_tabs;
  std::array<QWidget*, 5> m_pages{};  // in the order of TBenchPage; none until built
};

}  // namespace vantorel
