#include "workbench/bench_window.h"

#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/messages/translation.h"
#include "workbench/combination_page.h"
#include "workbench/divider_page.h"
#include "workbench/form_fields.h"

namespace vantorel {

namespace {

// Until their pages come: a line in place of each.
QWidget* ComingPage() {
  auto* const label = new QLabel(QStringLiteral("(coming)"));
  label->setAlignment(Qt::AlignCenter);
  return label;
}

}  // namespace

TBenchWindow::TBenchWindow(QWidget* parent)
    : QWidget(parent),
      m_tabs(new QTabWidget),
      m_combination(new TCombinationPage),
      m_divider(new TDividerPage) {
  setWindowTitle(Qs(Tr("Vantorel workbench")));
  auto* const column = new QVBoxLayout(this);
  column->addWidget(m_tabs);
  // In the order of TBenchPage.
  m_tabs->addTab(m_combination, Qs(Tr("&Combination")));
  m_tabs->addTab(m_divider, Qs(Tr("&Divider")));
  m_tabs->addTab(ComingPage(), Qs(Tr("&Bands")));
  m_tabs->addTab(ComingPage(), Qs(Tr("&SMD")));
  m_tabs->addTab(ComingPage(), Qs(Tr("&E-series")));
  m_combination->setAccessibleName(Qs(Tr("Combination")));
  m_divider->setAccessibleName(Qs(Tr("Divider")));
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
    case TBenchPage::Bands:
    case TBenchPage::Smd:
    case TBenchPage::Series: break;
  }
}

}  // namespace vantorel
