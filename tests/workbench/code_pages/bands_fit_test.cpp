// The Bands page in the workbench's window at its default size, in English
// and German (the longer words): the page asks for no more room than the
// window has, the window keeps its size when the tab is first shown, and
// after a typical entry every column of both tables is as wide as its header
// and its cells, all of them in view without scrolling sideways.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QListWidget>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <string>

#include "core/code/colour_table.h"
#include "core/messages/translation.h"
#include "tests/workbench/code_pages/in_language.h"
#include "workbench/bench_window.h"
#include "workbench/code_pages/band_lists.h"
#include "workbench/code_pages/bands_page.h"
#include "workbench/code_pages/encode_section.h"
#include "workbench/results_table.h"

namespace vantorel {
namespace {

using namespace rows;

using BandsPageFits = TInLanguage;

// Every column at least as wide as its header's text and its widest cell,
// and the columns together within the table's view.
void ExpectWholeColumns(const char* what, QTableWidget* table) {
  SCOPED_TRACE(what);
  ASSERT_GT(table->rowCount(), 0);
  int total = 0;
  for (int c = 0; c < table->columnCount(); ++c) {
    int wanted = table->horizontalHeader()->sectionSizeHint(c);
    for (int r = 0; r < table->rowCount(); ++r) {
      // A cell's text and swatch, and the grid's line beside it.
      const int cell = table->sizeHintForIndex(table->model()->index(r, c)).width();
      wanted = std::max(wanted, cell + (table->showGrid() ? 1 : 0));
    }
    EXPECT_GE(table->columnWidth(c), wanted)
        << "column " << table->horizontalHeaderItem(c)->text().toStdString();
    total += table->columnWidth(c);
  }
  EXPECT_LE(total, table->viewport()->width());
  EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0);
}

TEST_P(BandsPageFits, AtTheWindowsDefaultSize) {
  TBenchWindow window;
  const QSize defaultSize = window.size();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.ShowPage(TBenchPage::Bands, QString());
  auto* const page = window.findChild<TBandsPage*>();
  ASSERT_NE(page, nullptr);
  QTest::qWait(50);
  EXPECT_EQ(window.size(), defaultSize);
  const QSize needed = window.minimumSizeHint();
  EXPECT_LE(needed.width(), defaultSize.width());
  EXPECT_LE(needed.height(), defaultSize.height());

  // Band 1 brown or red, then black red gold: 1K and 2K, and the meter
  // readings that tell them apart under the table; 4k7 for every count.
  page->Bands()->Choose(0, {Brown, Red});
  page->Bands()->Choose(1, {Black});
  page->Bands()->Choose(2, {Red});
  page->Bands()->Choose(3, {Gold});
  page->Bands()->Changed();
  page->ShowValue(QStringLiteral("4k7"));
  QTest::qWait(50);
  EXPECT_EQ(window.size(), defaultSize);
  ExpectWholeColumns("the readings", page->Readings());
  ExpectWholeColumns("the encoded bands", page->Encode()->Results());
  // The encoded bands' four rows all in view.
  EXPECT_EQ(page->Encode()->Results()->verticalScrollBar()->maximum(), 0);
}

struct TBandsShown {
  int Count;
  bool EitherEnd;  // every band offers all thirteen colours
};

// Every band count, the widest (six lists) and tallest (all thirteen
// colours and "cannot read") too: the window keeps its size, each band's
// colours all in view, none to scroll to. 162K for 3 and 4 bands is a
// refusal of two lines in the encoded bands; their four rows still show.
TEST_P(BandsPageFits, EveryBandCountAndARefusalInView) {
  TBenchWindow window;
  const QSize defaultSize = window.size();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.ShowPage(TBenchPage::Bands, QStringLiteral("162K"));
  auto* const page = window.findChild<TBandsPage*>();
  ASSERT_NE(page, nullptr);
  const TBandsShown cases[] = {{1, false}, {3, false}, {4, false}, {5, false},
                               {6, false}, {6, true},  {3, true}};
  for (const TBandsShown& c : cases) {
    SCOPED_TRACE(std::to_string(c.Count) + (c.EitherEnd ? " bands, either end" : " bands"));
    page->BandCountField()->setCurrentIndex(page->BandCountField()->findData(c.Count));
    page->EitherEndField()->setChecked(c.EitherEnd);
    QTest::qWait(50);
    EXPECT_EQ(window.size(), defaultSize);
    for (int band = 0; band < page->Bands()->BandCount(); ++band) {
      const QListWidget* list = page->Bands()->List(band);
      // A new band without a colour: its refusal may take a few of its rows.
      if (!list->accessibleDescription().isEmpty()) continue;
      EXPECT_EQ(list->verticalScrollBar()->maximum(), 0) << "band " << band + 1;
      EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0) << "band " << band + 1;
      EXPECT_LE(list->visualItemRect(list->item(list->count() - 1)).bottom(),
                list->viewport()->height())
          << "band " << band + 1;
    }
    EXPECT_EQ(page->Encode()->Results()->verticalScrollBar()->maximum(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, BandsPageFits, ::testing::Values("en", "de"),
                         [](const auto& param) { return std::string(param.param); });

}  // namespace
}  // namespace vantorel
