#include "workbench/code_pages/series_page.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QVBoxLayout>

#include "core/code/code_words.h"
#include "core/code/e_series.h"
#include "core/code/typed_value.h"
#include "core/messages/translation.h"
#include "core/networks/number_text.h"
#include "workbench/code_pages/colour_swatches.h"
#include "workbench/form_fields.h"
#include "workbench/results_table.h"

namespace vantorel {

namespace {

// The decades offered, by the power of ten they start at: 0.1 to 1G ohms.
constexpr int kFirstDecadePower = -1;
constexpr int kLastDecadePower = 9;

}  // namespace

TSeriesPage::TSeriesPage(QWidget* parent)
    : QWidget(parent),
      value_(new QLineEdit),
      series_(new QComboBox),
      decade_(new QComboBox),
      membership_(new TResultsTable(
          // TRANSLATORS: a column heading of the E-series page: the series' name ("E24").
          {Qs(TrC("a column heading", "Series")),
           // TRANSLATORS: a column heading of the E-series page: yes or no.
           Qs(TrC("a column heading", "Holds the value")),
           // TRANSLATORS: a column heading of the E-series page: the series' value nearest.
           Qs(TrC("a column heading", "Member")),
           // TRANSLATORS: a column heading of the E-series page: how far it is off, in percent.
           Qs(TrC("a column heading", "Deviation"))},
          // TRANSLATORS: the name the screen reader says for a table of the E-series page.
          Qs(Tr("The value in every series")))),
      values_(new TResultsTable(
          // TRANSLATORS: the column heading of the E-series page's list of values.
          {Qs(TrC("a column heading", "Value"))},
          // TRANSLATORS: the name the screen reader says for the list of a series' values.
          Qs(Tr("Values of the series")))) {
  said_ = new TPausedAnnouncer(membership_, this);
  value_->setPlaceholderText(QStringLiteral("4k7, 162K, 0R22"));
  for (const TESeries& series : AllESeries()) series_->addItem(Qs(series.Name));
  for (int power = kFirstDecadePower; power <= kLastDecadePower; ++power) {
    const std::string from = OhmsText({1, power}), to = OhmsText({1, power + 1});
    // TRANSLATORS: a choice of the field "Decade": {1} and {2} its first and last value ("1K",
    // "10K").
    decade_->addItem(Qs(Fill(TrC("a decade of values", "{1} to {2}"), {from, to})), power);
  }
  const QSettings settings = BenchSettings();
  series_->setCurrentText(
      settings.value(QStringLiteral("series/name"), QStringLiteral("E24")).toString());
  decade_->setCurrentIndex(
      decade_->findData(settings.value(QStringLiteral("series/decade"), 3).toInt()));
  if (decade_->currentIndex() < 0) decade_->setCurrentIndex(3);

  auto* valueForm = new QFormLayout;
  valueRefusal_ =
      // TRANSLATORS: the & marks the Alt letter, which no other control of the E-series page may
      // take (the tabs' letters included).
      AddCheckedRow(valueForm, Qs(TrC("a label on the E-series page", "&Value:")), value_);
  auto* listForm = new QFormLayout;
  // TRANSLATORS: the & marks the Alt letter, which no other control of the E-series page may take
  // (the tabs' letters included).
  AddCheckedRow(listForm, Qs(TrC("a label on the E-series page", "Se&ries:")), series_);
  // TRANSLATORS: the & marks the Alt letter, which no other control of the E-series page may take
  // (the tabs' letters included).
  AddCheckedRow(listForm, Qs(TrC("a label on the E-series page", "Dec&ade:")), decade_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(
      // TRANSLATORS: a section's title; it has no Alt letter.
      FormSection(MarkedC("a section of the E-series page", "A value in every series"), valueForm,
                  membership_),
      1);
  // TRANSLATORS: a section's title; it has no Alt letter.
  layout->addWidget(FormSection(MarkedC("a section of the E-series page", "The values of a series"),
                                listForm, values_),
                    1);
  setFocusProxy(value_);
  connect(value_, &QLineEdit::textChanged, this, &TSeriesPage::ShowMembership);
  connect(series_, &QComboBox::currentIndexChanged, this, &TSeriesPage::Remember);
  connect(decade_, &QComboBox::currentIndexChanged, this, &TSeriesPage::Remember);
  ShowDecade();
}

void TSeriesPage::ShowValue(const QString& value) { value_->setText(value); }

void TSeriesPage::ShowMembership() {
  membership_->ShowRows({});
  ShowRefusal(valueRefusal_, QString());
  if (value_->text().trimmed().isEmpty()) return;
  const TValueReading reading = ReadValue(value_->text().toStdString());
  QString refusal;
  if (!reading.Value)
    refusal = Qs(Tr(reading.Error.c_str()));
  else if (*reading.Value <= TDecimal{})
    // TRANSLATORS: refuses a value: {1} the value typed ("0.5"), below or above every series.
    refusal = Qs(Fill(Tr("the E-series hold no value of {1}"), {OhmsText(*reading.Value)}));
  if (!refusal.isEmpty()) {
    ShowRefusal(valueRefusal_, refusal);
    said_->Say(refusal);
    return;
  }
  QStringList said;
  for (const TESeries& series : AllESeries()) {
    if (InSeries(series, *reading.Value)) {
      // TRANSLATORS: in the column "Holds the value".
      membership_->AddRow({Qs(series.Name), Qs(TrC("the value is in the series", "yes")),
                           Qs(OhmsText(*reading.Value)), Qs(SignedPercentText(TDecimal{}))});
      said << Qs(series.Name);
      continue;
    }
    for (const TNearMember& member : NearestMembers(series, *reading.Value)) {
      // TRANSLATORS: in the column "Holds the value".
      membership_->AddRow({Qs(series.Name), Qs(TrC("the value is in the series", "no")),
                           Qs(OhmsText(member.Ohms)),
                           Qs(SignedPercentText(member.DeviationPercent))});
    }
  }
  said_->Say(said.isEmpty()
                 // TRANSLATORS: spoken by the screen reader when a value is in no series.
                 ? Qs(Tr("in no E-series"))
                 // TRANSLATORS: spoken by the screen reader: {1} the series that hold the value,
                 // with commas ("E24, E48, E96").
                 : Qs(Fill(TrC("the series that hold a value", "in {1}"),
                           {said.join(QStringLiteral(", ")).toStdString()})));
}

void TSeriesPage::ShowDecade() {
  values_->ShowRows({});
  const TESeries* series = ESeriesByName(series_->currentText().toStdString());
  if (series == nullptr) return;
  const int power = decade_->currentData().toInt();
  for (const int value : series->Values)
    values_->AddRow({Qs(OhmsText({value, power - (series->Digits - 1)}))});
}

// Written only when the user changes the series or the decade.
void TSeriesPage::Remember() {
  ShowDecade();
  QSettings settings = BenchSettings();
  settings.setValue(QStringLiteral("series/name"), series_->currentText());
  settings.setValue(QStringLiteral("series/decade"), decade_->currentData().toInt());
}

}  // namespace vantorel
