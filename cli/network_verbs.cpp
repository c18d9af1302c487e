#include "cli/network_verbs.h"

#include <unistd.h>

#include <cstdlib>
#include <new>
#include <nlohmann/json.hpp>
#include <optional>

#include "cli/answer_text.h"
#include "cli/command_line.h"
#include "cli/divider_text.h"
#include "cli/network_text.h"
#include "cli/part_options.h"
#include "cli/search_progress.h"
#include "cli/verb_table.h"
#include "cli/verbs.h"
#include "core/code/code_words.h"
#include "core/messages/translation.h"
#include "core/networks/divider_search.h"
#include "core/networks/network_search.h"
#include "core/networks/tolerance.h"

namespace vantorel::cli {

namespace {

int ReadMax(const TCommandLine& line) {
  const std::string text = *line.Value("--max");
  if (text.size() == 1 && text[0] >= '1' && text[0] <= '4') return text[0] - '0';
  // TRANSLATORS: {1} the value given, quoted as typed ("9").
  throw TUsageError(Fill(Tr("--max: '{1}' is not 1, 2, 3 or 4"), {ShownWord(text)}));
}

// --top N: 1 to 20, the default 1.
int ReadTop(const TCommandLine& line) {
  const std::string text = *line.Value("--top");
  int top = 0;
  for (const char c : text) {
    if (c < '0' || c > '9' || top > kMostTop) break;
    top = top * 10 + (c - '0');
  }
  const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
  if (!digits || top < 1 || top > kMostTop) {
    // TRANSLATORS: {1} the value given, quoted as typed ("x"), {2} the largest allowed ("20").
    throw TUsageError(Fill(Tr("--top: '{1}' is not a whole number from 1 to {2}"),
                           {ShownWord(text), std::to_string(kMostTop)}));
  }
  return top;
}

TDividerRequest ReadDivider(const TCommandLine& line, std::optional<mpq_class>& vin,
                            bool& defaultTotal) {
  TDividerRequest request;
  const auto ratio = line.Value("--ratio");
  const auto in = line.Value("--vin");
  const auto out = line.Value("--vout");
  if (ratio && (in || out)) throw TUsageError(Tr("give --ratio or --vin and --vout, not both"));
  if (ratio) {
    request.Ratio = ReadNumber("--ratio", *ratio, "");
    if (request.Ratio <= 0 || request.Ratio >= 1)
      // TRANSLATORS: {1} the ratio given ("1.5").
      throw TUsageError(Fill(Tr("--ratio: {1} is not between 0 and 1 (R2 / (R1 + R2))"), {*ratio}));
  } else if (in && out) {
    vin = ReadNumber("--vin", *in, "Vv");
    const mpq_class vout = ReadNumber("--vout", *out, "Vv");
    if (*vin <= 0 || vout <= 0) throw TUsageError(Tr("--vin and --vout must be above 0 V"));
    if (vout >= *vin)
      throw TUsageError(Fill(
          // TRANSLATORS: {1} the output voltage given ("5"), {2} the input voltage given ("3.3").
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
  } else {
    request.Load = TDividerLoad::Total;
    request.LoadOhms = kDefaultDividerTotal;
    defaultTotal = true;
  }
  if (const auto load = line.Value("--load")) request.OutputLoad = ReadOhms("--load", *load);
  const std::string within = *line.Value("--within");
  request.Within = ReadNumber("--within", within, "%%") / 100;
  // TRANSLATORS: {1} the percentage given ("150").
  if (request.Within >= 1) throw TUsageError(Fill(Tr("--within: {1} is not below 100%"), {within}));
  if (line.Has("--within") && !total && !impedance)
    throw TUsageError(Tr("--within goes with --total or --impedance"));
  return request;
}

std::string LoadText(const TDividerRequest& request) {
  // TRANSLATORS: put in "no divider of these parts has {1}": {1} a percentage ("10"), {2} the total
  // R1 + R2 asked for ("10K").
  return Fill(request.Load == TDividerLoad::Total ? Tr("a total within {1}% of {2}")
                                                  // TRANSLATORS: put in "no divider of these parts
                                                  // has {1}": {1} a percentage ("10"), {2} the
                                                  // output impedance asked for ("1K").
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
  TNetworkRequest request;
  request.Target = ReadOhms("combine", targetText);
  request.MostParts = ReadMax(line);
  request.Tolerance = ReadTolerance(line);
  request.Top = ReadTop(line);
  // --within has divider's default; combine reads only one given.
  if (const auto within = line.Has("--within") ? line.Value("--within") : std::nullopt) {
    const mpq_class percent = ReadNumber("--within", *within, "%%");
    if (percent <= 0 || percent >= 100)
      // TRANSLATORS: {1} the percentage given ("0").
      throw TUsageError(Fill(Tr("--within: {1} is not above 0% and below 100%"), {*within}));
    request.Within = percent / 100;
  }
  const std::vector<TDecimal> parts = ReadParts(line, &request.Quantities);
  std::vector<TNetworkAnswer> answers;
  {
    const TSearchProgressLine progress;
    answers = BestNetworks(parts, request, progress.Control());
  }
  if (line.Output == TOutput::Json) {
    std::string text;
    for (const TNetworkAnswer& answer : answers) {
      text += TJson{{"resistors", answer.Parts},
                    {"formula", Formula(answer.Network)},
                    {"network", Tree(answer.Network)},
                    {"ohms", ExactText(answer.Ohms)},
                    {"target_ohms", DecimalText(request.Target)},
                    {"deviation_percent", ExactText(answer.ExactDeviationPercent)},
                    {"deviation", DeviationText(answer.ExactDeviationPercent)},
                    {"tolerance_percent", PercentOf(request.Tolerance)},
                    {"low_ohms", ExactText(answer.Range.Low)},
                    {"high_ohms", ExactText(answer.Range.High)}}
                  .dump() +
              "\n";
    }
    return text;
  }
  // TRANSLATORS: a column heading of combine's answers: the network, as a
  // formula of its parts ("1K + 2.2K").
  const char* const network = TrC("a column heading", "network");
  // TRANSLATORS: a column heading: the network's value in ohms.
  const char* const value = TrC("a column heading", "value");
  std::vector<std::vector<std::string>> rows{
      {TrC("a column heading", "parts"), network, value, TrC("a column heading", "deviation"),
       Fill(Tr("at \u00b1{1}%"), {PercentOf(request.Tolerance)})}};
  for (const TNetworkAnswer& answer : answers) {
    rows.push_back({std::to_string(answer.Parts), Formula(answer.Network), ShownOhms(answer.Ohms),
                    DeviationText(answer.ExactDeviationPercent),
                    RangeText(answer.Range, ShownOhms)});
  }
  return Table(rows);
}

std::string DividerText(const TCommandLine& line) {
  std::optional<mpq_class> vin;
  bool defaultTotal = false;
  TDividerRequest request = ReadDivider(line, vin, defaultTotal);
  request.Tolerance = ReadTolerance(line);
  request.Top = ReadTop(line);
  const std::vector<TDecimal> parts = ReadParts(line, &request.Quantities);
  std::vector<TDividerAnswer> answers;
  {
    const TSearchProgressLine progress;
    answers = BestDividers(parts, request, progress.Control());
  }
  if (answers.empty() && defaultTotal) {
    // TRANSLATORS: {1} what the divider should have ("a total within 10% of 10K"); --total and
    // --impedance stay as they are.
    throw TUsageError(Fill(Tr("no divider of these parts has {1}, the default; give --total or "
                              "--impedance"),
                           {LoadText(request)}));
  }
  if (answers.empty())
    // TRANSLATORS: {1} what the divider should have ("an impedance within 5% of 1K").
    throw TUsageError(Fill(Tr("no divider of these parts has {1}"), {LoadText(request)}));
  TDividerShown shown{request, vin, defaultTotal};
  return line.Output == TOutput::Json ? DividerJsonLines(answers, shown)
                                      : DividerTable(answers, shown);
}

}  // namespace

std::string Combine(const std::string& targetText, const TCommandLine& line) {
  return OrOutOfMemory([&] { return CombineText(targetText, line); });
}

std::string Divider(const TCommandLine& line) {
  return OrOutOfMemory([&] { return DividerText(line); });
}

}  // namespace vantorel::cli
