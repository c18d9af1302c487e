#include "workbench/code_pages/bands_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>

#include "core/code/code_words.h"
#include "core/code/colour_names.h"
#include "core/code/colour_table.h"
#include "core/code/typed_value.h"
#include "core/code/uncertain_reading.h"
#include "core/messages/translation.h"
#include "workbench/code_pages/band_lists.h"
#include "workbench/code_pages/colour_swatches.h"
#include "workbench/code_pages/encode_section.h"
#include "workbench/form_fields.h"
#include "workbench/results_table.h"

namespace vantorel {

namespace {

// Bands that say little allow thousands of readings (up to the core's
// 20000); a table of the most plausible ones stays quick to fill and read.
constexpr std::size_t kMostShownReadings = 200;

QStringList ReadingHeaders() {
  // TRANSLATORS: a column heading of the Bands page's readings: 1 for the likeliest.
  return {Qs(TrC("a column heading", "Rank")),
          // TRANSLATORS: a column heading of the Bands page's readings: the value.
          Qs(TrC("a column heading", "Value")),
          // TRANSLATORS: a column heading of the Bands page's readings: the bands' colour names.
          Qs(TrC("a column heading", "Colours")),
          // TRANSLATORS: a column heading of the Bands page's readings: lowest to highest value.
          Qs(TrC("a column heading", "Tolerance range")),
          // TRANSLATORS: a column heading of the Bands page's readings: the E-series of the value.
          Qs(TrC("a column heading", "Series")),
          // TRANSLATORS: a column heading of the Bands page's readings: which end is band 1.
          Qs(TrC("a column heading", "Read from"))};
}

QString ColourWords(const TResistorCode& code) {
  QStringList names;
  for (const int row : CodeRows(code)) names << pages::ColourText(row);
  return names.join(QLatin1Char(' '));
}

QStringList ReadingCells(std::size_t rank, const TReading& reading,
                         const TUncertainRequest& request) {
  const std::string low = OhmsText(reading.LowOhms), high = OhmsText(reading.HighOhms);
  // TRANSLATORS: in the column "Tolerance range": {1} the lowest value, {2} the highest ("4.65K",
  // "4.75K").
  std::string range = Fill(TrC("a tolerance range", "{1} to {2}"), {low, high});
  if (request.MeasuredOhms) {
    const char* pattern =
        reading.HoldsMeasured
            // TRANSLATORS: in the column "Tolerance range": {1} the lowest value, {2} the
            // highest ("4.65K", "4.75K"), {3} the meter reading the range holds ("4.68K").
            ? Marked("{1} to {2} holds {3}")
            // TRANSLATORS: as above, {3} the meter reading outside the range ("4.8K").
            : Marked("{1} to {2} misses {3}");
    range = Fill(Tr(pattern), {low, high, OhmsText(*request.MeasuredOhms)});
  }
  const char* series = reading.InSeries
                           // TRANSLATORS: in the column "Series": {1} the E-series ("E24"),
                           // {2} its tolerance ("± 5%").
                           ? Marked("in {1}, the series of {2}")
                           // TRANSLATORS: as above, for a value that is not in that series.
                           : Marked("not in {1}, the series of {2}");
  const std::string tolerance = "± " + DecimalText(reading.TolerancePercent) + "%";
  QString end;
  if (request.EitherEnd)
    end = Qs(Tr(reading.Reversed
                    // TRANSLATORS: in the column "Read from": band 1 is the last one listed.
                    ? Marked("read from the other end")
                    // TRANSLATORS: in the column "Read from": band 1 is the first one listed.
                    : Marked("read from the end given")));
  return {QString::number(rank),
          Qs(CodeText(reading.Code)),
          ColourWords(reading.Code),
          Qs(range),
          Qs(Fill(Tr(series), {reading.Series->Name, tolerance})),
          end};
}

QString NotesText(const TUncertainAnswer& answer) {
  QStringList lines;
  for (const std::string& note : answer.Notes) lines << Qs(note);
  // TRANSLATORS: under the Bands page's readings: the lines after it name ranges of a meter
  // reading.
  if (!answer.TellApart.empty()) lines << Qs(Tr("Meter readings that tell the first ones apart:"));
  for (const TTellApart& range : answer.TellApart) {
    // TRANSLATORS: under the Bands page's readings: {1} to {2} a range of a meter reading ("4.65K",
    // "4.7K"), {3} the rank of the one reading it fits ("2").
    lines << Qs("  " + Fill(Tr("{1} to {2}: only reading {3}"),
                            {OhmsText(range.FromOhms), OhmsText(range.ToOhms),
                             std::to_string(range.Reading + 1)}));
  }
  return lines.join(QLatin1Char('\n'));
}

// The band count, the ends, the meter reading, the hint and the readings'
// notes in a column left of the band lists, which stand as tall as their
// colours: the page's width is there to spare, its height is not.
QHBoxLayout* BesideBands(QVBoxLayout* inputs, QWidget* bands, QLabel* notes) {
  if (auto* hint = qobject_cast<QLabel*>(inputs->itemAt(inputs->count() - 1)->widget()))
    hint->setWordWrap(true);
  inputs->addWidget(notes);
  inputs->addStretch(1);
  auto* row = new QHBoxLayout;
  row->addLayout(inputs);
  row->addWidget(bands, 0, Qt::AlignTop);
  row->addStretch(1);
  return row;
}

}  // namespace

TBandsPage::TBandsPage(QWidget* parent)
    : QWidget(parent),
      count_(new QComboBox),
      eitherEnd_(
          // TRANSLATORS: the & marks the Alt letter, which no other control of the Bands page may
          // take (the tabs' letters included).
          new QCheckBox(Qs(TrC("a label on the Bands page", "Either end may be the &first band")))),
      measured_(new QLineEdit),
      bands_(new pages::TBandLists),
      // TRANSLATORS: the name the screen reader says for the table of readings.
      readings_(new TResultsTable(ReadingHeaders(), Qs(Tr("Readings of the bands")))),
      notes_(new QLabel),
      encode_(new pages::TEncodeSection) {
  announcer_ = new TPausedAnnouncer(readings_, this);
  // Rows as tall as their text; the first two readings in view at least.
  readings_->verticalHeader()->setDefaultSectionSize(readings_->fontMetrics().lineSpacing() + 6);
  readings_->setMinimumHeight(readings_->horizontalHeader()->sizeHint().height() +
                              2 * readings_->verticalHeader()->defaultSectionSize() +
                              2 * readings_->frameWidth());
  for (int count = kFewestBands; count <= kMostBands; ++count)
    count_->addItem(QString::number(count), count);
  // One black band is a zero-ohm link, as the command decodes it.
  // TRANSLATORS: the first choice of the field "Number of bands", before 3, 4, 5 and 6.
  count_->insertItem(0, Qs(Tr("1, a zero-ohm link")), 1);
  count_->setCurrentIndex(count_->findData(4));
  // TRANSLATORS: the placeholder shown in the empty field "Meter reading"; keep the example as it
  // is.
  measured_->setPlaceholderText(Qs(Tr("optional, such as 4.68k")));
  notes_->setWordWrap(true);
  notes_->setTextFormat(Qt::PlainText);
  notes_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

  auto* form = new QFormLayout;
  // Each label over its field: the column beside six band lists stays narrow.
  form->setRowWrapPolicy(QFormLayout::WrapAllRows);
  // TRANSLATORS: the & marks the Alt letter, which no other control of the Bands page may take (the
  // tabs' letters included).
  AddCheckedRow(form, Qs(TrC("a label on the Bands page", "&Number of bands:")), count_);
  form->addRow(QString(), eitherEnd_);
  measuredRefusal_ =
      // TRANSLATORS: the & marks the Alt letter, which no other control of the Bands page may take
      // (the tabs' letters included).
      AddCheckedRow(form, Qs(TrC("a label on the Bands page", "&Meter reading:")), measured_);
  // TRANSLATORS: a section's title; it has no Alt letter.
  auto* decode = new QGroupBox(Qs(TrC("a section of the Bands page", "Colours to value")));
  auto* decodeLayout = new QVBoxLayout(decode);
  auto* inputs = new QVBoxLayout;
  inputs->addLayout(form);
  inputs->addWidget(
      new QLabel(Qs(Tr("Ctrl+click the colours a band may be when you are not sure of it."))));
  decodeLayout->addLayout(BesideBands(inputs, bands_, notes_));
  decodeLayout->addWidget(readings_, 1);
  // TRANSLATORS: a section's title; it has no Alt letter.
  auto* encode = new QGroupBox(Qs(TrC("a section of the Bands page", "Value to colours")));
  (new QVBoxLayout(encode))->addWidget(encode_);
  auto* split = new QSplitter(Qt::Vertical);
  split->addWidget(decode);
  split->addWidget(encode);
  split->setChildrenCollapsible(false);
  // More room goes to the readings, which may be many.
  split->setStretchFactor(0, 1);
  (new QVBoxLayout(this))->addWidget(split);
  // The workbench's window gives the page's first field the keys.
  setFocusProxy(count_);

  bands_->Changed = [this] { Update(); };
  connect(count_, &QComboBox::currentIndexChanged, this, &TBandsPage::Rebuild);
  connect(eitherEnd_, &QCheckBox::toggled, this, &TBandsPage::Rebuild);
  connect(measured_, &QLineEdit::textChanged, this, &TBandsPage::Update);
  bands_->SetBands(4, false);
  OrderTabs();
  // A first code to read, 4.7K: the page never opens empty.
  const std::vector<int> first{rows::Yellow, rows::Violet, rows::Red, rows::Gold};
  for (int band = 0; band < 4; ++band)
    bands_->Choose(band, {first[static_cast<std::size_t>(band)]});
  Update();
}

void TBandsPage::ShowValue(const QString& value) { encode_->ValueField()->setText(value); }

void TBandsPage::Rebuild() {
  bands_->SetBands(count_->currentData().toInt(), eitherEnd_->isChecked());
  OrderTabs();
  Update();
}

// The band lists are made anew with each count, last of all the page's
// controls: Tab takes them where they stand, after the meter reading.
void TBandsPage::OrderTabs() {
  QWidget* before = measured_;
  for (int band = 0; band < bands_->BandCount(); ++band) {
    setTabOrder(before, bands_->List(band));
    before = bands_->List(band);
  }
  setTabOrder(before, readings_);
}

// A sure code that is no code: the core's refusal under the band at fault.
bool TBandsPage::ShowCertainRefusal(const std::vector<std::string>& words) {
  const TCodeAnswer answer = DecodeColourNames(words);
  if (answer.Error.empty()) return false;
  int fault = -1;
  for (std::size_t i = 0; i < words.size() && fault < 0; ++i) {
    const auto row = ColourRowByName(words[i]);
    const int place = static_cast<int>(i) + 1;
    if (!row || !PrintedBandAccepts(BandKindAt(static_cast<int>(words.size()), place), *row))
      fault = place - 1;
  }
  if (fault >= 0)
    bands_->ShowBandRefusal(fault, Qs(answer.Error));
  else
    notes_->setText(Qs(answer.Error));
  announcer_->Say(Qs(answer.Error));
  return true;
}

// The meter reading into the request; its refusal, empty when it is good.
QString TBandsPage::ReadMeasured(TUncertainRequest& request) const {
  if (measured_->text().trimmed().isEmpty()) return {};
  const TValueReading reading = ReadValue(measured_->text().toStdString());
  if (!reading.Value) return Qs(Tr(reading.Error.c_str()));
  if (*reading.Value <= TDecimal{}) return Qs(Tr("A meter reading is above 0 ohms."));
  request.MeasuredOhms = reading.Value;
  return {};
}

void TBandsPage::Update() {
  readings_->ShowRows({});
  notes_->clear();
  bands_->ShowBandRefusal(-1, QString());
  const std::vector<std::string> words = bands_->Words();
  const auto unset = std::ranges::find(words, std::string());
  if (unset != words.end()) {
    bands_->ShowBandRefusal(static_cast<int>(unset - words.begin()),
                            Qs(Tr("Choose the colour of this band, or several if unsure.")));
    return;
  }
  TUncertainRequest request;
  request.EitherEnd = eitherEnd_->isChecked();
  const QString refusal = ReadMeasured(request);
  ShowRefusal(measuredRefusal_, refusal);
  if (!refusal.isEmpty()) {
    announcer_->Say(refusal);
    return;
  }
  const bool unsure =
      request.EitherEnd || request.MeasuredOhms ||
      std::ranges::any_of(words, [](const std::string& w) { return IsUncertainBand(w); });
  if (!unsure && ShowCertainRefusal(words)) return;
  if (!unsure && words.size() == 1) {  // black, as the refusal above leaves it
    readings_->AddRow(
        {QStringLiteral("1"), Qs(ZeroOhmLinkWords()), pages::ColourText(rows::Black)});
    announcer_->Say(Qs(ZeroOhmLinkWords()));
    return;
  }
  for (std::size_t i = 0; i < words.size(); ++i)
    request.Bands.push_back(ReadBandSet(words[i], i + 1).Rows);
  ShowReadings(ReadUncertain(request), request);
}

void TBandsPage::ShowReadings(const TUncertainAnswer& answer, const TUncertainRequest& request) {
  if (!answer.Error.empty()) {
    notes_->setText(Qs(answer.Error));
    announcer_->Say(notes_->text());
    return;
  }
  const std::size_t shown = std::min(answer.Readings.size(), kMostShownReadings);
  for (std::size_t i = 0; i < shown; ++i)
    readings_->AddRow(ReadingCells(i + 1, answer.Readings[i], request));
  QString notes = NotesText(answer);
  if (shown < answer.Readings.size()) {
    if (!notes.isEmpty()) notes += QLatin1Char('\n');
    // TRANSLATORS: under the Bands page's readings: {1} how many readings the bands allow ("3400"),
    // {2} how many the table shows ("200").
    notes += Qs(Fill(TrN("{1} reading in all, the first {2} shown: name more of the colours",
                         "{1} readings in all, the first {2} shown: name more of the colours",
                         answer.Readings.size()),
                     {std::to_string(answer.Readings.size()), std::to_string(shown)}));
  }
  notes_->setText(notes);
  if (readings_->rowCount() > 0)
    announcer_->Say(readings_->item(0, 1)->text() + QStringLiteral(", ") +
                    readings_->item(0, 2)->text());
}

}  // namespace vantorel
