// The Bands page offscreen: codes of every band count both ways, unsure
// bands and their candidates, the refusals under their fields. Every
// expected text is worked out by hand from the colour code's tables.

#include "workbench/code_pages/bands_page.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <string>
#include <vector>

#include "core/code/colour_table.h"
#include "core/code/resistor_code.h"
#include "workbench/code_pages/band_lists.h"
#include "workbench/code_pages/colour_swatches.h"
#include "workbench/code_pages/encode_section.h"
#include "workbench/form_fields.h"
#include "workbench/results_table.h"

namespace vantorel {
namespace {

using namespace rows;
using pages::kCannotRead;

QString Cell(const QTableWidget* table, int row, int column) {
  const QTableWidgetItem* item = table->item(row, column);
  return item != nullptr ? item->text() : QString();
}

void SetBands(TBandsPage& page, const std::vector<std::vector<int>>& bands) {
  page.BandCountField()->setCurrentIndex(
      page.BandCountField()->findData(static_cast<int>(bands.size())));
  for (std::size_t i = 0; i < bands.size(); ++i)
    page.Bands()->Choose(static_cast<int>(i), bands[i]);
  // Choose() is quiet, as a user's last click is not: one click more.
  page.Bands()->Changed();
}

struct TDecodeCase {
  std::vector<std::vector<int>> Bands;
  const char* Text;
  const char* Range;
};

TEST(BandsPage, ReadsSureCodesOfEveryCount) {
  const TDecodeCase cases[] = {
      {{{Brown}, {Black}, {Red}}, "1K Ohm   ± 20%", "800 to 1.2K"},
      {{{Yellow}, {Violet}, {Red}, {Gold}}, "4.7K Ohm   ± 5%", "4.465K to 4.935K"},
      {{{Brown}, {Blue}, {Red}, {Orange}, {Brown}}, "162K Ohm   ± 1%", "160.38K to 163.62K"},
      {{{Brown}, {Blue}, {Red}, {Orange}, {Brown}, {Red}},
       "162K Ohm   ± 1%   50 ppm/K",
       "160.38K to 163.62K"},
      // Pink, x0.001, and yellow, 0.02 percent: the 2016 colours.
      {{{Brown}, {Black}, {Black}, {Pink}, {Yellow}}, "0.1 Ohm   ± 0.02%", "0.09998 to 0.10002"},
  };
  TBandsPage page;
  for (const TDecodeCase& c : cases) {
    SCOPED_TRACE(c.Text);
    SetBands(page, c.Bands);
    ASSERT_EQ(page.Readings()->rowCount(), 1);
    EXPECT_EQ(Cell(page.Readings(), 0, 1).toStdString(), c.Text);
    EXPECT_EQ(Cell(page.Readings(), 0, 3).toStdString(), c.Range);
  }
}

TEST(BandsPage, ReadsAZeroOhmLink) {
  TBandsPage page;
  SetBands(page, {{Black}});
  // One band offers black alone (and "cannot read").
  EXPECT_EQ(page.Bands()->List(0)->count(), 2);
  ASSERT_EQ(page.Readings()->rowCount(), 1);
  EXPECT_EQ(Cell(page.Readings(), 0, 1).toStdString(), "0 Ohm   zero-ohm link");
  EXPECT_EQ(Cell(page.Readings(), 0, 2).toStdString(), "black");
  // Unsure, it is no code of 3 to 6 bands: the core's refusal.
  SetBands(page, {{kCannotRead}});
  EXPECT_EQ(page.Readings()->rowCount(), 0);
  EXPECT_TRUE(page.Notes()->text().contains(QStringLiteral("3 to 6 bands")));
}

TEST(BandsPage, ListsTheCandidatesOfUnsureBands) {
  TBandsPage page;
  // Red or brown, then a meter: 2.7K (E24, holds 2.6K) before 1.7K (no E24 value).
  SetBands(page, {{Red, Brown}, {Violet}, {Red}, {Gold}});
  page.MeasuredField()->setText(QStringLiteral("2.6k"));
  ASSERT_EQ(page.Readings()->rowCount(), 2);
  EXPECT_EQ(Cell(page.Readings(), 0, 1).toStdString(), "2.7K Ohm   ± 5%");
  EXPECT_EQ(Cell(page.Readings(), 0, 3).toStdString(), "2.565K to 2.835K holds 2.6K");
  EXPECT_EQ(Cell(page.Readings(), 1, 1).toStdString(), "1.7K Ohm   ± 5%");
  EXPECT_EQ(Cell(page.Readings(), 1, 3).toStdString(), "1.615K to 1.785K misses 2.6K");

  // Without the meter: the ranges a meter reading would tell them apart by,
  // each reading's tolerance range (they do not overlap).
  page.MeasuredField()->clear();
  ASSERT_EQ(page.Readings()->rowCount(), 2);
  EXPECT_TRUE(page.Notes()->text().contains(QStringLiteral("2.565K to 2.835K: only reading 1")));
  EXPECT_TRUE(page.Notes()->text().contains(QStringLiteral("1.615K to 1.785K: only reading 2")));

  // A first band that cannot be read: nine first digits, the E24 ones first.
  SetBands(page, {{kCannotRead}, {Black}, {Red}, {Gold}});
  ASSERT_EQ(page.Readings()->rowCount(), 9);
  EXPECT_EQ(Cell(page.Readings(), 0, 1).toStdString(), "1K Ohm   ± 5%");
  EXPECT_EQ(Cell(page.Readings(), 2, 1).toStdString(), "3K Ohm   ± 5%");
  EXPECT_EQ(Cell(page.Readings(), 3, 1).toStdString(), "4K Ohm   ± 5%");

  // Nine first digits, ten second ones and thirteen multipliers: 1170
  // readings, the first 200 in the table.
  SetBands(page, {{kCannotRead}, {kCannotRead}, {kCannotRead}, {Gold}});
  EXPECT_EQ(page.Readings()->rowCount(), 200);
  EXPECT_TRUE(page.Notes()->text().contains(QStringLiteral("1170 readings in all")));
}

TEST(BandsPage, ReadsFromEitherEnd) {
  TBandsPage page;
  page.EitherEndField()->setChecked(true);
  // Gold cannot start a code: it is read from the other end, 1K.
  SetBands(page, {{Gold}, {Red}, {Black}, {Brown}});
  ASSERT_EQ(page.Readings()->rowCount(), 1);
  EXPECT_EQ(Cell(page.Readings(), 0, 1).toStdString(), "1K Ohm   ± 5%");
  EXPECT_EQ(Cell(page.Readings(), 0, 2).toStdString(), "brown black red gold");
  EXPECT_EQ(Cell(page.Readings(), 0, 5).toStdString(), "read from the other end");
  EXPECT_TRUE(page.Notes()->text().contains(QStringLiteral("band 1 (first digit) cannot be gold")));
}

TEST(BandsPage, OffersEachPlaceItsColoursOnly) {
  TBandsPage page;
  page.BandCountField()->setCurrentIndex(page.BandCountField()->findData(6));
  // "cannot read", then the colours: a first digit has no black, gold,
  // silver or pink; a sixth band's coefficients are 9 colours.
  EXPECT_EQ(page.Bands()->List(0)->count(), 1 + 9);
  EXPECT_EQ(page.Bands()->List(5)->count(), 1 + 9);
  // A multiplier takes all thirteen with pink.
  EXPECT_EQ(page.Bands()->List(3)->count(), 1 + 13);
  page.EitherEndField()->setChecked(true);
  EXPECT_EQ(page.Bands()->List(0)->count(), 1 + 13);
}

TEST(BandsPage, RefusesABandWithoutAColourUnderIt) {
  TBandsPage page;
  page.Bands()->List(1)->clearSelection();
  EXPECT_EQ(page.Readings()->rowCount(), 0);
  EXPECT_FALSE(page.Bands()->List(1)->accessibleDescription().isEmpty());
  EXPECT_TRUE(page.Bands()->List(0)->accessibleDescription().isEmpty());
}

TEST(BandsPage, RefusesAMeterReadingUnderItsField) {
  TBandsPage page;
  for (const char* typed : {"4.7.1k", "0", "4m7"}) {
    SCOPED_TRACE(typed);
    page.MeasuredField()->setText(QString::fromUtf8(typed));
    EXPECT_EQ(page.Readings()->rowCount(), 0);
    EXPECT_FALSE(page.MeasuredField()->accessibleDescription().isEmpty());
  }
  page.MeasuredField()->setText(QStringLiteral("4.6k"));
  EXPECT_EQ(page.Readings()->rowCount(), 1);
  EXPECT_TRUE(page.MeasuredField()->accessibleDescription().isEmpty());
}

// The controls Tab reaches, in order, by their accessible names.
std::vector<std::string> TabOrder(QWidget* page) {
  std::vector<std::string> names;
  for (QWidget* w = page->nextInFocusChain(); w != page; w = w->nextInFocusChain()) {
    if ((w->focusPolicy() & Qt::TabFocus) != 0 && w->isVisibleTo(page))
      names.push_back(w->accessibleName().toStdString());
  }
  return names;
}

TEST(BandsPage, TabsThroughItsControlsInTheirOrderOnScreen) {
  TBandsPage page;
  page.EitherEndField()->setAccessibleName(QStringLiteral("either end"));
  const std::vector<std::string> before{"Number of bands", "either end", "Meter reading"};
  const std::vector<std::string> after{"Readings of the bands", "Value", "Tolerance (4 to 6 bands)",
                                       "Temperature coefficient (6 bands)", "Bands for the value"};
  for (const int count : {4, 6, 3}) {
    SCOPED_TRACE(count);
    page.BandCountField()->setCurrentIndex(page.BandCountField()->findData(count));
    std::vector<std::string> wanted = before;
    for (int band = 0; band < count; ++band)
      wanted.push_back(page.Bands()->List(band)->accessibleName().toStdString());
    wanted.insert(wanted.end(), after.begin(), after.end());
    EXPECT_EQ(TabOrder(&page), wanted);
  }
}

struct TEncodeCase {
  const char* Value;
  int ToleranceItem;                            // 0: as the count has it
  int TempcoItem;                               // 0: 100 ppm/K
  std::vector<std::vector<std::string>> Bands;  // for 3, 4, 5 and 6 bands; empty: refused
};

TEST(BandsPage, WritesAValueInEveryBandCount) {
  const TEncodeCase cases[] = {
      {"4k7",
       0,
       0,
       {{"yellow", "violet", "red"},
        {"yellow", "violet", "red", "gold"},
        {"yellow", "violet", "black", "brown", "brown"},
        {"yellow", "violet", "black", "brown", "brown", "brown"}}},
      {"162K",
       0,
       0,
       {{},
        {},
        {"brown", "blue", "red", "orange", "brown"},
        {"brown", "blue", "red", "orange", "brown", "brown"}}},
      // 0R22: 2, 2 and silver (x0.01); 220 x 0.001 is pink.
      {"0R22",
       0,
       0,
       {{"red", "red", "silver"},
        {"red", "red", "silver", "gold"},
        {"red", "red", "black", "pink", "brown"},
        {"red", "red", "black", "pink", "brown", "brown"}}},
  };
  TBandsPage page;
  for (const TEncodeCase& c : cases) {
    SCOPED_TRACE(c.Value);
    page.ShowValue(QString::fromUtf8(c.Value));
    const QTableWidget* table = page.Encode()->Results();
    ASSERT_EQ(table->rowCount(), 4);
    for (int row = 0; row < 4; ++row) {
      EXPECT_EQ(Cell(table, row, 0), QString::number(row + 3));
      const auto& bands = c.Bands[static_cast<std::size_t>(row)];
      for (int place = 0; place < 6; ++place) {
        const std::string expected =
            place < static_cast<int>(bands.size()) ? bands[static_cast<std::size_t>(place)] : "";
        EXPECT_EQ(Cell(table, row, 1 + place).toStdString(), expected) << row + 3 << " bands";
      }
      if (bands.empty()) {
        EXPECT_TRUE(Cell(table, row, 7).contains(QStringLiteral("significant digits")));
      }
    }
  }
}

TEST(BandsPage, WritesTheToleranceAndCoefficientChosen) {
  TBandsPage page;
  page.ShowValue(QStringLiteral("4k7"));
  // The tolerances narrowest first: 0.02 0.05 0.1 0.25 0.5 1 2 5 10.
  page.Encode()->ToleranceField()->setCurrentIndex(7);  // ± 2%
  // The coefficients smallest first: 1 5 10 15 20 25 50 100 250.
  page.Encode()->TempcoField()->setCurrentIndex(7);  // 50 ppm/K
  const QTableWidget* table = page.Encode()->Results();
  EXPECT_EQ(Cell(table, 1, 4).toStdString(), "red");  // 4 bands: ± 2%
  EXPECT_EQ(Cell(table, 3, 6).toStdString(), "red");  // 6 bands: 50 ppm/K
  EXPECT_EQ(Cell(table, 3, 7).toStdString(), "4.7K Ohm   ± 2%   50 ppm/K");
  // 3 bands have no tolerance band: still ± 20%.
  EXPECT_EQ(Cell(table, 0, 7).toStdString(), "4.7K Ohm   ± 20%");
}

TEST(BandsPage, SaysAValueItCannotReadUnderTheField) {
  TBandsPage page;
  page.ShowValue(QStringLiteral("4.7.1k"));
  EXPECT_EQ(page.Encode()->Results()->rowCount(), 0);
  const QString said = page.Encode()->ValueField()->accessibleDescription();
  EXPECT_FALSE(said.isEmpty());
  page.ShowValue(QStringLiteral("0"));
  ASSERT_EQ(page.Encode()->Results()->rowCount(), 1);
  EXPECT_EQ(Cell(page.Encode()->Results(), 0, 1).toStdString(), "black");
  EXPECT_TRUE(page.Encode()->ValueField()->accessibleDescription().isEmpty());
}

}  // namespace
}  // namespace vantorel
