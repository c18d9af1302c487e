// The Combination and Divider pages driven through their fields on Qt's
// offscreen platform: the answers they show (worked out by hand), the
// refusals under their fields, Ctrl+C, names and mnemonics, and settings
// written only when the user changes something.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include "core/code/typed_value.h"
#include "core/messages/translation.h"
#include "tests/workbench/page_probe.h"
#include "workbench/combination_page.h"
#include "workbench/divider_page.h"
#include "workbench/form_fields.h"

namespace vantorel {
namespace {

class Pages : public ::testing::Test {
 protected:
  void SetUp() override { QFile::remove(SettingsFile()); }
};

TEST_F(Pages, CombinationShowsTheNetworksForATypedValue) {
  TCombinationPage page;
  page.ShowValue(QStringLiteral("162K"));
  // E24 from 1 to 10M: 160K is 1/81 below; 100K + 62K hits. Each within
  // E24's 5%: 0.95 to 1.05 times its value.
  const std::vector<QStringList> expected{{"1", "160K", "160K", "-1.23%", "152K..168K"},
                                          {"2", "100K + 62K", "162K", "0%", "153.9K..170.1K"}};
  EXPECT_EQ(AnswerRows(Named<QTableWidget>(&page, "Combinations"), 2), expected);
}

TEST_F(Pages, CombinationRefusesAValueInWordsUnderItsField) {
  TCombinationPage page;
  page.ShowValue(QStringLiteral("4k7k"));
  auto* const target = Named<QLineEdit>(&page, "Target");
  const QString why = QString::fromStdString(Tr(ReadValue("4k7k").Error.c_str()));
  ASSERT_FALSE(why.isEmpty());
  EXPECT_EQ(target->accessibleDescription(), why);
  bool shown = false;
  for (const QLabel* label : page.findChildren<QLabel*>())
    shown = shown || (label->text() == why && !label->isHidden());
  EXPECT_TRUE(shown) << "the refusal is shown under the field";
  QTest::qWait(100);
  EXPECT_EQ(Named<QTableWidget>(&page, "Combinations")->rowCount(), 0);
  page.ShowValue(QStringLiteral("4k7"));
  EXPECT_EQ(target->accessibleDescription(), QString()) << "a good value clears the refusal";
}

TEST_F(Pages, OnceTypingPausesTheNewsIsTheBestAnswerOrTheRefusal) {
  TCombinationPage page;
  const auto* const announcer = page.findChild<TAnnouncer*>();
  page.ShowValue(QStringLiteral("162K"));
  QTest::qWait(200);
  EXPECT_EQ(announcer->News(), QString()) << "said before typing paused";
  EXPECT_TRUE(QTest::qWaitFor([&] { return !announcer->News().isEmpty(); }, 5000));
  EXPECT_EQ(announcer->News().toStdString(), "Best: 100K + 62K, 162K, deviation 0%");
  // A refusal under another field than the target is said too.
  Named<QLineEdit>(&page, "Without")->setText(QStringLiteral("abc"));
  const QString why =
      QStringLiteral("abc: ") + QString::fromStdString(Tr(ReadValue("abc").Error.c_str()));
  EXPECT_TRUE(QTest::qWaitFor([&] { return announcer->News() == why; }, 5000))
      << announcer->News().toStdString();
}

TEST_F(Pages, CtrlCCopiesTheSelectedRowsWithTheirHeaders) {
  TCombinationPage page;
  page.ShowValue(QStringLiteral("162K"));
  auto* const table = Named<QTableWidget>(&page, "Combinations");
  AnswerRows(table, 2);
  table->selectRow(1);
  QTest::keySequence(table, QKeySequence::Copy);
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
            "Parts\tNetwork\tValue\tDeviation\tRange\n2\t100K + 62K\t162K\t0%\t153.9K..170.1K\n");
}

TEST_F(Pages, TheToleranceIsTheSeriesOwnUntilOneIsTyped) {
  TCombinationPage page;
  page.ShowValue(QStringLiteral("162K"));
  auto* const tolerance = Named<QLineEdit>(&page, "Tolerance, %");
  auto* const table = Named<QTableWidget>(&page, "Combinations");
  EXPECT_EQ(tolerance->placeholderText(), "5") << "E24 is made for 5%";
  tolerance->setText(QStringLiteral("1 %"));
  // 160K within 1%: 158.4K to 161.6K.
  const auto firstRange = [&] {
    return table->rowCount() > 0 ? table->item(0, 4)->text() : QString();
  };
  ASSERT_TRUE(QTest::qWaitFor([&] { return firstRange() == "158.4K..161.6K"; }, 5000))
      << firstRange().toStdString();
  for (const char* refused : {"0", "100", "x"}) {
    tolerance->setText(QString::fromLatin1(refused));
    EXPECT_EQ(tolerance->accessibleDescription().toStdString(),
              "A percent above 0 and below 100, such as 1.")
        << refused;
    EXPECT_EQ(table->rowCount(), 0) << refused;
  }
  // The series' own again, which the placeholder follows.
  tolerance->clear();
  auto* const series = Named<QComboBox>(&page, "Series");
  series->setCurrentIndex(series->findText(QStringLiteral("E192")));
  emit series->activated(series->currentIndex());
  EXPECT_EQ(tolerance->placeholderText(), "0.5");
  auto* const source = Named<QComboBox>(&page, "Parts from");
  source->setCurrentIndex(1);
  emit source->activated(1);
  EXPECT_EQ(tolerance->placeholderText(), "5") << "a stock list's parts are taken as 5%";
}

TEST_F(Pages, BestOfEachCountListsTheNextNearestToo) {
  TCombinationPage page;
  page.ShowValue(QStringLiteral("162K"));
  Named<QSpinBox>(&page, "Best of each count")->setValue(2);
  // Of one part, 150K (-12K) comes after 160K, before 180K (+18K); of two,
  // 150K + 12K hits as well, its largest part above 100K + 62K's.
  const std::vector<QStringList> expected{{"1", "160K", "160K", "-1.23%", "152K..168K"},
                                          {"1", "150K", "150K", "-7.41%", "142.5K..157.5K"},
                                          {"2", "100K + 62K", "162K", "0%", "153.9K..170.1K"},
                                          {"2", "150K + 12K", "162K", "0%", "153.9K..170.1K"}};
  EXPECT_EQ(AnswerRows(Named<QTableWidget>(&page, "Combinations"), 4), expected);
  // The nearest is the first of the most parts, not the last row.
  const TAnnouncer* const announcer = page.findChild<TAnnouncer*>();
  ASSERT_NE(announcer, nullptr);
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return announcer->News() == "Best: 100K + 62K, 162K, deviation 0%"; }, 5000))
      << announcer->News().toStdString();

  TDividerPage divider;
  Named<QLineEdit>(&divider, "Ratio R2 / (R1 + R2)")->setText(QStringLiteral("0.5"));
  Named<QSpinBox>(&divider, "Best of each count")->setValue(2);
  // Both halve exactly with R1 + R2 from 9K to 11K: 9.4K, then 10.2K.
  const std::vector<QStringList> dividers{
      {"4.7K", "4.7K", "0.5", "0%", "9.4K", "2.35K", "0.475..0.525"},
      {"5.1K", "5.1K", "0.5", "0%", "10.2K", "2.55K", "0.475..0.525"}};
  EXPECT_EQ(AnswerRows(Named<QTableWidget>(&divider, "Dividers"), 2), dividers);
}

