// The workbench's window holds the five pages: each opened by its page with
// the value passed on put into the page's field, each tab titled with its
// mnemonic, each page named as its tab, and the keys going to the page's
// first field; a page not built before its tab is first shown, and Alt and
// the tab's letter taking the keys to it then.

#include "workbench/bench_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

namespace vantorel {
namespace {

struct TOpenCase {
  TBenchPage Page;
  const char* Title;       // the tab's, with its mnemonic
  const char* ValueField;  // where the value passed on goes
  const char* FirstField;  // what takes the keys
};

class BenchWindow : public testing::TestWithParam<TOpenCase> {};

QLineEdit* Named(QWidget* page, const char* name) {
  for (QLineEdit* field : page->findChildren<QLineEdit*>())
    if (field->accessibleName() == QLatin1String(name)) return field;
  return nullptr;
}

TEST_P(BenchWindow, OpensThePageWithTheValuePassedOn) {
  const TOpenCase& c = GetParam();
  TBenchWindow window;
  window.ShowPage(c.Page, QStringLiteral("4k7"));
  const auto* const tabs = window.findChild<QTabWidget*>();
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->count(), 5);
  EXPECT_EQ(tabs->currentIndex(), static_cast<int>(c.Page));
  EXPECT_EQ(tabs->tabText(tabs->currentIndex()).toStdString(), c.Title);
  QWidget* const page = tabs->currentWidget();
  EXPECT_EQ(page->accessibleName(), QString::fromUtf8(c.Title).remove(QLatin1Char('&')));
  const QLineEdit* const field = Named(page, c.ValueField);
  ASSERT_NE(field, nullptr) << "no field named " << c.ValueField;
  EXPECT_EQ(field->text().toStdString(), "4k7");
  ASSERT_NE(page->focusProxy(), nullptr);
  EXPECT_EQ(page->focusProxy()->accessibleName().toStdString(), c.FirstField);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, BenchWindow,
    testing::Values(TOpenCase{TBenchPage::Combination, "&Combination", "Target", "Target"},
                    TOpenCase{TBenchPage::Bands, "&Bands", "Value", "Number of bands"},
                    TOpenCase{TBenchPage::Smd, "&SMD", "Value", "Marking"},
                    TOpenCase{TBenchPage::Series, "&E-series", "Value", "Value"}));

struct TFirstShownCase {
  TBenchPage Page;
  Qt::Key Letter;          // the tab's mnemonic
  const char* FirstField;  // what takes the keys
};

class PageBuiltWhenShown : public testing::TestWithParam<TFirstShownCase> {};

TEST_P(PageBuiltWhenShown, AltAndTheTabsLetterBuildsItAndGivesItTheKeys) {
  const TFirstShownCase& c = GetParam();
  TBenchWindow window;
  window.ShowPage(TBenchPage::Combination, QString());
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  const auto* const tabs = window.findChild<QTabWidget*>();
  QWidget* const tab = tabs->widget(static_cast<int>(c.Page));
  EXPECT_TRUE(tab->findChildren<QWidget*>().isEmpty()) << "built before it was shown";
  QTest::keyClick(&window, c.Letter, Qt::AltModifier);
  EXPECT_EQ(tabs->currentIndex(), static_cast<int>(c.Page));
  EXPECT_FALSE(tab->findChildren<QLineEdit*>().isEmpty()) << "not built when shown";
  const QWidget* const focused = QApplication::focusWidget();
  ASSERT_NE(focused, nullptr);
  EXPECT_EQ(focused->accessibleName().toStdString(), c.FirstField);
}

INSTANTIATE_TEST_SUITE_P(Pages, PageBuiltWhenShown,
                         testing::Values(TFirstShownCase{TBenchPage::Divider, Qt::Key_D, "Give"},
                                         TFirstShownCase{TBenchPage::Bands, Qt::Key_B,
                                                         "Number of bands"},
                                         TFirstShownCase{TBenchPage::Smd, Qt::Key_S, "Marking"},
                                         TFirstShownCase{TBenchPage::Series, Qt::Key_E, "Value"}));

}  // namespace
}  // namespace vantorel
