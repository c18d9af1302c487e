#include "workbench/divider_columns.h"

#include <algorithm>

#include "core/messages/translation.h"
#include "core/networks/divider_power.h"
#include "core/networks/number_text.h"
#include "workbench/form_fields.h"

namespace vantorel {

namespace {

// Each number as divider writes it (core/networks/number_text.h): a ratio
// or a voltage to kVoltageDigits, resistances, currents and powers to
// kOhmsDigits.

QString TopText(const TDividerRow& row) { return QString::fromStdString(Formula(row.Answer.Top)); }
QString BottomText(const TDividerRow& row) {
  return QString::fromStdString(Formula(row.Answer.Bottom));
}
// A ratio, or the output voltage where the input is given.
QString Output(const TDividerRow& row, const mpq_class& ratio) {
  if (!row.Vin) return Qs(ShownNumber(ratio, kVoltageDigits));
  return Qs(ShownNumber(ratio * *row.Vin, kVoltageDigits) + " V");
}
QString OutputText(const TDividerRow& row) { return Output(row, row.Answer.Ratio); }
QString DeviationColumn(const TDividerRow& row) {
  return Qs(DeviationText(row.Answer.ExactDeviationPercent));
}
// The lowest and highest ratio (or output) at the parts' tolerance.
QString RangeText(const TDividerRow& row) {
  const TRange& range = row.Answer.Range;
  if (!row.Vin) return Output(row, range.Low) + QStringLiteral("..") + Output(row, range.High);
  // "4.75..5.25 V": the unit once, after both ends, as the command writes it.
  return Qs(ShownNumber(range.Low * *row.Vin, kVoltageDigits) + ".." +
            ShownNumber(range.High * *row.Vin, kVoltageDigits) + " V");
}
QString TotalText(const TDividerRow& row) { return Qs(ShownOhms(row.Answer.Total)); }
QString ImpedanceText(const TDividerRow& row) { return Qs(ShownOhms(row.Answer.Impedance)); }

// A current or a power in its unit, prefixed to stay readable as the
// command writes it: 0.0012 A is "1.2 mA", 0.00025 W "250 µW".
QString WithPrefix(const mpq_class& value, const QString& unit) {
  if (value >= 1) return Qs(ShownNumber(value, kOhmsDigits) + " ") + unit;
  if (value * 1000 >= 1) return Qs(ShownNumber(value * 1000, kOhmsDigits) + " m") + unit;
  return Qs(ShownNumber(value * 1000000, kOhmsDigits) + " \u00b5") + unit;
}
// "12.5 mW, 1/8 W": a side's largest power and the rating its resistors need.
QString PowerCell(const mpq_class& watts, const std::optional<mpq_class>& rating) {
  const QString needs = rating ? QString::fromStdString(rating->get_str()) + QStringLiteral(" W")
                               : Qs(Tr("over 2 W"));
  return WithPrefix(watts, QStringLiteral("W")) + QStringLiteral(", ") + needs;
}
QString CurrentText(const TDividerRow& row) {
  return WithPrefix(DividerPower(row.Answer, *row.Vin).Current, QStringLiteral("A"));
}
QString TopPowerText(const TDividerRow& row) {
  const TDividerPower power = DividerPower(row.Answer, *row.Vin);
  return PowerCell(power.TopMost, power.TopRating);
}
QString BottomPowerText(const TDividerRow& row) {
  const TDividerPower power = DividerPower(row.Answer, *row.Vin);
  return PowerCell(power.BottomMost, power.BottomRating);
}

}  // namespace

const std::array<TColumn<TDividerRow>, 3> kDividerPowerColumns{{
    // TRANSLATORS: a column heading of the Divider page's answers: the current through the divider.
    {MarkedC("a column heading", "Current"), CurrentText},
    // TRANSLATORS: a column heading of the Divider page's answers: the power the upper resistor
    // takes.
    {MarkedC("a column heading", "R1 power"), TopPowerText},
    // TRANSLATORS: a column heading of the Divider page's answers: the power the lower resistor
    // takes.
    {MarkedC("a column heading", "R2 power"), BottomPowerText},
}};

const std::array<TColumn<TDividerRow>, 7> kDividerColumns{{
    // TRANSLATORS: a column heading of the Divider page's answers: the upper resistor.
    {MarkedC("a column heading", "R1"), TopText},
    // TRANSLATORS: a column heading of the Divider page's answers: the lower resistor.
    {MarkedC("a column heading", "R2"), BottomText},
    // TRANSLATORS: a column heading of the Divider page's answers: the ratio or voltage the divider
    // gives.
    {MarkedC("a column heading", "Output"), OutputText},
    // TRANSLATORS: a column heading of the Divider page's answers: how far the output is off, in
    // percent.
    {MarkedC("a column heading", "Deviation"), DeviationColumn},
    // TRANSLATORS: a column heading of the Divider page's answers: R1 + R2.
    {MarkedC("a column heading", "Total"), TotalText},
    // TRANSLATORS: a column heading of the Divider page's answers: the output impedance, R1
    // parallel to R2.
    {MarkedC("a column heading", "Impedance"), ImpedanceText},
    // TRANSLATORS: a column heading of the Divider page's answers: the lowest to highest output at
    // the parts' tolerance.
    {MarkedC("a column heading", "Range"), RangeText},
}};

TShownAnswers ShownDividers(const std::vector<TDividerAnswer>& answers,
                            const TDividerAsked& asked) {
  const TDividerRequest& request = asked.Request;
  const std::optional<mpq_class>& vin = asked.Vin;
  // Said first, as the command's first line says it.
  const std::string defaultTotal =
      // TRANSLATORS: before the count of answers when no total was given: {1} the
      // default total ("10K"); "Near" is the name of the page's field that sets another.
      asked.DefaultTotal ? Fill(Tr("R1 + R2 within 10% of {1}, the default (Near for another)."),
                                {OhmsText(kDefaultDividerTotal)}) +
                               " "
                         : std::string();
  TShownAnswers shown;
  if (answers.empty()) {
    const std::string load = OhmsText(request.LoadOhms);
    shown.Summary = QString::fromStdString(
        defaultTotal + Fill(request.Load == TDividerLoad::Total
                                // TRANSLATORS: {1} the total asked for ("10K").
                                ? Tr("No divider of these parts has a total near {1}.")
                                // TRANSLATORS: {1} the output impedance asked for ("2.2K").
                                : Tr("No divider of these parts has an impedance near {1}."),
                            {load}));
    shown.News = shown.Summary;
    return shown;
  }
  for (const TDividerAnswer& answer : answers) {
    QStringList row;
    for (const TColumn<TDividerRow>& column : kDividerColumns) row << column.Text({answer, vin});
    if (vin)
      for (const TColumn<TDividerRow>& column : kDividerPowerColumns)
        row << column.Text({answer, vin});
    shown.Rows.push_back(row);
  }
  shown.Summary =
      QString::fromStdString(defaultTotal + Fill(TrN("{1} answer", "{1} answers", answers.size()),
                                                 {std::to_string(answers.size())}));
  // Fewest parts first, each count nearest first: the first of the most parts is nearest.
  const TDividerRow best{
      *std::find_if(answers.begin(), answers.end(),
                    [&](const TDividerAnswer& a) { return a.Parts == answers.back().Parts; }),
      vin};
  shown.News = QString::fromStdString(
      // TRANSLATORS: spoken by the screen reader when a search ends: {1} and {2} the
      // upper and lower resistor ("22K", "47K"), {3} the ratio or voltage it gives
      // ("0.681" or "3.40 V"), {4} how far it is off ("+0.1%").
      Fill(Tr("Best: R1 {1}, R2 {2}, output {3}, deviation {4}"),
           {TopText(best).toStdString(), BottomText(best).toStdString(),
            OutputText(best).toStdString(), DeviationColumn(best).toStdString()}));
  return shown;
}

}  // namespace vantorel
