#include "cli/verb_table.h"

#include <algorithm>
#include <array>

#include "cli/command_line.h"
#include "cli/help.h"
#include "cli/network_verbs.h"
#include "cli/verbs.h"
#include "core/code_words.h"
#include "core/shown_text.h"
#include "core/translation.h"
#include "core/typed_value.h"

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
  if (last < words.size()) list += " and " + std::to_string(words.size() - last) + " more";
  return list;
}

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
std::string OneOperand(const TCommandLine& line, std::string_view what, std::string_view example) {
  const std::vector<std::string>& words = line.Operands;
  if (words.empty()) {
    throw TUsageError(line.Verb + " needs " + std::string(what) + ", such as: vantorel-code " +
                      line.Verb + " " + std::string(example));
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
  throw TUsageError(line.Verb + " takes one " + std::string(what.substr(what.find(' ') + 1)) +
                    "; " + (words.size() == 2 ? "this is one too many: " : "these are too many: ") +
                    WordList(words, 1));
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
  arguments.Value = OneOperand(line, "a value", "4k7");
  arguments.Bands = line.Bands;
  arguments.Tolerance = line.Tolerance;
  arguments.Tempco = line.Tempco;
  arguments.Output = line.Output;
  arguments.Smd = line.Smd;
  return Encode(arguments);
}

std::string RunSeries(const TCommandLine& line) {
  return Series({OneOperand(line, "a value", "4.75K"), line.Output});
}

std::string RunSmd(const TCommandLine& line) {
  return Smd({OneOperand(line, "a marking", "472"), line.Output});
}

std::string RunCombine(const TCommandLine& line) {
  return Combine(OneOperand(line, "a target value", "3.14K"), line);
}

std::string RunDivider(const TCommandLine& line) {
  if (!line.Operands.empty()) {
    throw TUsageError("divider takes no operand, only options: '" + ShownWord(line.Operands[0]) +
                      "' is one too many (see vantorel-code divider --help)");
  }
  return Divider(line);
}

// help [VERB]: the command line has checked that a verb it names is one.
std::string RunHelp(const TCommandLine& line) {
  if (line.Operands.size() > 1) {
    throw TUsageError(
        "help takes one verb; " +
        std::string(line.Operands.size() == 2 ? "this is one too many: " : "these are too many: ") +
        WordList(line.Operands, 1));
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
    {"help", "help [VERB]        this help, or a verb's: vantorel-code help encode", kNone,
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
