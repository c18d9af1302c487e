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
    {Marked("Parts"), PartsText},
    {Marked("Network"), NetworkText},
    {Marked("Value"), ValueText},
    {Marked("Deviation"), DeviationColumn},
    {Marked("Range"), RangeColumn},
}};

TShownAnswers Shown(const std::vector<TNetworkAnswer>& answers) {
  TShownAnswers shown;
  for (const TNetworkAnswer& answer : answers) {
    QStringList row;
    for (const TColumn<TNetworkAnswer>& column : kColumns) row << column.Text(answer);
    shown.Rows.push_back(row);
  }
  shown.Summary = QString::fromStdString(Fill(
      answers.size() == 1 ? Tr("1 answer") : Tr("{1} answers"), {std::to_string(answers.size())}));
  if (!answers.empty()) {
    // Fewest parts first, each count nearest first: the first of the most parts is nearest.
    const TNetworkAnswer& best =
        *std::find_if(answers.begin(), answers.end(),
                      [&](const TNetworkAnswer& a) { return a.Parts == answers.back().Parts; });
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
  m_target = AddCheckedRow(form, Qs(Tr("T&arget")), MakeLineEdit(QStringLiteral("162K")));
  m_most = new QSpinBox;
  m_most->setRange(1, kMostNetworkParts);
  m_most->setValue(kMostNetworkParts);
  AddCheckedRow(form, Qs(Tr("At m&ost, parts")), m_most);
  // Empty for none, as combine without --within: every count up to the most.
  m_within = AddCheckedRow(form, Qs(Tr("W&ithin, %")), new QLineEdit);
  m_parts = new TPartsForm(form, QStringLiteral("combination"), this);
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
