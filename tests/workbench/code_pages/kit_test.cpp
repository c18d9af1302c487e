// The workbench's kit as the code pages use it, offscreen: Ctrl+C copies
// the rows added one by one with the headers, a pause in typing says the
// answer once, and the colour names are the user's language's.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <clocale>
#include <cstdlib>

#include "core/messages/translation.h"
#include "workbench/code_pages/band_lists.h"
#include "workbench/code_pages/bands_page.h"
#include "workbench/code_pages/colour_swatches.h"
#include "workbench/code_pages/series_page.h"
#include "workbench/form_fields.h"
#include "workbench/results_table.h"

namespace vantorel {
namespace {

TEST(CodePagesKit, CopiesTheSelectedRowsWithTheHeaders) {
  TResultsTable table({QStringLiteral("Series"), QStringLiteral("Member")},
                      QStringLiteral("results"));
  table.AddRow({QStringLiteral("E3"), QStringLiteral("4.7K")});
  table.AddRow({QStringLiteral("E6"), QStringLiteral("4.7K")});
  table.AddRow({QStringLiteral("E48"), QStringLiteral("4.64K")});
  table.selectRow(0);
  table.selectionModel()->select(table.model()->index(2, 0),
                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
  QApplication::clipboard()->clear();
  QTest::keySequence(&table, QKeySequence::Copy);
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
            "Series\tMember\nE3\t4.7K\nE48\t4.64K\n");
}

TEST(CodePagesKit, SaysTheAnswerOnceWhenTypingPauses) {
  TSeriesPage page;
  const TPausedAnnouncer* said = page.Announcer();
  // Keys 100 ms apart, well inside the pause: nothing is said until the last.
  QTest::keyClicks(page.ValueField(), QStringLiteral("4k75"), Qt::NoModifier, 100);
  EXPECT_EQ(said->TimesSaid(), 0);
  QTest::qWait(kAnnounceDelayMs + 200);
  EXPECT_EQ(said->TimesSaid(), 1);
  EXPECT_EQ(page.Membership()->accessibleDescription().toStdString(), "in E96, E192");
  EXPECT_EQ(said->News()->News().toStdString(), "in E96, E192");
  // A good value leaves its field without a description: it holds refusals.
  EXPECT_TRUE(page.ValueField()->accessibleDescription().isEmpty());
  // A key typed and taken back leaves the answer as it was: not said again.
  QTest::keyClick(page.ValueField(), Qt::Key_1);
  QTest::keyClick(page.ValueField(), Qt::Key_Backspace);
  QTest::qWait(kAnnounceDelayMs + 200);
  EXPECT_EQ(said->TimesSaid(), 1);
  // A refusal is the field's description at once, and the news only after
  // the pause.
  QTest::keyClick(page.ValueField(), Qt::Key_Period);
  EXPECT_FALSE(page.ValueField()->accessibleDescription().isEmpty());
  EXPECT_EQ(said->TimesSaid(), 1);
  QTest::qWait(kAnnounceDelayMs + 200);
  EXPECT_EQ(said->TimesSaid(), 2);
  EXPECT_EQ(said->News()->News(), page.ValueField()->accessibleDescription());
}

TEST(CodePagesKit, NamesTheColoursInTheUsersLanguage) {
  const std::string locale = std::setlocale(LC_ALL, nullptr);
  setenv("LC_ALL", "C.UTF-8", 1);
  setenv("LANGUAGE", "de", 1);
  StartTranslation();
  {
    const TBandsPage page;
    const QListWidget* first = page.Bands()->List(0);
    // "cannot read", then the first digits from brown.
    EXPECT_EQ(first->item(1)->text().toStdString(), "braun");
    EXPECT_EQ(first->item(2)->text().toStdString(), "rot");
    EXPECT_EQ(first->accessibleName().toStdString(), "Ring 1, erste Ziffer");
  }
  unsetenv("LC_ALL");
  unsetenv("LANGUAGE");
  std::setlocale(LC_ALL, locale.c_str());
  StartTranslation();
  KeepNumbersPlain();
}

}  // namespace
}  // namespace vantorel
