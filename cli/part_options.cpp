#include "cli/part_options.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "cli/command_line.h"
#include "cli/verb_table.h"
#include "cli/verbs.h"
#include "core/code/code_words.h"
#include "core/code/e_series.h"
#include "core/code/typed_value.h"
#include "core/messages/ascii.h"
#include "core/messages/translation.h"
#include "core/networks/part_supply.h"
#include "core/networks/resistor_network.h"
#include "core/networks/tolerance.h"

namespace vantorel::cli {

namespace {

const TESeries& ReadSeries(const TCommandLine& line) {
  const std::string name = *line.Value("--series");
  if (const TESeries* series = ESeriesByName(AsciiUpper(name))) return *series;
  throw TUsageError(
      // TRANSLATORS: {1} the series given, quoted as typed ("E7").
      Fill(Tr("--series: '{1}' is not E3, E6, E12, E24, E48, E96 or E192"), {ShownWord(name)}));
}

// Counts the lines of a stock list as it comes and refuses one that breaks
// the limits of core/networks/part_supply.h, before it is held: an endless
// input (/dev/zero, a line of a gigabyte, `yes 1K`) ends at a limit.
class TStockLimits {
 public:
  void Check(std::string_view chunk) {
    for (const char c : chunk) {
      if (m_line > kMostStockLines)
        // TRANSLATORS: {1} the most lines a stock list may have ("100000").
        throw TUsageError(Fill(TrN("the stock list is longer than {1} line",
                                   "the stock list is longer than {1} lines", kMostStockLines),
                               {std::to_string(kMostStockLines)}));
      if (c == '\n') {
        ++m_line;
        m_length = 0;
      } else if (++m_length > kMostStockLineCharacters) {
        throw TUsageError(
            // TRANSLATORS: {1} the line's number ("12"), {2} the most characters
            // a line may have ("200").
            Fill(TrN("stock line {1} is longer than {2} character",
                     "stock line {1} is longer than {2} characters", kMostStockLineCharacters),
                 {std::to_string(m_line), std::to_string(kMostStockLineCharacters)}));
      }
    }
  }

 private:
  std::size_t m_line = 1, m_length = 0;
};

// The whole of a file, or of standard input for "-", within the limits.
std::string ReadStockText(const std::string& file) {
  std::FILE* in = file == "-" ? stdin : std::fopen(file.c_str(), "rb");
  // TRANSLATORS: {1} the file's name, quoted ("parts.txt").
  if (in == nullptr) throw TUsageError(Fill(Tr("--stock: cannot open '{1}'"), {ShownWord(file)}));
  std::string text;
  char buffer[65536];
  std::size_t got = 0;
  TStockLimits limits;
  try {
    while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0) {
      limits.Check({buffer, got});
      text.append(buffer, got);
    }
  } catch (const TUsageError&) {
    if (in != stdin) std::fclose(in);
    throw;
  }
  const bool failed = std::ferror(in) != 0;
  if (in != stdin) std::fclose(in);
  // TRANSLATORS: {1} the file's name, quoted ("parts.txt").
  if (failed) throw TUsageError(Fill(Tr("--stock: cannot read '{1}'"), {ShownWord(file)}));
  return text;
}

}  // namespace

mpq_class ReadNumber(std::string_view option, std::string text, std::string_view unit) {
  const std::string given = text;
  while (!text.empty() && text.back() == ' ') text.pop_back();
  if (!unit.empty() && !text.empty() && (text.back() == unit[0] || text.back() == unit[1]))
    text.pop_back();
  const auto number = ParseDecimal(text);
  if (!number) {
    // TRANSLATORS: {1} an option ("--vin"), {2} its value as typed ("x"), {3} an example of a value
    // ("5").
    throw TUsageError(Fill(Tr("{1}: '{2}' is not a number such as {3}"),
                           {option, ShownWord(given), FindOption(option)->Example}));
  }
  return Rational(*number);
}

