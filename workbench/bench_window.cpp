#include "workbench/bench_window.h"

#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>
#include <functional>
#include <utility>

#include "core/messages/translation.h"
#include "workbench/code_pages/bands_page.h"
#include "workbench/code_pages/series_page.h"
#include "workbench/code_pages/smd_page.h"
#include "workbench/combination_page.h"
#include "workbench/divider_page.h"
#include "workbench/form_fields.h"

namespace vantorel {

namespace {

// A tab's widget, named as its tab; it asks for its page when first shown
// (by a click, Alt and the tab's letter, or the window's first frame).
class TPageSlot final : public QWidget {
 public:
  explicit TPageSlot(std::function<void()> build) : m_build(std::move(build)) {
    auto* const column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
  }

 protected:
  void showEvent(QShowEvent* event) override {
    QWidget::showEvent(event);
    if (m_build) std::exchange(m_build, nullptr)();
  }

 private:
  std::function<void()> m_build;
};

}  // namespace

TBenchWindow::TBenchWindow(QWidget* parent) : QWidget(parent), m_tabs(new QTabWidget) {
  setWindowTitle(Qs(Tr("Vantorel workbench")));
  auto* const column = new QVBoxLayout(this);
  column->addWidget(m_tabs);
  // In the order of TBenchPage; each page named as its tab, without the &.
  const auto add = [this](TBenchPage page, const TInContext& title) {
    auto* const slot = new TPageSlot([this, page] { Built(page); });
    m_tabs->addTab(slot, Qs(TrC(title)));
    slot->setAccessibleName(Qs(TrC(title)).remove(QLatin1Char('&')));
  };
  // TRANSLATORS: a tab's name, the page of resistors combined to a value; the & marks its Alt
  // letter, which works on every page: no control of any page may take it.
  add(TBenchPage::Combination, MarkedC("a tab of the workbench", "&Combination"));
  // TRANSLATORS: a tab's name, the page of voltage dividers; the & marks its Alt letter, which
  // works on every page: no control of any page may take it.
  add(TBenchPage::Divider, MarkedC("a tab of the workbench", "&Divider"));
  // TRANSLATORS: a tab's name, the page of the colour bands; the & marks its Alt letter, which
  // works on every page: no control of any page may take it.
  add(TBenchPage::Bands, MarkedC("a tab of the workbench", "&Bands"));
  // TRANSLATORS: a tab's name, the page of SMD markings; the & marks its Alt letter, which works on
  // every page: no control of any page may take it.
  add(TBenchPage::Smd, MarkedC("a tab of the workbench", "&SMD"));
  // TRANSLATORS: a tab's name, the page of the E-series; the & marks its Alt letter, which works on
  // every page: no control of any page may take it.
  add(TBenchPage::Series, MarkedC("a tab of the workbench", "&E-series"));
  // TRANSLATORS: the name the screen reader says for the row of tabs.
  m_tabs->setAccessibleName(Qs(Tr("Pages")));
  resize(1000, 700);
}

QWidget* TBenchWindow::Built(TBenchPage page) {
  QWidget*& made = m_pages.at(static_cast<std::size_t>(page));
  if (made != nullptr) return made;
  made = Made(page);
  QWidget* const slot = m_tabs->widget(static_cast<int>(page));
  slot->layout()->addWidget(made);
  // Shown now, not on the next turn of the event loop, to be in this frame.
  if (slot->isVisible()) made->show();
  // The keys go to the page's main field, as the tab's own focus proxy;
  // setting it moves the focus there if the empty tab had it.
  slot->setFocusProxy(made->focusProxy() != nullptr ? made->focusProxy() : made);
  return made;
}

QWidget* TBenchWindow::Made(TBenchPage page) {
  switch (page) {
    case TBenchPage::Combination: return new TCombinationPage;
    case TBenchPage::Divider: return new TDividerPage;
    case TBenchPage::Bands: return new TBandsPage;
    case TBenchPage::Smd: return new TSmdPage;
    case TBenchPage::Series: return new TSeriesPage;
  }
  return nullptr;
}

void TBenchWindow::ShowPage(TBenchPage page, const QString& value) {
  QWidget* const built = Built(page);
  m_tabs->setCurrentIndex(static_cast<int>(page));
  // The page's main field (its focus proxy) takes the keys.
  m_tabs->currentWidget()->setFocus();
  if (value.isEmpty()) return;
  switch (page) {
    case TBenchPage::Combination: static_cast<TCombinationPage*>(built)->ShowValue(value); break;
    case TBenchPage::Divider: static_cast<TDividerPage*>(built)->ShowValue(value); break;
    case TBenchPage::Bands: static_cast<TBandsPage*>(built)->ShowValue(value); break;
    case TBenchPage::Smd: static_cast<TSmdPage*>(built)->ShowValue(value); break;
    case TBenchPage::Series: static_cast<TSeriesPage*>(built)->ShowValue(value); break;
  }
}

}  // namespace vantorel
