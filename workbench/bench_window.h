#pragma once
// The workbench window: one tab per page (Combination, Divider, Bands, SMD,
// E-series), each tab with its mnemonic, resizable, in the desktop's style.

#include <QWidget>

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
  QTabWidget* m_tabs;
  TCombinationPage* m_combination;
  TDividerPage* m_divider;
  TBandsPage* m_bands;
  TSmdPage* m_smd;
  TSeriesPage* m_series;
};

}  // namespace vantorel
