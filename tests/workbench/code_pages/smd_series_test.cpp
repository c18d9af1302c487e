// The SMD and E-series pages offscreen: markings of every kind both ways,
// a value's place in every series and a series' decade. The expected
// values are worked out by hand from the marking rules and IEC 60063.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "workbench/code_pages/colour_swatches.h"
#include "workbench/code_pages/series_page.h"
#include "workbench/code_pages/smd_page.h"
#include "workbench/form_fields.h"
#include "workbench/results_table.h"

namespace vantorel {
namespace {

using TRows = std::vector<std::vector<std::string>>;

TRows RowsOf(const QTableWidget* table, int columns) {
  TRows rows;
  for (int row = 0; row < table->rowCount(); ++row) {
    rows.emplace_back();
    for (int column = 0; column < columns; ++column)
      rows.back().push_back(table->item(row, column)->text().toStdString());
  }
  return rows;
}

// A configuration folder of the test's own: the tests of this program run
// side by side, and a page that writes its series must not meet another's.
// (QSettings takes the folder when first used in a process, and each test
// runs in a process of its own.)
class TOwnConfiguration {
 public:
  TOwnConfiguration() { qputenv("XDG_CONFIG_HOME", folder_.path().toUtf8()); }

 private:
  QTemporaryDir folder_;
};

struct TMarkingCase {
  const char* Marking;
  TRows Readings;  // marking, kind, value; empty when refused
};

TEST(SmdPage, ReadsMarkingsOfEveryKind) {
  const TMarkingCase cases[] = {
      {"472", {{"472", "three-digit", "4.7K Ohm"}}},
      {"4r7", {{"4R7", "three-digit", "4.7 Ohm"}}},
      {"4701", {{"4701", "four-digit", "4.7K Ohm"}}},
      {"R470", {{"R470", "four-digit", "0.47 Ohm"}}},
      // 01 is 100, C is x 100.
      {"01C", {{"01C", "EIA-96", "10K Ohm"}}},
      // EIA-96 (47 is 301, R is x 0.01) and 47 with R for the point.
      {"47R", {{"47R", "EIA-96", "3.01 Ohm"}, {"47R", "three-digit", "47 Ohm"}}},
      {"000", {{"000", "zero-ohm", "0 Ohm   zero-ohm link"}}},
      {"97C", {}},
      {"4R7R", {}},
  };
  TSmdPage page;
  for (const TMarkingCase& c : cases) {
    SCOPED_TRACE(c.Marking);
    page.MarkingField()->setText(QString::fromUtf8(c.Marking));
    EXPECT_EQ(RowsOf(page.Readings(), 3), c.Readings);
    EXPECT_EQ(page.MarkingField()->accessibleDescription().isEmpty(), !c.Readings.empty());
  }
}

struct TValueCase {
  const char* Value;
  TRows Markings;  // kind, marking; empty when none shows the value
};

TEST(SmdPage, WritesEveryMarkingOfAValue) {
  const TValueCase cases[] = {
      {"4k7", {{"three-digit", "472"}, {"four-digit", "4701"}}},
      // 162 is the 21st E96 value; D is x 1000.
      {"162K", {{"four-digit", "1623"}, {"EIA-96", "21D"}}},
      // 100 is the first; B and H are both x 10.
      {"1k",
       {{"three-digit", "102"}, {"four-digit", "1001"}, {"EIA-96", "01B"}, {"EIA-96", "01H"}}},
      {"0", {{"zero-ohm", "0"}}},
      {"1.234K", {}},
      {"4.7.1", {}},
  };
  TSmdPage page;
  for (const TValueCase& c : cases) {
    SCOPED_TRACE(c.Value);
    page.ShowValue(QString::fromUtf8(c.Value));
    const TRows rows = RowsOf(page.Markings(), 2);
    if (c.Markings.empty()) {
      EXPECT_TRUE(rows.empty());
      EXPECT_FALSE(page.ValueField()->accessibleDescription().isEmpty());
      continue;
    }
    // Every marking expected is shown, each once (the zero-ohm kind has more).
    for (const auto& marking : c.Markings) EXPECT_EQ(std::ranges::count(rows, marking), 1);
    if (std::string(c.Value) != "0") {
      EXPECT_EQ(rows, c.Markings);
    }
  }
}

TEST(SeriesPage, PlacesAValueInEverySeries) {
  TSeriesPage page;
  page.ShowValue(QStringLiteral("4.75k"));
  // 4.7K is (4700 - 4750) / 4750 = -1.05%; 4.64K is -2.32%.
  const TRows expected{{"E3", "no", "4.7K", "-1.05%"},   {"E6", "no", "4.7K", "-1.05%"},
                       {"E12", "no", "4.7K", "-1.05%"},  {"E24", "no", "4.7K", "-1.05%"},
                       {"E48", "no", "4.64K", "-2.32%"}, {"E96", "yes", "4.75K", "0%"},
                       {"E192", "yes", "4.75K", "0%"}};
  EXPECT_EQ(RowsOf(page.Membership(), 4), expected);
  // 2.7 lies between E6's 2.2 and 3.3, 0.5 from 2.2 and 0.6 from 3.3:
  // (2.2 - 2.7) / 2.7 is -18.52%.
  page.ShowValue(QStringLiteral("2.7"));
  EXPECT_EQ(RowsOf(page.Membership(), 4)[1],
            (std::vector<std::string>{"E6", "no", "2.2", "-18.52%"}));
  for (const char* refused : {"0", "4.7.1"}) {
    page.ShowValue(QString::fromUtf8(refused));
    EXPECT_EQ(page.Membership()->rowCount(), 0);
    EXPECT_FALSE(page.ValueField()->accessibleDescription().isEmpty());
  }
}

TEST(SeriesPage, ListsASeriesInADecade) {
  const TOwnConfiguration configuration;
  TSeriesPage page;
  page.SeriesField()->setCurrentText(QStringLiteral("E12"));
  page.DecadeField()->setCurrentIndex(page.DecadeField()->findData(3));
  TRows expected;
  for (const char* value : {"1K", "1.2K", "1.5K", "1.8K", "2.2K", "2.7K", "3.3K", "3.9K", "4.7K",
                            "5.6K", "6.8K", "8.2K"})
    expected.push_back({value});
  EXPECT_EQ(RowsOf(page.Values(), 1), expected);
  page.SeriesField()->setCurrentText(QStringLiteral("E3"));
  page.DecadeField()->setCurrentIndex(page.DecadeField()->findData(-1));
  EXPECT_EQ(RowsOf(page.Values(), 1), (TRows{{"0.1"}, {"0.22"}, {"0.47"}}));
}

TEST(SeriesPage, RemembersTheSeriesOnlyWhenChanged) {
  const TOwnConfiguration configuration;
  const QString file =
      QSettings(QStringLiteral("vantorel"), QStringLiteral("workbench")).fileName();
  ASSERT_TRUE(file.startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
  { const TSeriesPage page; }
  EXPECT_FALSE(QFile::exists(file));
  {
    TSeriesPage page;
    page.SeriesField()->setCurrentText(QStringLiteral("E96"));
  }
  EXPECT_TRUE(QFile::exists(file));
  const TSeriesPage again;
  EXPECT_EQ(again.SeriesField()->currentText().toStdString(), "E96");
}

}  // namespace
}  // namespace vantorel
