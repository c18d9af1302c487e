#include "workbench/divider_columns.h"

#include <algorithm>

#include "core/messages/translation.h"
#include "workbench/shown_numbers.h"

namespace vantorel {

namespace {

// Resistances are shown to four significant digits, a ratio or a voltage to five.
constexpr int kOhmsDigits = 4;
constexpr int kOutputDigits = 5;

QString TopText(const TDividerRow& row) { return QString::fromStdString(Formula(row.Answer.Top)); }
QString BottomText(const TDividerRow& row) {
  return QString::fromStdString(Formula(row.Answer.Bottom));
}
QString OutputText(const TDividerRow& row) {
  if (!row.Vin) return ShownPlainNumber(row.Answer.Ratio, kOutputDigits);
  return ShownPlainNumber(row.Answer.Ratio * *row.Vin, kOutputDigits) + QStringLiteral(" V");
}
QString DeviationText(const TDividerRow& row) {
  return ShownDeviation(row.Answer.ExactDeviationPercent);
}
// The lowest and highest ratio (or output) at the parts' tolerance.
QString RangeText(const TDividerRow& row) {
  const TRange& range = row.Answer.Range;
  if (!row.Vin) {
    return ShownPlainNumber(range.Low, kOutputDigits) + QStringLiteral("..") +
           ShownPlainNumber(range.High, kOutputDigits);
  }
  return ShownPlainNumber(range.Low * *row.Vin, kOutputDigits) + QStringLiteral("..") +
         ShownPlainNumber(range.High * *row.Vin, kOutputDigits) + QStringLiteral(" V");
}
QString TotalText(const TDividerRow& row) { return ShownOhmsValue(row.Answer.Total, kOhmsDigits); }
QString ImpedanceText(const TDividerRow& row) {
  return ShownOhmsValue(row.Answer.Impedance, kOhmsDigits);
}

}  // namespace

const std::array<TColumn<TDividerRow>, 7> kDividerColumns{{
    {Marked("R1"), TopText},
    {Marked("R2"), BottomText},
    {Marked("Output"), OutputText},
    {Marked("Deviation"), DeviationText},
    {Marked("Total"), TotalText},
    {Marked("Impedance"), ImpedanceText},
    {Marked("Range"), RangeText},
}};

TShownAnswers ShownDividers(const std::vector<TDividerAnswer>& answers,
                            const TDividerAsked& asked) {
  const TDividerRequest& request = asked.Request;
  const std::optional<mpq_class>& vin = asked.Vin;
  // Said first, as the command's first line says it.
  const std::string defaultTotal =
      asked.DefaultTotal ? Fill(Tr("R1 + R2 within 10% of {1}, the default (Near for another)."),
                                {OhmsText(kDefaultDividerTotal)}) +
                               " "
                         : std::string();
  TShownAnswers shown;
  if (answers.empty()) {
    const std::string load = OhmsText(request.LoadOhms);
    shown.Summary = QString::fromStdString(
        defaultTotal + Fill(request.Load == TDividerLoad::Total
                                ? Tr("No divider of these parts has a total near {1}.")
                                : Tr("No divider of these parts has an impedance near {1}."),
                            {load}));
    shown.News = shown.Summary;
    return shown;
  }
  for (const TDividerAnswer& answer : answers) {
    QStringList row;
    for (const TColumn<TDividerRow>& column : kDividerColumns) row << column.Text({answer, vin});
    shown.Rows.push_back(row);
  }
  shown.Summary = QString::fromStdString(
      defaultTotal + Fill(answers.size() == 1 ? Tr("1 answer") : Tr("{1} answers"),
                          {std::to_string(answers.size())}));
  // Fewest parts first, each count nearest first: the first of the most parts is nearest.
  const TDividerRow best{
      *std::find_if(answers.begin(), answers.end(),
                    [&](const TDividerAnswer& a) { return a.Parts == answers.back().Parts; }),
      vin};
  shown.News = QString::fromStdString(
      Fill(Tr("Best: R1 {1}, R2 {2}, output {3}, deviation {4}"),
           {TopText(best).toStdString(), BottomText(best).toStdString(),
            OutputText(best).toStdString(), DeviationText(best).toStdString()}));
  return shown;
}

}  // namespace vantorel