TEST_F(Pages, DividerShowsTheDividersForARatio) {
  TDividerPage page;
  Named<QLineEdit>(&page, "Ratio R2 / (R1 + R2)")->setText(QStringLiteral("0.5"));
  // With no total chosen, R1 + R2 lies within 10% of 10K (9K to 11K), as
  // the command's default: two equal parts halve exactly, and of those in
  // reach 4.7K is the smallest (4.3K + 4.3K is 8.6K). At E24's 5% the
  // ratio is lowest with R1 high and R2 low: 0.95 / 2 to 1.05 / 2.
  const std::vector<QStringList> expected{
      {"4.7K", "4.7K", "0.5", "0%", "9.4K", "2.35K", "0.475..0.525"}};
  EXPECT_EQ(AnswerRows(Named<QTableWidget>(&page, "Dividers"), 1), expected);
  QStringList lines;
  for (const QLabel* label : page.findChildren<QLabel*>()) lines << label->text();
  EXPECT_TRUE(lines.contains("R1 + R2 within 10% of 10K, the default (Near for another). 1 answer"))
      << "the default said in the summary line: " << lines.join(" | ").toStdString();
}

TEST_F(Pages, DividerRefusesAnOutputAboveItsInput) {
  TDividerPage page;
  Named<QComboBox>(&page, "Give")->setCurrentIndex(1);
  Named<QLineEdit>(&page, "Input voltage")->setText(QStringLiteral("5"));
  auto* const out = Named<QLineEdit>(&page, "Output voltage");
  out->setText(QStringLiteral("6"));
  EXPECT_EQ(out->accessibleDescription().toStdString(),
            "A divider only lowers a voltage: give one below the input.");
  out->setText(QStringLiteral("2.5 V"));
  EXPECT_EQ(out->accessibleDescription(), QString());
  // 5 V to 2.5 V is the ratio 0.5 again.
  EXPECT_EQ(AnswerRows(Named<QTableWidget>(&page, "Dividers"), 1).at(0).at(2), "2.5 V");
}

