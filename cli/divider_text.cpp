#include "cli/divider_text.h"

#include "cli/answer_text.h"
#include "cli/network_text.h"
#include "core/messages/translation.h"
#include "core/networks/divider_power.h"

namespace vantorel::cli {

namespace {

TJson PowerJson(const TDividerAnswer& answer, const mpq_class& vin) {
  const TDividerPower power = DividerPower(answer, vin);
  TJson json;
  json["current_amperes"] = ExactText(power.Current);
  const auto list = [](const std::vector<mpq_class>& watts) {
    TJson array = TJson::array();
    for (const mpq_class& w : watts) array.push_back(ExactText(w));
    return array;
  };
  const auto rating = [](const std::optional<mpq_class>& watts) {
    return watts ? TJson(ExactText(*watts)) : TJson(nullptr);
  };
  json["top_watts"] = list(power.TopWatts);
  json["bottom_watts"] = list(power.BottomWatts);
  json["top_rating_watts"] = rating(power.TopRating);
  json["bottom_rating_watts"] = rating(power.BottomRating);
  return json;
}

TJson AnswerJson(const TDividerAnswer& answer, const TDividerShown& shown) {
  const std::optional<mpq_class>& vin = shown.Vin;
  TJson json{{"resistors", answer.Parts},
             {"top", Formula(answer.Top)},
             {"bottom", Formula(answer.Bottom)},
             {"top_network", Tree(answer.Top)},
             {"bottom_network", Tree(answer.Bottom)},
             {"ratio", ExactText(answer.Ratio)}};
  if (vin) json["vout"] = ExactText(answer.Ratio * *vin);
  json["deviation_percent"] = ExactText(answer.ExactDeviationPercent);
  json["deviation"] = DeviationText(answer.ExactDeviationPercent);
  json["total_ohms"] = ExactText(answer.Total);
  json["impedance_ohms"] = ExactText(answer.Impedance);
  if (shown.DefaultTotal) json["default_total_ohms"] = DecimalText(kDefaultDividerTotal);
  if (shown.Request.OutputLoad) json["load_ohms"] = DecimalText(*shown.Request.OutputLoad);
  json["tolerance_percent"] = PercentOf(shown.Request.Tolerance);
  json["ratio_low"] = ExactText(answer.Range.Low);
  json["ratio_high"] = ExactText(answer.Range.High);
  if (vin) {
    json["vout_low"] = ExactText(answer.Range.Low * *vin);
    json["vout_high"] = ExactText(answer.Range.High * *vin);
    json.update(PowerJson(answer, *vin));
  }
  return json;
}

// A quantity in its unit with a prefix that keeps it readable: 0.0012 A is
// "1.2 mA", 0.25 W "250 mW".
std::string WithPrefix(const mpq_class& value, const char* unit) {
  if (value >= 1) return ShownNumber(value, kOhmsDigits) + " " + unit;
  if (value * 1000 >= 1) return ShownNumber(value * 1000, kOhmsDigits) + " m" + unit;
  return ShownNumber(value * 1000000, kOhmsDigits) + " \u00b5" + unit;
}

// "12.5 mW, 1/8 W": the largest power of a side and the rating each of its
// resistors needs.
std::string PowerCell(const mpq_class& watts, const std::optional<mpq_class>& rating) {
  // TRANSLATORS: in the divider's R1 power and R2 power columns: no rating of 2 W or less will do.
  const std::string needs = rating ? rating->get_str() + " W" : Tr("over 2 W");
  return WithPrefix(watts, "W") + ", " + needs;
}

}  // namespace

std::string DividerJsonLines(const std::vector<TDividerAnswer>& answers,
                             const TDividerShown& shown) {
  std::string text;
  for (const TDividerAnswer& answer : answers) text += AnswerJson(answer, shown).dump() + "\n";
  return text;
}

std::string DividerTable(const std::vector<TDividerAnswer>& answers, const TDividerShown& shown) {
  const std::optional<mpq_class>& vin = shown.Vin;
  // An output voltage, or the ratio where no --vin is given.
  const auto number = [&vin](const mpq_class& ratio) {
    return ShownNumber(vin ? mpq_class(ratio * *vin) : ratio, kVoltageDigits);
  };
  const std::string unit = vin ? " V" : "";
  // TRANSLATORS: column headings of the divider's answers, as narrow as
  // they can be: how many resistors an answer has.
  const char* const parts = TrC("a column heading", "parts");
  // TRANSLATORS: a column heading: the answer's ratio R2 / (R1 + R2).
  const char* const ratio = TrC("a column heading", "ratio");
  // TRANSLATORS: a column heading: how far the answer lies from the aim, in
  // percent.
  const char* const deviation = TrC("a column heading", "deviation");
  std::vector<std::string> headings{
      parts, "R1", "R2", vin ? "Vout" : ratio, deviation, "R1 + R2", "R1 | R2",
      // TRANSLATORS: a column heading of the answers' table, as narrow as it can be: {1} the parts'
      // tolerance ("5"); the column holds each answer's range at that tolerance.
      Fill(Tr("at \u00b1{1}%"), {PercentOf(shown.Request.Tolerance)})};
  if (vin) {
    // TRANSLATORS: a column heading: the current through the divider.
    const char* const current = TrC("a column heading", "current");
    // TRANSLATORS: a column heading: the power R1 takes, and the rating its
    // resistors need ("12.5 mW, 1/8 W").
    const char* const r1Power = TrC("a column heading", "R1 power");
    // TRANSLATORS: a column heading: as "R1 power", for R2.
    const char* const r2Power = TrC("a column heading", "R2 power");
    headings.insert(headings.end(), {current, r1Power, r2Power});
  }
  std::vector<std::vector<std::string>> rows{headings};
  for (const TDividerAnswer& answer : answers) {
    std::vector<std::string> row{std::to_string(answer.Parts),
                                 Formula(answer.Top),
                                 Formula(answer.Bottom),
                                 number(answer.Ratio) + unit,
                                 DeviationText(answer.ExactDeviationPercent),
                                 ShownOhms(answer.Total),
                                 ShownOhms(answer.Impedance),
                                 RangeText(answer.Range, number) + unit};
    if (vin) {
      const TDividerPower power = DividerPower(answer, *vin);
      row.insert(row.end(),
                 {WithPrefix(power.Current, "A"), PowerCell(power.TopMost, power.TopRating),
                  PowerCell(power.BottomMost, power.BottomRating)});
    }
    rows.push_back(std::move(row));
  }
  std::string text;
  if (shown.DefaultTotal) {
    // TRANSLATORS: a line above the divider's answers: {1} the default total ("10K"); --total and
    // --impedance stay as they are.
    text = Fill(Tr("R1 + R2 within 10% of {1}, the default: --total or --impedance for another"),
                {OhmsText(kDefaultDividerTotal)}) +
           "\n";
  }
  return text + Table(rows);
}

}  // namespace vantorel::cli
