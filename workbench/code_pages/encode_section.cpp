#include "workbench/code_pages/encode_section.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <vector>

#include "core/code/code_words.h"
#include "core/code/colour_table.h"
#include "core/code/typed_value.h"
#include "core/messages/translation.h"
#include "workbench/code_pages/colour_swatches.h"
#include "workbench/form_fields.h"
#include "workbench/results_table.h"

namespace vantorel::pages {

namespace {

// The band columns come after the band count's; the result after the bands.
constexpr int kFirstBandColumn = 1;
constexpr int kResultColumn = kFirstBandColumn + kMostBands;

QStringList Headers() {
  // TRANSLATORS: a column heading of the Bands page's colours for a value: how many bands ("4").
  QStringList headers{Qs(TrC("a column heading", "Bands"))};
  for (int place = 1; place <= kMostBands; ++place)
    // TRANSLATORS: a column heading of the Bands page's colours for a value: {1} the band's place,
    // 1 to 6.
    headers << Qs(Fill(TrC("a column heading", "Band {1}"), {std::to_string(place)}));
  // TRANSLATORS: a column heading of the Bands page's colours for a value: the value the bands
  // give, or why no bands give it.
  headers << Qs(TrC("a column heading", "Value or why none"));
  return headers;
}

// Every tolerance a printed band shows, narrowest first, each once.
std::vector<TDecimal> PrintedTolerances() {
  std::vector<TDecimal> tolerances;
  for (int row = 0; row < kCodeColourRowCount; ++row)
    if (const auto percent = PrintedTolerancePercent(row)) tolerances.push_back(*percent);
  std::sort(tolerances.begin(), tolerances.end());
  tolerances.erase(std::unique(tolerances.begin(), tolerances.end()), tolerances.end());
  return tolerances;
}

std::vector<int> Tempcos() {
  std::vector<int> tempcos;
  for (int row = 0; row < kColourRowCount; ++row)
    if (const auto ppm = RowTempco(row)) tempcos.push_back(*ppm);
  std::ranges::sort(tempcos);
  return tempcos;
}

// Rows as tall as their text, the answers wrapped; all four band counts in
// view, two of them refusals of two lines (162K for 3 and 4 bands).
void FitFourCounts(QTableWidget* table) {
  const int line = table->fontMetrics().lineSpacing();
  const int padding = 6;
  table->verticalHeader()->setDefaultSectionSize(line + padding);
  table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Asking for no more than its rows: the band lists above take the rest.
  table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  table->setMinimumHeight(table->horizontalHeader()->sizeHint().height() +
                          2 * (2 * line + padding) + 2 * (line + padding) +
                          2 * table->frameWidth());
}

}  // namespace

TEncodeSection::TEncodeSection(QWidget* parent)
    : QWidget(parent),
      value_(new QLineEdit),
      tolerance_(new QComboBox),
      tempco_(new QComboBox),
      // TRANSLATORS: the name the screen reader says for the table of colours for a value.
      results_(new TResultsTable(Headers(), Qs(Tr("Bands for the value")))) {
  announcer_ = new TPausedAnnouncer(results_, this);
  value_->setPlaceholderText(QStringLiteral("4k7, 162K, 0R22"));
  // TRANSLATORS: the first choice of the field "Tolerance": each band count's usual tolerance.
  tolerance_->addItem(Qs(Tr("as the band count has it")));
  for (const TDecimal& percent : PrintedTolerances())
    tolerance_->addItem(Qs("± " + DecimalText(percent) + "%"), Qs(DecimalText(percent)));
  // TRANSLATORS: the first choice of the field "Temperature coefficient": the usual one of a 6-band
  // resistor.
  tempco_->addItem(Qs(Tr("100 ppm/K, as 6 bands have it")));
  for (const int ppm : Tempcos()) tempco_->addItem(Qs(std::to_string(ppm) + " ppm/K"), ppm);

  auto* form = new QFormLayout;
  // TRANSLATORS: the & marks the Alt letter, which no other control of the Bands page may take (the
  // tabs' letters included).
  valueRefusal_ = AddCheckedRow(form, Qs(TrC("a label on the Bands page", "&Value:")), value_);
  // The value beside the tolerance and the coefficient, in two rows: the
  // page's height goes to the band lists and the tables.
  auto* const row = new QHBoxLayout;
  row->addLayout(form);
  form = new QFormLayout;
  row->addLayout(form, 1);
  // TRANSLATORS: the & marks the Alt letter, which no other control of the Bands page may take (the
  // tabs' letters included).
  AddCheckedRow(form, Qs(TrC("a label on the Bands page", "&Tolerance (4 to 6 bands):")),
                tolerance_);
  // TRANSLATORS: the & marks the Alt letter, which no other control of the Bands page may take (the
  // tabs' letters included).
  AddCheckedRow(form, Qs(TrC("a label on the Bands page", "Tem&perature coefficient (6 bands):")),
                tempco_);
  // In the page's box, whose margins it has.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(row);
  layout->addWidget(results_, 1);
  FitFourCounts(results_);

  connect(value_, &QLineEdit::textChanged, this, &TEncodeSection::Update);
  connect(tolerance_, &QComboBox::currentIndexChanged, this, &TEncodeSection::Update);
  connect(tempco_, &QComboBox::currentIndexChanged, this, &TEncodeSection::Update);
}

void TEncodeSection::Update() {
  results_->ShowRows({});
  const std::string typed = value_->text().toStdString();
  if (typed.find_first_not_of(" \t") == std::string::npos) {
    ShowRefusal(valueRefusal_, QString());
    return;
  }
  const TValueReading reading = ReadValue(typed);
  if (!reading.Value) {
    const QString refusal = Qs(Tr(reading.Error.c_str()));
    ShowRefusal(valueRefusal_, refusal);
    announcer_->Say(refusal);
    return;
  }
  ShowRefusal(valueRefusal_, QString());
  // Zero is a zero-ohm link, one black band, and no count of 3 to 6 shows it.
  std::vector<std::optional<int>> counts{3, 4, 5, 6};
  if (*reading.Value == TDecimal{}) counts = {std::nullopt};
  QString best;
  for (const std::optional<int>& count : counts) {
    TEncodeRequest request;
    request.Value = *reading.Value;
    request.BandCount = count;
    if (count && *count >= 4 && tolerance_->currentIndex() > 0)
      request.TolerancePercent = ParseDecimal(tolerance_->currentData().toString().toStdString());
    if (count == 6 && tempco_->currentIndex() > 0)
      request.TempcoPpm = tempco_->currentData().toInt();
    const TCodeAnswer answer = EncodeValue(request);
    const std::vector<int> rows =
        answer.Code ? CodeRows(*answer.Code) : std::vector<int>(answer.ZeroOhmLink ? 1 : 0, 0);
    QStringList cells{QString::number(count.value_or(1))};
    for (int place = 0; place < kMostBands; ++place)
      cells << (place < static_cast<int>(rows.size())
                    ? ColourText(rows[static_cast<std::size_t>(place)])
                    : QString());
    cells << Qs(answer.Error.empty() ? AnswerText(answer) : answer.Error);
    const int row = results_->AddRow(cells);
    for (std::size_t place = 0; place < rows.size(); ++place)
      results_->SetIcon(row, kFirstBandColumn + static_cast<int>(place), SwatchIcon(rows[place]));
    if (best.isEmpty() && answer.Error.empty())
      best = QStringList(cells.mid(kFirstBandColumn, static_cast<int>(rows.size())))
                 .join(QLatin1Char(' ')) +
             QStringLiteral(": ") + cells[kResultColumn];
  }
  announcer_->Say(best.isEmpty() ? results_->item(0, kResultColumn)->text() : best);
}

}  // namespace vantorel::pages