TEST_F(Pages, DividerCountsTheOutputLoadAndShowsCurrentAndPowers) {
  TDividerPage page;
  Named<QComboBox>(&page, "Give")->setCurrentIndex(1);
  Named<QLineEdit>(&page, "Input voltage")->setText(QStringLiteral("10"));
  Named<QLineEdit>(&page, "Output voltage")->setText(QStringLiteral("5"));
  Named<QComboBox>(&page, "Near")->setCurrentIndex(1);
  Named<QLineEdit>(&page, "Value")->setText(QStringLiteral("1.5K"));
  Named<QLineEdit>(&page, "Within, %")->setText(QStringLiteral("50"));
  Named<QLineEdit>(&page, "Lowest")->setText(QStringLiteral("1K"));
  Named<QLineEdit>(&page, "Highest")->setText(QStringLiteral("1K"));
  auto* const load = Named<QLineEdit>(&page, "Output load");
  load->setText(QStringLiteral("1K"));
  // Only 1K parts; 1K across R2 makes it 1K | 1K = 500. Of two parts, 1K
  // over 1K: 500 / 1500 is 1/3, 3.3333 V, R1 | (R2 | load) 1K | 500 = 333.3,
  // 10 V / 1.5K = 6.667 mA, R1 6.667 mA^2 x 1K = 44.44 mW, R2 (10/3 V)^2 / 1K
  // = 11.11 mW. Of three, 1K | 1K over 1K halves exactly: 10 mA, R1's two
  // parts 5 V^2 / 1K = 25 mW each, R2 25 mW. 1/8 W carries up to 62.5 mW.
  const std::vector<QStringList> expected{
      {"1K", "1K", "~3.3333 V", "-33.33%", "2K", "~333.3", "~6.667 mA", "~44.44 mW, 1/8 W",
       "~11.11 mW, 1/8 W"},
      {"1K | 1K", "1K", "5 V", "0%", "1.5K", "250", "10 mA", "25 mW, 1/8 W", "25 mW, 1/8 W"}};
  auto* const table = Named<QTableWidget>(&page, "Dividers");
  std::vector<QStringList> rows = AnswerRows(table, 2);
  for (QStringList& row : rows) row.removeAt(6);  // the range, tested elsewhere
  EXPECT_EQ(rows, expected);
  EXPECT_EQ(table->horizontalHeaderItem(9)->text(), "R2 power");

  load->setText(QStringLiteral("x"));
  EXPECT_FALSE(load->accessibleDescription().isEmpty()) << "a load in words is refused";
  EXPECT_TRUE(QTest::qWaitFor([&] { return table->rowCount() == 0; }, 5000));
  // With a ratio there is no voltage: no current, no powers.
  load->clear();
  Named<QComboBox>(&page, "Give")->setCurrentIndex(0);
  EXPECT_EQ(table->columnCount(), 7);
}

// A control a user can reach: an input, a button or a table (not the parts
// Qt makes inside a spin box, a combo box or a table).
bool Reachable(QWidget* control) {
  const bool kind = qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control) ||
                    qobject_cast<QSpinBox*>(control) || qobject_cast<QPlainTextEdit*>(control) ||
                    qobject_cast<QAbstractButton*>(control) || qobject_cast<QTableWidget*>(control);
  QObject* const parent = control->parent();
  return kind && !qobject_cast<QSpinBox*>(parent) && !qobject_cast<QComboBox*>(parent) &&
         !qobject_cast<QAbstractItemView*>(parent) &&
         !qobject_cast<QAbstractItemView*>(parent->parent());
}

TEST_F(Pages, EveryControlIsNamedAndEveryLabelHasItsField) {
  TCombinationPage combination;
  TDividerPage divider;
  for (QWidget* page : {static_cast<QWidget*>(&combination), static_cast<QWidget*>(&divider)}) {
    for (const QLabel* label : page->findChildren<QLabel*>()) {
      if (label->text().contains('&')) {
        EXPECT_NE(label->buddy(), nullptr) << label->text().toStdString();
      }
    }
    for (QWidget* control : page->findChildren<QWidget*>()) {
      if (Reachable(control)) {
        EXPECT_FALSE(control->accessibleName().isEmpty()) << control->metaObject()->className();
      }
    }
  }
}

TEST_F(Pages, SettingsAreWrittenOnlyWhenTheUserChangesSomething) {
  {
    TCombinationPage page;
    page.ShowValue(QStringLiteral("162K"));
    QTest::qWait(50);
    EXPECT_FALSE(QFile::exists(SettingsFile())) << "nothing changed by the user yet";
    QTest::keyClick(Named<QComboBox>(&page, "Series"), Qt::Key_Down);  // E24 to E48
  }
  QSettings settings(QStringLiteral("vantorel"), QStringLiteral("workbench"));
  EXPECT_EQ(settings.value("combination/series").toString(), "E48");
  TCombinationPage again;
  EXPECT_EQ(Named<QComboBox>(&again, "Series")->currentText(), "E48") << "remembered";
}

}  // namespace
}  // namespace vantorel
