#include "workbench/divider_page.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>
#include <array>
#include <utility>

#include "core/messages/translation.h"
#include "workbench/answer_area.h"
#include "workbench/divider_columns.h"
#include "workbench/parts_form.h"

namespace vantorel {

namespace {

enum TGive { kGiveRatio, kGiveVoltages };

QString TextOf(const TCheckedField& field) { return static_cast<QLineEdit*>(field.Field)->text(); }

// A plain positive decimal typed into a field, a unit letter after it
// allowed ("5 V", "10%"): its value; none and a refusal (empty for an empty field).
std::optional<mpq_class> ReadNumber(const TCheckedField& field, QChar unit, const char* example) {
  QString text = TextOf(field).trimmed();
  if (!unit.isNull() && text.endsWith(unit, Qt::CaseInsensitive)) text.chop(1);
  text = text.trimmed();
  const auto number = text.isEmpty() ? std::nullopt : ParseDecimal(text.toStdString());
  if (!number) {
    ShowRefusal(field,
                TextOf(field).trimmed().isEmpty()
                    ? QString()
                    // TRANSLATORS: refuses a field of the Divider page: {1} an example of what it
                    // takes ("0.66", "5").
                    : QString::fromStdString(Fill(Tr("Not a number such as {1}."), {example})));
    return std::nullopt;
  }
  ShowRefusal(field, {});
  return Rational(*number);
}

}  // namespace

TDividerPage::TDividerPage(QWidget* parent) : QWidget(parent) {
  auto* const column = new QVBoxLayout(this);
  auto* const form = new QFormLayout;
  column->addLayout(form);
  m_give = new QComboBox;
  m_give->addItems({// TRANSLATORS: a choice of the field "Give": the ratio R2 / (R1 + R2).
                    Qs(TrC("what the divider is given", "A ratio")),
                    // TRANSLATORS: a choice of the field "Give": both voltages.
                    Qs(TrC("what the divider is given", "Input and output voltage"))});
  // TRANSLATORS: the & marks the Alt letter, which no other control of the Divider page may take
  // (the tabs' letters included).
  AddCheckedRow(form, Qs(TrC("a label on the Divider page", "&Give")), m_give);
  m_ratio =
      // TRANSLATORS: the & marks the Alt letter, which no other control of the Divider page may
      // take (the tabs' letters included).
      AddCheckedRow(form, Qs(TrC("a label on the Divider page", "R&atio R2 / (R1 + R2)")),
                    MakeLineEdit(QStringLiteral("0.66")));
  // TRANSLATORS: the & marks the Alt letter, which no other control of the Divider page may take
  // (the tabs' letters included).
  m_vin = AddCheckedRow(form, Qs(TrC("a label on the Divider page", "In&put voltage")),
                        MakeLineEdit(QStringLiteral("5")));
  // TRANSLATORS: the & marks the Alt letter, which no other control of the Divider page may take
  // (the tabs' letters included).
  m_vout = AddCheckedRow(form, Qs(TrC("a label on the Divider page", "O&utput voltage")),
                         MakeLineEdit(QStringLiteral("3.3")));
  m_near = new QComboBox;
  m_near->addItems(
      {QString::fromStdString(
           // TRANSLATORS: a choice of the field "Near": {1} the default total of R1 and R2 ("10K").
           Fill(Tr("The default total, near {1}"), {OhmsText(kDefaultDividerTotal)})),
       // TRANSLATORS: a choice of the field "Near": the value is the total of both resistors.
       Qs(TrC("what the divider is near", "A total R1 + R2")),
       // TRANSLATORS: a choice of the field "Near": the value is R1 parallel to R2.
       Qs(TrC("what the divider is near", "An output impedance R1 | R2"))});
  // TRANSLATORS: the & marks the Alt letter, which no other control of the Divider page may take
  // (the tabs' letters included).
  AddCheckedRow(form, Qs(TrC("a label on the Divider page", "&Near")), m_near);
  // TRANSLATORS: the & marks the Alt letter, which no other control of the Divider page may take
  // (the tabs' letters included).
  m_load = AddCheckedRow(form, Qs(TrC("a label on the Divider page", "&Value")),
                         MakeLineEdit(QStringLiteral("10K")));
  // TRANSLATORS: the & marks the Alt letter, which no other control of the Divider page may take
  // (the tabs' letters included).
  m_within = AddCheckedRow(form, Qs(TrC("a label on the Divider page", "W&ithin, %")),
                           MakeLineEdit(QStringLiteral("10")));
  static_cast<QLineEdit*>(m_within.Field)->setText(QStringLiteral("10"));
  // TRANSLATORS: the & marks the Alt letter, which no other control of the Divider page may take
  // (the tabs' letters included).
  m_output = AddCheckedRow(form, Qs(TrC("a label on the Divider page", "&Output load")),
                           MakeLineEdit(QStringLiteral("100K")));
  m_parts = new TPartsForm(form, QStringLiteral("divider"), this);
  // TRANSLATORS: the name the screen reader says for the table of answers.
  m_answers = new TAnswerArea(Headers(kDividerColumns), Qs(Tr("Dividers")), this);
  column->addWidget(m_answers, 1);
  ShowChoices();
  setFocusProxy(m_give);

  for (const TCheckedField& field : {m_ratio, m_vin, m_vout, m_load, m_within, m_output})
    connect(static_cast<QLineEdit*>(field.Field), &QLineEdit::textChanged, this,
            &TDividerPage::Search);
  for (QComboBox* choice : {m_give, m_near}) {
    connect(choice, &QComboBox::currentIndexChanged, this, [this] {
      ShowChoices();
      Search();
    });
  }
  connect(m_parts, &TPartsForm::Changed, this, &TDividerPage::Search);
}

void TDividerPage::ShowValue(const QString& value) {
  m_near->setCurrentIndex(static_cast<int>(TDividerLoad::Total));
  static_cast<QLineEdit*>(m_load.Field)->setText(value);
}

void TDividerPage::ShowChoices() {
  auto* const form =
      static_cast<QFormLayout*>(static_cast<QVBoxLayout*>(layout())->itemAt(0)->layout());
  const bool ratio = m_give->currentIndex() == kGiveRatio;
  ShowCheckedRow(form, m_ratio, ratio);
  ShowCheckedRow(form, m_vin, !ratio);
  ShowCheckedRow(form, m_vout, !ratio);
  const bool load = m_near->currentIndex() != static_cast<int>(TDividerLoad::None);
  ShowCheckedRow(form, m_load, load);
  ShowCheckedRow(form, m_within, load);
  // Current and powers need the input voltage: their columns only with it.
  QStringList headers = Headers(kDividerColumns);
  if (!ratio) headers << Headers(kDividerPowerColumns);
  m_answers->Table()->setColumnCount(static_cast<int>(headers.size()));
  m_answers->Table()->setHorizontalHeaderLabels(headers);
}

std::optional<TDividerRequest> TDividerPage::ReadRequest(std::optional<mpq_class>& vin) {
  TDividerRequest request;
  bool good = true;
  if (m_give->currentIndex() == kGiveRatio) {
    const auto ratio = ReadNumber(m_ratio, QChar(), "0.66");
    if (ratio && (*ratio <= 0 || *ratio >= 1))
      ShowRefusal(m_ratio, Qs(Tr("A ratio is above 0 and below 1.")));
    good = ratio && *ratio > 0 && *ratio < 1;
    if (good) request.Ratio = *ratio;
  } else {
    vin = ReadNumber(m_vin, QLatin1Char('V'), "5");
    const auto vout = ReadNumber(m_vout, QLatin1Char('V'), "3.3");
    if (vin && *vin <= 0) ShowRefusal(m_vin, Qs(Tr("A voltage above 0 V.")));
    if (vout && *vout <= 0) ShowRefusal(m_vout, Qs(Tr("A voltage above 0 V.")));
    good = vin && vout && *vin > 0 && *vout > 0;
    if (good && *vout >= *vin) {
      ShowRefusal(m_vout, Qs(Tr("A divider only lowers a voltage: give one below the input.")));
      good = false;
    }
    if (good) request.Ratio = *vout / *vin;
  }
  request.Load = static_cast<TDividerLoad>(m_near->currentIndex());
  if (request.Load == TDividerLoad::None) {  // as the command without --total or --impedance
    request.Load = TDividerLoad::Total;
    request.LoadOhms = kDefaultDividerTotal;
  } else {
    const TOhmsReading load = ReadOhmsField(TextOf(m_load));
    ShowRefusal(m_load, load.Refusal);
    const auto within = ReadNumber(m_within, QLatin1Char('%'), "10");
    if (within && *within >= 100) ShowRefusal(m_within, Qs(Tr("Below 100%.")));
    good = good && load.Value && within && *within < 100;
    if (good) {
      request.LoadOhms = *load.Value;
      request.Within = *within / 100;
    }
  }
  // What the output drives, as the command's --load: empty for none.
  const TOhmsReading output = ReadOhmsField(TextOf(m_output));
  ShowRefusal(m_output, output.Refusal);
  request.OutputLoad = output.Value;
  if (!good || !output.Refusal.isEmpty()) return std::nullopt;
  return request;
}

void TDividerPage::Search() {
  std::optional<mpq_class> vin;
  std::optional<TDividerRequest> request = ReadRequest(vin);
  std::vector<int> quantities;
  const std::optional<std::vector<TDecimal>> parts = m_parts->Read(quantities);
  const std::optional<mpq_class> tolerance = m_parts->ReadTolerance();
  if (!request || !parts || !tolerance) {
    m_answers->Refuse(FirstRefusal(this));
    return;
  }
  request->Tolerance = *tolerance;
  request->Top = m_parts->Top();
  request->Quantities = std::move(quantities);
  const bool defaultTotal = m_near->currentIndex() == static_cast<int>(TDividerLoad::None);
  m_answers->Search(
      [parts = *parts, request = *request, vin, defaultTotal](const TSearchControl& control) {
        return ShownDividers(BestDividers(parts, request, &control), {request, vin, defaultTotal});
      });
}

}  // namespace vantorel
