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
          {Qs(Tr("Series")), Qs(Tr("Holds the value")), Qs(Tr("Member")), Qs(Tr("Deviation"))},
          Qs(Tr("The value in every series")))),
      values_(new TResultsTable({Qs(Tr("Value"))}, Qs(Tr("Values of the series")))) {
  said_ = new TPausedAnnouncer(membership_, this);
  value_->setPlaceholderText(QStringLiteral("4k7, 162K, 0R22"));
  for (const TESeries& series : AllESeries()) series_->addItem(Qs(series.Name));
  for (int power = kFirstDecadePower; power <= kLastDecadePower; ++power) {
    const std::string from = OhmsText({1, power}), to = OhmsText({1, power + 1});
    decade_->addItem(Qs(Fill(Tr("{1} to {2}"), {from, to})), power);
  }
  const QSettings settings = BenchSettings();
  series_->setCurrentText(
      settings.value(QStringLiteral("series/name"), QStringLiteral("E24")).toString());
  decade_->setCurrentIndex(
      decade_->findData(settings.value(QStringLiteral("series/decade"), 3).toInt()));
  if (decade_->currentIndex() < 0) decade_->setCurrentIndex(3);

  auto* valueForm = new QFormLayout;
  valueRefusal_ = AddCheckedRow(valueForm, Qs(Tr("&Value:")), value_);
  auto* listForm = new QFormLayout;
  AddCheckedRow(listForm, Qs(Tr("Se&ries:")), series_);
  AddCheckedRow(listForm, Qs(Tr("Dec&ade:")), decade_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FormSection(Marked("A value in every series"), valueForm, membership_), 1);
  layout->addWidget(FormSection(Marked("The values of a series"), listForm, values_), 1);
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
    refusal = Qs(Fill(Tr("the E-series hold no value of {1}"), {OhmsText(*reading.Value)}));
  if (!refusal.isEmpty()) {
    ShowRefusal(valueRefusal_, refusal);
    said_->Say(refusal);
    return;
  }
  QStringList said;
  for (const TESeries& series : AllESeries()) {
    if (InSeries(series, *reading.Value)) {
      membership_->AddRow({Qs(series.Name), Qs(Tr("yes")), Qs(OhmsText(*reading.Value)),
                           Qs(SignedPercentText(TDecimal{}))});
      said << Qs(series.Name);
      continue;
    }
    for (const TNearMember& member : NearestMembers(series, *reading.Value)) {
      membership_->AddRow({Qs(series.Name), Qs(Tr("no")), Qs(OhmsText(member.Ohms)),
                           Qs(SignedPercentText(member.DeviationPercent))});
    }
  }
  said_->Say(said.isEmpty()
                 ? Qs(Tr("in no E-series"))
                 : Qs(Fill(Tr("in {1}"), {said.join(QStringLiteral(", ")).toStdString()})));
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
