// What the search pages pass to the searches besides the parts: a stock
// list's quantities (how often a drawer's part may be used) and the
// Combination page's Within, answers worked out by hand.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include "tests/workbench/page_probe.h"
#include "workbench/combination_page.h"
#include "workbench/divider_page.h"

namespace vantorel {
namespace {

class SearchInputs : public ::testing::Test {
 protected:
  void SetUp() override { QFile::remove(SettingsFile()); }
};

// The formulas (or R1s) of the rows once `count` are shown.
QStringList Formulas(QTableWidget* table, std::size_t count, int column) {
  QStringList formulas;
  for (const QStringList& row : AnswerRows(table, count)) formulas << row.at(column);
  return formulas;
}

void UseStock(QWidget* page, const QString& text) {
  auto* const source = Named<QComboBox>(page, "Parts from");
  source->setCurrentIndex(1);
  emit source->activated(1);
  Named<QPlainTextEdit>(page, "Stock list")->setPlainText(text);
}

struct TCombinationCase {
  const char* Stock;
  QStringList Formulas;
};

TEST_F(SearchInputs, AStockListsQuantitiesLimitHowOftenACombinationUsesAPart) {
  // 14.1K of at most three parts. Three 4.7K make it exactly; with two,
  // no three parts come nearer than 10K + 4.7K (14.7K, +4.26%): 10K +
  // 10K | 10K is 15K, 10K + 10K | 4.7K ~13.2K, 10K + 4.7K | 4.7K 12.35K.
  // Quantities on several lines add up; a line without one is any number.
  const TCombinationCase cases[] = {
      {"4.7K x2\n10K", {"10K", "10K + 4.7K"}},
      {"4.7K 2\n10K x1", {"10K", "10K + 4.7K"}},
      {"4.7K x3\n10K", {"10K", "10K + 4.7K", "4.7K + 4.7K + 4.7K"}},
      {"4k7 x2\n10K\n4.7K 1", {"10K", "10K + 4.7K", "4.7K + 4.7K + 4.7K"}},
      {"4.7K\n10K", {"10K", "10K + 4.7K", "4.7K + 4.7K + 4.7K"}},
  };
  TCombinationPage page;
  page.ShowValue(QStringLiteral("14.1K"));
  Named<QSpinBox>(&page, "At most, parts")->setValue(3);
  auto* const table = Named<QTableWidget>(&page, "Combinations");
  for (const TCombinationCase& each : cases) {
    UseStock(&page, QString::fromLatin1(each.Stock));
    EXPECT_EQ(Formulas(table, static_cast<std::size_t>(each.Formulas.size()), 1), each.Formulas)
        << each.Stock;
  }
}

TEST_F(SearchInputs, ADrawerOfOneMakesNoDividerOfTwoEqualParts) {
  TDividerPage divider;
  Named<QLineEdit>(&divider, "Ratio R2 / (R1 + R2)")->setText(QStringLiteral("0.5"));
  Named<QComboBox>(&divider, "Near")->setCurrentIndex(1);
  Named<QLineEdit>(&divider, "Value")->setText(QStringLiteral("2K"));
  auto* const dividers = Named<QTableWidget>(&divider, "Dividers");
  UseStock(&divider, QStringLiteral("1K x2"));
  EXPECT_EQ(Formulas(dividers, 1, 0), QStringList({"1K"}));
  UseStock(&divider, QStringLiteral("1K x1"));
  const auto said = [&] {
    for (const QLabel* label : divider.findChildren<QLabel*>())
      if (label->text() == "No divider of these parts has a total near 2K.") return true;
    return false;
  };
  EXPECT_TRUE(QTest::qWaitFor(said, 5000)) << "no 1K over 1K from a drawer of one";
  EXPECT_EQ(dividers->rowCount(), 0);
}

struct TWithinCase {
  const char* Typed;
  QStringList Formulas;  // none for a refusal
};

TEST_F(SearchInputs, WithinStopsAtTheFewestPartsThatComeThatNear) {
  // 162K of E24: 160K is 1.23% below, 100K + 62K hits. Within 2% the one
  // part is enough; within 1% it is not; refused as combine --within is.
  const QStringList both{"160K", "100K + 62K"};
  const TWithinCase cases[] = {
      {"", both},     {"2", {"160K"}}, {"2 %", {"160K"}}, {"1.5%", {"160K"}}, {"1", both},
      {"1.23", both}, {"0", {}},       {"100", {}},       {"-1", {}},         {"x", {}},
  };
  TCombinationPage page;
  page.ShowValue(QStringLiteral("162K"));
  auto* const within = Named<QLineEdit>(&page, "Within, %");
  auto* const table = Named<QTableWidget>(&page, "Combinations");
  for (const TWithinCase& each : cases) {
    within->setText(QString::fromLatin1(each.Typed));
    const bool refused = each.Formulas.isEmpty();
    EXPECT_EQ(within->accessibleDescription().toStdString(),
              refused ? "A percent above 0 and below 100, such as 1." : "")
        << each.Typed;
    EXPECT_EQ(Formulas(table, static_cast<std::size_t>(each.Formulas.size()), 1), each.Formulas)
        << each.Typed;
  }
}

}  // namespace
}  // namespace vantorel
