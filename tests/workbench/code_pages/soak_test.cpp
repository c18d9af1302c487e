// Thousands of random inputs (fixed seed) into the three code pages: texts
// of the characters values, markings and mistakes are made of, typed or
// pasted, band counts, either end, colours chosen one or several at a time
// and "cannot read". Under AddressSanitizer (the asan preset) this finds
// what a user's odd input would break; here every page must also keep its
// tables and refusals consistent: a refused field has no answer.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <random>
#include <vector>

#include "workbench/code_pages/band_lists.h"
#include "workbench/code_pages/bands_page.h"
#include "workbench/code_pages/colour_swatches.h"
#include "workbench/code_pages/encode_section.h"
#include "workbench/code_pages/series_page.h"
#include "workbench/code_pages/smd_page.h"
#include "workbench/form_fields.h"
#include "workbench/results_table.h"

namespace vantorel {
namespace {

class TRandom {
 public:
  int Between(int low, int high) { return std::uniform_int_distribution(low, high)(engine_); }
  QString Word() {
    static const QString kCharacters =
        QStringLiteral("0123456789012345.,RrKkMmGgZYXSABHCDEF -+e|?Ωµ\t");
    QString word;
    for (int n = Between(0, 12); n > 0; --n)
      word += kCharacters[Between(0, static_cast<int>(kCharacters.size()) - 1)];
    return word;
  }

 private:
  std::mt19937 engine_{20270103};
};

// Types or pastes a random word; a refusal means no answer rows.
void Enter(TRandom& random, QLineEdit* field) {
  if (random.Between(0, 1) == 0) {
    field->setText(random.Word());
  } else {
    // Keys for what a keyboard types here; the rest comes pasted.
    QString keys = random.Word();
    keys.removeIf([](QChar c) { return c.unicode() < 0x20 || c.unicode() > 0x7E; });
    field->clear();
    QTest::keyClicks(field, keys);
  }
}

// How often a field was refused and answered: the soak must see both.
struct TSeen {
  int Refused = 0, Answered = 0;
};

// A field is refused when the line under it shows what the field's
// description says; then the field has no answer.
void ExpectRefusalOrRows(TSeen& seen, const QWidget* page, const QLineEdit* field,
                         const QTableWidget* rows) {
  const QString said = field->accessibleDescription();
  bool refused = false;
  for (const QLabel* label : page->findChildren<QLabel*>())
    refused = refused || (!label->isHidden() && !said.isEmpty() && label->text() == said);
  if (refused) {
    EXPECT_EQ(rows->rowCount(), 0) << field->text().toStdString();
    ++seen.Refused;
  }
  if (rows->rowCount() > 0) ++seen.Answered;
}

TEST(CodePagesSoak, BandsPageTakesAnyInput) {
  TRandom random;
  TBandsPage page;
  TSeen seen;
  for (int step = 0; step < 1500; ++step) {
    switch (random.Between(0, 5)) {
      case 0: page.BandCountField()->setCurrentIndex(random.Between(0, 4)); break;
      case 1: page.EitherEndField()->setChecked(random.Between(0, 3) == 0); break;
      case 2: Enter(random, page.MeasuredField()); break;
      case 3: Enter(random, page.Encode()->ValueField()); break;
      default: {
        QListWidget* list = page.Bands()->List(random.Between(0, page.Bands()->BandCount() - 1));
        const int count = list->count();
        // One colour mostly; now and then a second, or none.
        if (random.Between(0, 3) != 0) list->clearSelection();
        if (random.Between(0, 9) != 0) list->item(random.Between(0, count - 1))->setSelected(true);
      }
    }
    ExpectRefusalOrRows(seen, &page, page.Encode()->ValueField(), page.Encode()->Results());
    ExpectRefusalOrRows(seen, &page, page.MeasuredField(), page.Readings());
    ASSERT_LE(page.Readings()->rowCount(), 200);
  }
  EXPECT_GT(seen.Refused, 100);
  EXPECT_GT(seen.Answered, 100);
}

TEST(CodePagesSoak, SmdAndSeriesPagesTakeAnyInput) {
  TRandom random;
  TSmdPage smd;
  TSeriesPage series;
  TSeen seen;
  for (int step = 0; step < 3000; ++step) {
    Enter(random, smd.MarkingField());
    Enter(random, smd.ValueField());
    Enter(random, series.ValueField());
    ExpectRefusalOrRows(seen, &smd, smd.MarkingField(), smd.Readings());
    ExpectRefusalOrRows(seen, &smd, smd.ValueField(), smd.Markings());
    ExpectRefusalOrRows(seen, &series, series.ValueField(), series.Membership());
  }
  EXPECT_GT(seen.Refused, 100);
  EXPECT_GT(seen.Answered, 100);
}

}  // namespace
}  // namespace vantorel
