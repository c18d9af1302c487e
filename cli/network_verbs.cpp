#include "cli/network_verbs.h"

#include <unistd.h>

#include <cstdlib>
#include <new>
#include <nlohmann/json.hpp>
#include <optional>

#include "cli/answer_text.h"
#include "cli/command_line.h"
#include "cli/part_options.h"
#include "cli/search_progress.h"
#include "cli/verb_table.h"
#include "cli/verbs.h"
#include "core/code/code_words.h"
#include "core/messages/translation.h"
#include "core/networks/divider_search.h"
#include "core/networks/network_search.h"

namespace vantorel::cli {

namespace {

using TJson = nlohmann::ordered_json;

int ReadMax(const TCommandLine& line) {
  const std::string text = *line.Value("--max");
  if (text.size() == 1 && text[0] >= '1' && text[0] <= '4') return text[0] - '0';
  throw TUsageError(Fill(Tr("--max: '{1}' is not 1, 2, 3 or 4"), {ShownWord(text)}));
}

TJson Tree(const TNetwork& network) {
  if (network.Join == TJoin::Part) return TJson{{"ohms", DecimalText(network.Ohms)}};
  TJson members = TJson::array();
  for (const TNetwork& child : network.Children) members.push_back(Tree(child));
  return TJson{{network.Join == TJoin::Series ? "series" : "parallel", members}};
}

// A plain positive decimal given to an option: a ratio, a voltage (a V
// after it is allowed), a percentage (a % after it is allowed).
mpq_class ReadNumber(std::string_view option, std::string text, std::string_view unit) {
  const std::string given = text;
  while (!text.empty() && text.back() == ' ') text.pop_back();
  if (!unit.empty() && !text.empty() && (text.back() == unit[0] || text.back() == unit[1]))
    text.pop_back();
  const auto number = ParseDecimal(text);
  if (!number) {
    throw TUsageError(Fill(Tr("{1}: '{2}' is not a number such as {3}"),
                           {option, ShownWord(given), FindOption(option)->Example}));
  }
  return Rational(*number);
}

TDividerRequest ReadDivider(const TCommandLine& line, std::optional<mpq_class>& vin) {
  TDividerRequest request;
  const auto ratio = line.Value("--ratio");
  const auto in = line.Value("--vin");
  const auto out = line.Value("--vout");
  if (ratio && (in || out)) throw TUsageError(Tr("give --ratio or --vin and --vout, not both"));
  if (ratio) {
    request.Ratio = ReadNumber("--ratio", *ratio, "");
    if (request.Ratio <= 0 || request.Ratio >= 1)
      throw TUsageError(Fill(Tr("--ratio: {1} is not between 0 and 1 (R2 / (R1 + R2))"), {*ratio}));
  } else if (in && out) {
    vin = ReadNumber("--vin", *in, "Vv");
    const mpq_class vout = ReadNumber("--vout", *out, "Vv");
    if (*vin <= 0 || vout <= 0) throw TUsageError(Tr("--vin and --vout must be above 0 V"));
    if (vout >= *vin)
      throw TUsageError(Fill(
          Tr("--vout {1} is not below --vin {2}; a divider only lowers a voltage"), {*out, *in}));
    request.Ratio = vout / *vin;
  } else {
    throw TUsageError(
        Tr("divider needs --ratio, or --vin and --vout, such as: vantorel-code divider --vin 5 "
           "--vout 3.3"));
  }
  const auto total = line.Value("--total");
  const auto impedance = line.Value("--impedance");
  if (total && impedance) throw TUsageError(Tr("give --total or --impedance, not both"));
  if (total || impedance) {
    request.Load = total ? TDividerLoad::Total : TDividerLoad::Impedance;
    request.LoadOhms = ReadOhms(total ? "--total" : "--impedance", total ? *total : *impedance);
  }
  const std::string within = *line.Value("--within");
  request.Within = ReadNumber("--within", within, "%%") / 100;
  if (request.Within >= 1) throw TUsageError(Fill(Tr("--within: {1} is not below 100%"), {within}));
  if (line.Has("--within") && !total && !impedance)
    throw TUsageError(Tr("--within goes with --total or --impedance"));
  return request;
}

std::string LoadText(const TDividerRequest& request) {
  return Fill(request.Load == TDividerLoad::Total ? Tr("a total within {1}% of {2}")
                                                  : Tr("an impedance within {1}% of {2}"),
              {ExactText(request.Within * 100), OhmsText(request.LoadOhms)});
}

// Running out of memory is no refusal of the input (status 2) but a failed
// run: one line and status 1, as a failed write of the answer is. The line
// is made before the work, while there is memory for it; nothing is on
// standard output yet, so the process may end at once.
template <class TWork>
std::string OrOutOfMemory(TWork work) {
  const std::string line = std::string("vantorel-code: ") + Tr("out of memory") + "\n";
  try {
    return work();
  } catch (const std::bad_alloc&) {
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line.data(), line.size());
    std::_Exit(1);
  }
}

std::string CombineText(const std::string& targetText, const TCommandLine& line) {
  const TDecimal target = ReadOhms("combine", targetText);
  const int most = ReadMax(line);
  const std::vector<TDecimal> parts = ReadParts(line);
  std::vector<TNetworkAnswer> answers;
  {
    const TSearchProgressLine progress;
    answers = BestNetworks(parts, target, most, progress.Control());
  }
  if (line.Output == TOutput::Json) {
    std::string text;
    for (const TNetworkAnswer& answer : answers) {
      text += TJson{{"resistors", answer.Parts},
                    {"formula", Formula(answer.Network)},
                    {"network", Tree(answer.Network)},
                    {"ohms", ExactText(answer.Ohms)},
                    {"target_ohms", DecimalText(target)},
                    {"deviation_percent", ExactText(answer.ExactDeviationPercent)},
                    {"deviation", DeviationText(answer.ExactDeviationPercent)}}
                  .dump() +
              "\n";
    }
    return text;
  }
  std::vector<std::vector<std::string>> rows;
  rows.reserve(answers.size());
  for (const TNetworkAnswer& answer : answers) {
    rows.push_back({std::to_string(answer.Parts), Formula(answer.Network), ShownOhms(answer.Ohms),
                    DeviationText(answer.ExactDeviationPercent)});
  }
  return Table(rows);
}

std::string DividerText(const TCommandLine& line) {
  std::optional<mpq_class> vin;
  const TDividerRequest request = ReadDivider(line, vin);
  const std::vector<TDecimal> parts = ReadParts(line);
  std::vector<TDividerAnswer> answers;
  {
    const TSearchProgressLine progress;
    answers = BestDividers(parts, request, progress.Control());
  }
  if (answers.empty())
    throw TUsageError(Fill(Tr("no divider of these parts has {1}"), {LoadText(request)}));
  std::string text;
  std::vector<std::vector<std::string>> rows;
  for (const TDividerAnswer& answer : answers) {
    if (line.Output == TOutput::Json) {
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
      text += json.dump() + "\n";
      continue;
    }
    rows.push_back({std::to_string(answer.Parts), "R1 " + Formula(answer.Top),
                    "R2 " + Formula(answer.Bottom),
                    vin ? ShownNumber(answer.Ratio * *vin, kVoltageDigits) + " V"
                        : ShownNumber(answer.Ratio, kVoltageDigits),
                    DeviationText(answer.ExactDeviationPercent), "total " + ShownOhms(answer.Total),
                    "impedance " + ShownOhms(answer.Impedance)});
  }
  return line.Output == TOutput::Json ? text : Table(rows);
}

}  // namespace

std::string Combine(const std::string& targetText, const TCommandLine& line) {
  return OrOutOfMemory([&] { return CombineText(targetText, line); });
}

std::string Divider(const TCommandLine& line) {
  return OrOutOfMemory([&] { return DividerText(line); });
}

}  // namespace vantorel::cli
