#include "workbench/bench_window.h"

#include <QTabWidget>
#include <QVBoxLayout>

#include "core/messages/translation.h"
#include "workbench/code_pages/bands_page.h"
#include "workbench/code_pages/series_page.h"
#include "workbench/code_pages/smd_page.h"
#include "workbench/combination_page.h"
#include "workbench/divider_page.h"
#include "workbench/form_fields.h"

namespace vantorel {

TBenchWindow::TBenchWindow(QWidget* parent)
    : QWidget(parent),
      m_tabs(new QTabWidget),
      m_combination(new TCombinationPage),
      m_divider(new TDividerPage),
      m_bands(new TBandsPage),
      m_smd(new TSmdPage),
      m_series(new TSeriesPage) {
  setWindowTitle(Qs(Tr("Vantorel workbench")));
  auto* const column = new QVBoxLayout(this);
  column->addWidget(m_tabs);
  // In the order of TBenchPage; each page named as its tab, without the &.
  const auto add = [this](QWidget* page, const TInContext& title) {
    m_tabs->addTab(page, Qs(TrC(title)));
    page->setAccessibleName(Qs(TrC(title)).remove(QLatin1Char('&')));
  };
  // TRANSLATORS: a tab's name, the page of resistors combined to a value; the & marks its Alt
  // letter, which works on every page: no control of any page may take it.
  add(m_combination, MarkedC("a tab of the workbench", "&Combination"));
  // TRANSLATORS: a tab's name, the page of voltage dividers; the & marks its Alt letter, which
  // works on every page: no control of any page may take it.
  add(m_divider, MarkedC("a tab of the workbench", "&Divider"));
  // TRANSLATORS: a tab's name, the page of the colour bands; the & marks its Alt letter, which
  // works on every page: no control of any page may take it.
  add(m_bands, MarkedC("a tab of the workbench", "&Bands"));
  // TRANSLATORS: a tab's name, the page of SMD markings; the & marks its Alt letter, which works on
  // every page: no control of any page may take it.
  add(m_smd, MarkedC("a tab of the workbench", "&SMD"));
  // TRANSLATORS: a tab's name, the page of the E-series; the & marks its Alt letter, which works on
  // every page: no control of any page may take it.
  add(m_series, MarkedC("a tab of the workbench", "&E-series"));
  // TRANSLATORS: the name the screen reader says for the row of tabs.
  m_tabs->setAccessibleName(Qs(Tr("Pages")));
  resize(640, 600);
}

void TBenchWindow::ShowPage(TBenchPage page, const QString& value) {
  m_tabs->setCurrentIndex(static_cast<int>(page));
  // The page's main field (its focus proxy) takes the keys.
  m_tabs->currentWidget()->setFocus();
  if (value.isEmpty()) return;
  switch (page) {
    case TBenchPage::Combination: m_combination->ShowValue(value); break;
    case TBenchPage::Divider: m_divider->ShowValue(value); break;
    case TBenchPage::Bands: m_bands->ShowValue(value); break;
    case TBenchPage::Smd: m_smd->ShowValue(value); break;
    case TBenchPage::Series: m_series->ShowValue(value); break;
  }
}

}  // namespace vantorel
