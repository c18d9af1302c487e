#include "workbench/combination_page.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "core/messages/translation.h"
#include "core/networks/network_search.h"
#include "core/networks/number_text.h"
#include "workbench/answer_area.h"
#include "workbench/parts_form.h"

namespace vantorel {

namespace {

QString PartsText(const TNetworkAnswer& answer) { return QString::number(answer.Parts); }
QString NetworkText(const TNetworkAnswer& answer) {
  return QString::fromStdString(Formula(answer.Network));
}
// Each number as combine writes it (core/networks/number_text.h).
QString ValueText(const TNetworkAnswer& answer) { return Qs(ShownOhms(answer.Ohms)); }
QString DeviationColumn(const TNetworkAnswer& answer) {
  return Qs(DeviationText(answer.ExactDeviationPercent));
}
// The lowest and highest value at the parts' tolerance.
QString RangeColumn(const TNetworkAnswer& answer) {
  return Qs(ShownOhms(answer.Range.Low) + ".." + ShownOhms(answer.Range.High));
}

// The results' columns, in order.
constexpr std::array<TColumn<TNetworkAnswer>, 5> kColumns{{
    // TRANSLATORS: a column heading of the Combination page's answers: how many resistors the
    // network has.
    {MarkedC("a column heading", "Parts"), PartsText},
    // TRANSLATORS: a column heading of the Combination page's answers: how they are joined ("22K +
    // 140K").
    {MarkedC("a column heading", "Network"), NetworkText},
    // TRANSLATORS: a column heading of the Combination page's answers: the network's resistance.
    {MarkedC("a column heading", "Value"), ValueText},
    // TRANSLATORS: a column heading of the Combination page's answers: how far the value is off the
    // target, in percent.
    {MarkedC("a column heading", "Deviation"), DeviationColumn},
    // TRANSLATORS: a column heading of the Combination page's answers: the lowest to highest value
    // at the parts' tolerance.
    {MarkedC("a column heading", "Range"), RangeColumn},
}};

TShownAnswers Shown(const std::vector<TNetworkAnswer>& answers) {
  TShownAnswers shown;
  for (const TNetworkAnswer& answer : answers) {
    QStringList row;
    for (const TColumn<TNetworkAnswer>& column : kColumns) row << column.Text(answer);
    shown.Rows.push_back(row);
  }
  shown.Summary = QString::fromStdString(Fill(
      // TRANSLATORS: under the table of answers: {1} how many combinations were found ("12").
      TrN("{1} answer", "{1} answers", answers.size()), {std::to_string(answers.size())}));
  if (!answers.empty()) {
    // Fewest parts first, each count nearest first: the first of the most parts is nearest.
    const TNetworkAnswer& best =
        *std::find_if(answers.begin(), answers.end(),
                      [&](const TNetworkAnswer& a) { return a.Parts == answers.back().Parts; });
    // TRANSLATORS: spoken by the screen reader when a search ends: {1} the network
    // ("22K + 140K"), {2} its value ("162K"), {3} how far it is off ("+0.01%").
    shown.News = QString::fromStdString(Fill(Tr("Best: {1}, {2}, deviation {3}"),
                                             {Formula(best.Network), ValueText(best).toStdString(),
                                              DeviationColumn(best).toStdString()}));
  }
  return shown;
}

}  // namespace

TCombinationPage::TCombinationPage(QWidget* parent) : QWidget(parent) {
  auto* const column = new QVBoxLayout(this);
  auto* const form = new QFormLayout;
  column->addLayout(form);
  // TRANSLATORS: the & marks the Alt letter, which no other control of the Combination page may
  // take (the tabs' letters included).
  m_target = AddCheckedRow(form, Qs(TrC("a label on the Combination page", "T&arget")),
                           MakeLineEdit(QStringLiteral("162K")));
  m_most = new QSpinBox;
  m_most->setRange(1, kMostNetworkParts);
  m_most->setValue(kMostNetworkParts);
  // TRANSLATORS: the & marks the Alt letter, which no other control of the Combination page may
  // take (the tabs' letters included).
  AddCheckedRow(form, Qs(TrC("a label on the Combination page", "At m&ost, parts")), m_most);
  // Empty for none, as combine without --within: every count up to the most.
  m_within =
      // TRANSLATORS: the & marks the Alt letter, which no other control of the Combination page may
      // take (the tabs' letters included).
      AddCheckedRow(form, Qs(TrC("a label on the Combination page", "W&ithin, %")), new QLineEdit);
  m_parts = new TPartsForm(form, QStringLiteral("combination"), this);
  // TRANSLATORS: the name the screen reader says for the table of answers.
  m_answers = new TAnswerArea(Headers(kColumns), Qs(Tr("Combinations")), this);
  column->addWidget(m_answers, 1);

  setFocusProxy(m_target.Field);
  connect(static_cast<QLineEdit*>(m_target.Field), &QLineEdit::textChanged, this,
          &TCombinationPage::Search);
  connect(static_cast<QLineEdit*>(m_within.Field), &QLineEdit::textChanged, this,
          &TCombinationPage::Search);
  connect(m_most, &QSpinBox::valueChanged, this, &TCombinationPage::Search);
  connect(m_parts, &TPartsForm::Changed, this, &TCombinationPage::Search);
}

void TCombinationPage::ShowValue(const QString& value) {
  static_cast<QLineEdit*>(m_target.Field)->setText(value);
}

void TCombinationPage::Search() {
  const TOhmsReading target = ReadOhmsField(static_cast<QLineEdit*>(m_target.Field)->text());
  ShowRefusal(m_target, target.Refusal);
  TNetworkRequest request;
  const bool within = ReadPercentField(m_within, request.Within);
  const std::optional<std::vector<TDecimal>> parts = m_parts->Read(request.Quantities);
  const std::optional<mpq_class> tolerance = m_parts->ReadTolerance();
  if (!target.Value || !within || !parts || !tolerance) {
    m_answers->Refuse(FirstRefusal(this));
    return;
  }
  request.Target = *target.Value;
  request.MostParts = m_most->value();
  request.Top = m_parts->Top();
  request.Tolerance = *tolerance;
  m_answers->Search([parts = *parts, request](const TSearchControl& control) {
    return Shown(BestNetworks(parts, request, &control));
  });
}

}  // namespace vantorel
