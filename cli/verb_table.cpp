#include "cli/verb_table.h"

#include <algorithm>
#include <array>

#include "cli/command_line.h"
#include "cli/help.h"
#include "cli/network_verbs.h"
#include "cli/verbs.h"
#include "core/code/code_words.h"
#include "core/code/typed_value.h"
#include "core/messages/shown_text.h"
#include "core/messages/translation.h"

namespace vantorel::cli {

namespace {

constexpr std::array<std::string_view, 4> kCommon{"--json", "--help", "-h", "--version"};
constexpr std::array<std::string_view, 0> kNone{};
constexpr std::array<std::string_view, 4> kEncode{"--bands", "--tolerance", "--tempco", "--smd"};
constexpr std::array<std::string_view, 5> kCombine{"--series", "--range", "--stock", "--exclude",
                                                   "--max"};
constexpr std::array<std::string_view, 10> kDivider{
    "--series", "--range", "--stock", "--exclude",   "--ratio",
    "--vin",    "--vout",  "--total", "--impedance", "--within"};

// Extra words named by their first few.
constexpr std::size_t kMostListedWords = 5;

// "'5k', '6k'": the words in the order given, the first few of many.
std::string WordList(const std::vector<std::string>& words, std::size_t from) {
  std::string list;
  const std::size_t last = std::min(words.size(), from + kMostListedWords);
  for (std::size_t i = from; i < last; ++i) {
    list += (i == from ? "'" : ", '") + ShownWord(words[i]) + "'";
  }
  if (last < words.size()) {
    list = Fill(Tr("{1} and {2} more"), {list, std::to_string(words.size() - last)});
  }
  return list;
}

// What a verb's one operand is, in the sentences that ask for it or refuse
// more of it ({1} the verb, {2} an example command line or the extra words).
struct TOperand {
  const char* Needs;
  const char* OneTooMany;
  const char* TooMany;
  std::string_view Example;
};

constexpr TOperand kValue{Marked("{1} needs a value, such as: {2}"),
                          Marked("{1} takes one value; this is one too many: {2}"),
                          Marked("{1} takes one value; these are too many: {2}"), "4k7"};
constexpr TOperand kSeriesValue{kValue.Needs, kValue.OneTooMany, kValue.TooMany, "4.75K"};
constexpr TOperand kMarking{Marked("{1} needs a marking, such as: {2}"),
                            Marked("{1} takes one marking; this is one too many: {2}"),
                            Marked("{1} takes one marking; these are too many: {2}"), "472"};
constexpr TOperand kTarget{Marked("{1} needs a target value, such as: {2}"),
                           Marked("{1} takes one target value; this is one too many: {2}"),
                           Marked("{1} takes one target value; these are too many: {2}"), "3.14K"};

// Whether words after a number are meant as its unit ("kΩ", "Mohm", "R",
// and mistyped ones such as "mΩ" or "OHMZ", which the reader then names):
// no digits, and a multiplier letter, an O or an ohm sign first.
bool IsUnit(std::string_view words) {
  if (words.find_first_of("0123456789") != std::string_view::npos) return false;
  return words.find_first_of("RrKkMmGgOo") == 0 || words.starts_with("\u03a9") ||
         words.starts_with("\u2126");
}

// The one operand of encode, series, smd and combine. A value written with a
// space and not quoted ("4.7 kΩ") arrives as two words; read together they
// are one value, else the extra words are named in order.
std::string OneOperand(const TCommandLine& line, const TOperand& operand) {
  const std::vector<std::string>& words = line.Operands;
  if (words.empty()) {
    const std::string example = "vantorel-code " + line.Verb + " " + std::string(operand.Example);
    throw TUsageError(Fill(Tr(operand.Needs), {line.Verb, example}));
  }
  if (words.size() == 1) return words[0];
  if (line.Verb != "smd") {
    std::string joined = words[0];
    for (std::size_t i = 1; i < words.size(); ++i) joined += " " + words[i];
    // A unit after the first word is read with it, so the reader names what
    // is wrong ("1 mΩ" is milli); any other word is one too many.
    const std::string rest = joined.substr(words[0].size() + 1);
    if (IsUnit(rest) || ReadValue(joined).Value) return joined;
  }
  throw TUsageError(Fill(Tr(words.size() == 2 ? operand.OneTooMany : operand.TooMany),
                         {line.Verb, WordList(words, 1)}));
}

std::string RunDecode(const TCommandLine& line) {
  if (line.Operands.empty()) {
    throw TUsageError(
        Tr("decode needs colours, first band first, such as: vantorel-code decode yellow violet "
           "red gold"));
  }
  return Decode({line.Operands, line.Output});
}

std::string RunEncode(const TCommandLine& line) {
  TEncodeArguments arguments;
  arguments.Value = OneOperand(line, kValue);
  arguments.Bands = line.Bands;
  arguments.Tolerance = line.Tolerance;
  arguments.Tempco = line.Tempco;
  arguments.Output = line.Output;
  arguments.Smd = line.Smd;
  return Encode(arguments);
}

std::string RunSeries(const TCommandLine& line) {
  return Series({OneOperand(line, kSeriesValue), line.Output});
}

std::string RunSmd(const TCommandLine& line) {
  return Smd({OneOperand(line, kMarking), line.Output});
}

std::string RunCombine(const TCommandLine& line) {
  return Combine(OneOperand(line, kTarget), line);
}

std::string RunDivider(const TCommandLine& line) {
  if (!line.Operands.empty()) {
    throw TUsageError(
        Fill(Tr("divider takes no operand, only options: '{1}' is one too many (see {2})"),
             {ShownWord(line.Operands[0]), "vantorel-code divider --help"}));
  }
  return Divider(line);
}

// help [VERB]: the command line has checked that a verb it names is one.
std::string RunHelp(const TCommandLine& line) {
  if (line.Operands.size() > 1) {
    throw TUsageError(
        Fill(Tr(line.Operands.size() == 2 ? Marked("help takes one verb; this is one too many: {1}")
                                          : Marked("help takes one verb; these are too many: {1}")),
             {WordList(line.Operands, 1)}));
  }
  return HelpText(line.Operands.empty() ? std::string() : line.Operands[0]);
}

const std::array<TVerb, 7> kVerbs{{
    {"decode",
     Marked("decode COLOUR...   the value and tolerance of 3 to 6 colours, first band\n"
            "                     first; one black band is a zero-ohm link"),
     kNone, RunDecode},
    {"encode",
     Marked("encode VALUE       the colours that show a value exactly (--smd: its SMD\n"
            "                     markings)"),
     kEncode, RunEncode},
    {"series",
     Marked("series VALUE       which E-series (E3 to E192) hold a value, and the\n"
            "                     nearest value of the others"),
     kNone, RunSeries},
    {"smd", Marked("smd MARKING        the value of an SMD marking: 472, 4R7, 4701, 10R0, 01C"),
     kNone, RunSmd},
    {"combine",
     Marked("combine TARGET     the best network of 1 to 4 resistors for a value, from\n"
            "                     an E-series or a stock list"),
     kCombine, RunCombine},
    {"divider",
     Marked("divider            the best voltage divider for a ratio or two voltages,\n"
            "                     up to two resistors a side"),
     kDivider, RunDivider},
    {"help", Marked("help [VERB]        this help, or a verb's: vantorel-code help encode"), kNone,
     RunHelp},
}};

}  // namespace

std::span<const TVerb> Verbs() { return kVerbs; }

const TVerb* FindVerb(std::string_view name) {
  for (const TVerb& verb : kVerbs) {
    if (verb.Name == name) return &verb;
  }
  return nullptr;
}

std::span<const std::string_view> CommonOptions() { return kCommon; }

bool IsFlag(std::string_view option) {
  return option == "--json" || option == "--smd" || option == "--help" || option == "-h" ||
         option == "--version";
}

bool IsRepeatable(std::string_view option) { return option == "--exclude"; }

}  // namespace vantorel::cli