mpq_class ReadTolerance(const TCommandLine& line) {
  if (const auto given = line.Value("--tolerance")) {
    const mpq_class percent = ReadNumber("--tolerance", *given, "%%");
    if (percent <= 0 || percent >= 100)
      // TRANSLATORS: {1} the percentage given ("100").
      throw TUsageError(Fill(Tr("--tolerance: {1} is not above 0% and below 100%"), {*given}));
    return percent / 100;
  }
  if (line.Has("--stock")) return kStockTolerance;
  return SeriesTolerance(ReadSeries(line));
}

TDecimal ReadOhms(std::string_view option, const std::string& text) {
  const TValueReading reading = ReadValue(text);
  if (!reading.Value) {
    // TRANSLATORS: {1} an option ("--total"), {2} its value as typed ("4k7k"), {3} why, a sentence
    // of the value reader as a clause ("only one unit letter").
    throw TUsageError(Fill(Tr("{1}: cannot read '{2}': {3}"),
                           {option, ShownWord(text), AsClause(reading.Error)}));
  }
  if (*reading.Value <= TDecimal{}) {
    // The reader refuses a negative value: this one is 0.
    // TRANSLATORS: {1} the option ("--total"), {2} the value given, "0"
    // (French says "0 ohm").
    throw TUsageError(Fill(TrN("{1}: {2} ohm is no resistance to aim at; give a value above 0",
                               "{1}: {2} ohms is no resistance to aim at; give a value above 0", 0),
                           {option, OhmsText(*reading.Value)}));
  }
  return *reading.Value;
}

std::vector<TDecimal> ReadParts(const TCommandLine& line, std::vector<int>* quantities) {
  std::vector<TDecimal> parts;
  std::vector<int> counts;
  if (const auto stock = line.Value("--stock")) {
    if (line.Has("--series") || line.Has("--range"))
      throw TUsageError(Tr("--stock gives the parts; it takes no --series or --range"));
    const TStockReading reading = ReadStock(ReadStockText(*stock));
    if (!reading.Error.empty()) throw TUsageError(reading.Error);
    if (reading.Parts.size() > kMostStockParts) {
      throw TUsageError(
          // TRANSLATORS: {1} how many different values the stock list holds
          // ("5200"), {2} the most the search takes ("5000").
          Fill(TrN("the stock list holds {1} different value; at most {2} are searched",
                   "the stock list holds {1} different values; at most {2} are searched",
                   reading.Parts.size()),
               {std::to_string(reading.Parts.size()), std::to_string(kMostStockParts)}));
    }
    parts = reading.Parts;
    counts = reading.Quantities;
  } else {
    const TESeries& series = ReadSeries(line);
    const std::string range = *line.Value("--range");
    const auto dots = range.find("..");
    if (dots == std::string::npos) {
      // TRANSLATORS: {1} the range as typed ("1K-10K"), {2} an example of a range ("1K..10K").
      throw TUsageError(Fill(Tr("--range: '{1}' is no range such as {2}"),
                             {ShownWord(range), FindOption("--range")->Example}));
    }
    const TDecimal low = ReadOhms("--range", range.substr(0, dots));
    const TDecimal high = ReadOhms("--range", range.substr(dots + 2));
    if (high < low)
      // TRANSLATORS: {1} the low end given ("10K"), {2} the high end given ("1K").
      throw TUsageError(Fill(Tr("--range: {1} is above {2}"), {OhmsText(low), OhmsText(high)}));
    parts = SeriesParts(series, low, high);
  }
  std::vector<TDecimal> excluded;
  for (const std::string& text : line.Values("--exclude"))
    excluded.push_back(ReadOhms("--exclude", text));
  parts = WithoutValues(std::move(parts), excluded, &counts);
  if (parts.empty()) throw TUsageError(Tr("no parts are left to choose from"));
  if (quantities != nullptr) *quantities = std::move(counts);
  return parts;
}

}  // namespace vantorel::cli
