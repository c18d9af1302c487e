#include "cli/verb_table.h"

#include <algorithm>
#include <array>

#include "cli/command_line.h"
#include "cli/help.h"
#include "cli/network_verbs.h"
#include "cli/uncertain_decode.h"
#include "cli/verbs.h"
#include "core/code/code_words.h"
#include "core/code/typed_value.h"
#include "core/messages/ascii.h"
#include "core/messages/shown_text.h"
#include "core/messages/translation.h"

namespace vantorel::cli {

namespace {

// TRANSLATORS: the names of values and words in the usage and option lines
// of the help pages, in capitals: --bands N, --tolerance PERCENT, encode VALUE.
constexpr const char* kPercent = Marked("PERCENT");
// TRANSLATORS: the name of an option's value in the help's usage and option lines, in capitals as
// the language writes such names: a resistance (--total VALUE, encode VALUE).
constexpr const char* kValue = Marked("VALUE");

constexpr std::array<TOption, 22> kOptions{{
    {.Name = "--json", .Common = true},
    {.Name = "--help", .Short = "-h", .Common = true},
    {.Name = "--version", .Common = true},
    // TRANSLATORS: the name of an option's value in the help's usage and option lines, in capitals
    // as the language writes such names: a whole number (--bands N).
    {.Name = "--bands", .Value = Marked("N"), .Example = "5"},
    {.Name = "--tolerance", .Value = kPercent, .Example = "0.25"},
    // The encoder's own default for six bands (TEncodeRequest): encode reads
    // only a --tempco given.
    // TRANSLATORS: the name of an option's value in the help's usage and option lines, in capitals
    // as the language writes such names: a coefficient in ppm/K (--tempco PPM).
    {.Name = "--tempco", .Value = Marked("PPM"), .Example = "100", .Default = "100"},
    {.Name = "--smd"},
    // TRANSLATORS: the name of an option's value in the help's usage and option lines, in capitals
    // as the language writes such names: an E-series' name (--series NAME).
    {.Name = "--series", .Value = Marked("NAME"), .Example = "E96", .Default = "E24"},
    // TRANSLATORS: the name of an option's value in the help's usage and option lines, in capitals
    // as the language writes such names: a range of values (--range LOW..HIGH); keep the two dots.
    {.Name = "--range", .Value = Marked("LOW..HIGH"), .Example = "10..1M", .Default = "1..10M"},
    // TRANSLATORS: the name of an option's value in the help's usage and option lines, in capitals
    // as the language writes such names: a file's name (--stock FILE).
    {.Name = "--stock", .Value = Marked("FILE"), .Example = "drawer.txt"},
    {.Name = "--exclude", .Value = kValue, .Example = "10K", .Repeatable = true},
    {.Name = "--max", .Value = Marked("N"), .Example = "3", .Default = "4"},
    {.Name = "--top", .Value = Marked("N"), .Example = "3", .Default = "1"},
    // TRANSLATORS: the name of an option's value in the help's usage and option lines, in capitals
    // as the language writes such names: a ratio (--ratio R).
    {.Name = "--ratio", .Value = Marked("R"), .Example = "0.66"},
    // TRANSLATORS: the name of an option's value in the help's usage and option lines, in capitals
    // as the language writes such names: a voltage (--vin V).
    {.Name = "--vin", .Value = Marked("V"), .Example = "5"},
    {.Name = "--vout", .Value = Marked("V"), .Example = "3.3"},
    {.Name = "--total", .Value = kValue, .Example = "10K"},
    {.Name = "--impedance", .Value = kValue, .Example = "1K"},
    {.Name = "--load", .Value = kValue, .Example = "100K"},
    {.Name = "--within", .Value = kPercent, .Example = "5%", .Default = "10%"},
    {.Name = "--either-end"},
    {.Name = "--measured", .Value = kValue, .Example = "4.69K"},
}};

constexpr const char* kJson = Marked("print one JSON object");
constexpr const char* kThisHelp = Marked("this help");

constexpr std::array<TOptionHelp, 3> kProgramOptions{{
    {"--json", Marked("print JSON")},
    {"--help", Marked("this help, or a verb's: vantorel-code encode --help")},
    {"--version", Marked("print the version")},
}};

constexpr std::array<TOptionHelp, 2> kJsonOnly{{{"--json", kJson}, {"--help", kThisHelp}}};
constexpr std::array<TOptionHelp, 1> kHelpOnly{{{"--help", kThisHelp}}};
constexpr std::array<TOptionHelp, 4> kDecodeOptions{{
    {"--either-end", Marked("either end may be the first band: the readings from\n"
                            "both ends")},
    {"--measured", Marked("a meter reading, above 0: the readings whose\n"
                          "tolerance range holds it come first")},
    {"--json", Marked("one JSON object; with a set, a ? or the options above:\n"
                      "measured_ohms, candidates (rank, bands, ohms,\n"
                      "tolerance_percent, tempco_ppm_per_k, text, reversed,\n"
                      "series, in_series, low_ohms, high_ohms,\n"
                      "holds_measured), notes and tell_apart (from_ohms,\n"
                      "to_ohms, rank), every number exact")},
    {"--help", kThisHelp},
}};
constexpr std::array<TOptionHelp, 6> kEncodeOptions{{
    {"--bands", Marked("3, 4, 5 or 6 (default: the fewest of 4 and 5 that\n"
                       "show the value; 6 with --tempco)")},
    {"--tolerance", Marked("0.02 (yellow), 0.05 (grey; orange is read as 0.05 too),\n"
                           "0.1, 0.25, 0.5, 1, 2, 5 or 10; 20 means 3 bands\n"
                           "(default: 5 for 4 bands, 1 for 5 and 6)")},
    // TRANSLATORS: an option's line in the help page, beside the option; keep the line breaks and
    // lines under 56 characters: {1} the default coefficient ("100").
    {"--tempco", Marked("1, 5, 10, 15, 20, 25, 50, 100 or 250, 6 bands\n(default {1})")},
    {"--smd", Marked("the SMD markings instead: three-digit, four-digit,\nEIA-96")},
    {"--json", kJson},
    {"--help", kThisHelp},
}};
constexpr const char* kNetworkTolerance = Marked(
    // TRANSLATORS: keep "E3 and E6 20%, E12 10%..." as it is; the stock list's 5% and why.
    "each part's tolerance: the range of every answer\n"
    "when its parts lie anywhere within it (default: what\n"
    "the series is made for, E3 and E6 20%, E12 10%, E24 5%,\n"
    "E48 2%, E96 1%, E192 0.5%; for a stock list 5%, the\n"
    "widest of parts sold today, so no range is too narrow)");

constexpr const char* kTop = Marked(
    // TRANSLATORS: an option's line in the help page, beside the option; keep the line breaks and
    // lines under 56 characters: {1} the default count ("1").
    "the N best answers of each count, 1 to 20, each nearer\n"
    "than the best of fewer resistors (default {1})");

constexpr std::array<TOptionHelp, 10> kCombineOptions{{
    // TRANSLATORS: an option's line in the help page, beside the option; keep the line breaks and
    // lines under 56 characters: {1} the default series ("E24"); the line goes on in the next,
    // --range's, after the "...".
    {"--series", Marked("the parts are the values of E3, E6, E12, E24, E48,\n"
                        "E96 or E192 (default {1}) ...")},
    // TRANSLATORS: an option's line in the help page, beside the option; keep the line breaks and
    // lines under 56 characters: {1} the default range ("1..10M"); it goes on from --series' line
    // before it.
    {"--range", Marked("... from LOW to HIGH (default {1})")},
    {"--stock", Marked("the parts are those listed in FILE, one value per line\n"
                       "as values are written; # starts a comment; - reads\n"
                       "standard input (at most 5000 values, 100000 lines of\n"
                       "200 characters)")},
    {"--exclude", Marked("leave this value out (may be given again)")},
    // TRANSLATORS: an option's line in the help page, beside the option; keep the line breaks and
    // lines under 56 characters: {1} the default count ("4").
    {"--max", Marked("at most N resistors, 1 to 4 (default {1})")},
    {"--within", Marked("stop at the fewest resistors that come within PERCENT\n"
                        "of the target")},
    {"--top", kTop},
    {"--tolerance", kNetworkTolerance},
    {"--json", Marked("one JSON object per line: resistors, formula, network\n"
                      "(a tree of series, parallel and ohms), ohms,\n"
                      "target_ohms, deviation_percent (exact, as text),\n"
                      "deviation (as printed), tolerance_percent, low_ohms\n"
                      "and high_ohms (the range, exact)")},
    {"--help", kThisHelp},
}};
constexpr std::array<TOptionHelp, 11> kDividerOptions{{
    {"--ratio", Marked("the ratio R2 / (R1 + R2), above 0 and below 1")},
    {"--vin --vout", Marked("the voltages in and out (a V after them is allowed);\n"
                            "Vout below Vin, both above 0")},
    {"--total", Marked("R1 + R2 near VALUE ... (default: within 10% of 10K)")},
    {"--impedance", Marked("... or R1 | R2 (| the load) near VALUE")},
    // TRANSLATORS: an option's line in the help page, beside the option; keep the line breaks and
    // lines under 56 characters: {1} the default percentage ("10%").
    {"--within", Marked("how near (default {1})")},
    {"--load", Marked("the resistance the output drives, across R2: in the\n"
                      "ratio, the output voltage and the impedance")},
    // TRANSLATORS: an option's line in the help page, beside the option; keep the line breaks and
    // lines under 56 characters: {1} the default series ("E24"), {2} the default range ("1..10M").
    {"--series --range --stock --exclude", Marked("the parts, as for combine (default {1}, {2})")},
    {"--top", kTop},
    {"--tolerance", kNetworkTolerance},
    {"--json", Marked("one JSON object per line: resistors, top and bottom\n"
                      "(formulas), top_network and bottom_network (trees),\n"
                      "ratio, vout (with --vin), deviation_percent (exact, as\n"
                      "text), deviation (as printed), total_ohms,\n"
                      "impedance_ohms, tolerance_percent, ratio_low and\n"
                      "ratio_high, vout_low and vout_high (with --vin; the\n"
                      "range, exact); default_total_ohms, load_ohms where\n"
                      "they apply; with --vin current_amperes, top_watts and\n"
                      "bottom_watts (each resistor's), top_rating_watts and\n"
                      "bottom_rating_watts (null above 1 W)")},
    {"--help", kThisHelp},
}};

constexpr std::array<std::string_view, 2> kDecodeUsage{"[--json] @...",
                                                       "[--either-end] [--measured] [--json] @..."};
constexpr std::array<std::string_view, 2> kEncodeUsage{
    "[--bands] [--tolerance] [--tempco] [--json] @", "--smd [--json] @"};
constexpr std::array<std::string_view, 1> kOneWordUsage{"[--json] @"};
constexpr std::array<std::string_view, 1> kCombineUsage{
    "[--series= | --stock] [--range]\n[--exclude]... [--max] [--within]\n[--top] [--tolerance] "
    "[--json] @"};
constexpr std::array<std::string_view, 1> kDividerUsage{
    "(--ratio | --vin --vout)\n[--total | --impedance] [--within]\n"
    "[--series= | --stock] [--range]\n[--exclude]... [--load] [--top]\n[--tolerance] [--json]"};
constexpr std::array<std::string_view, 1> kHelpUsage{"[@]"};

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
    const std::size_t more = words.size() - last;
    // TRANSLATORS: the end of a list of words that were too many, the first
    // few of them named: {1} the named ones ("'5k', '6k', '7k', '8k', '9k'"),
    // {2} how many more there are ("3").
    list = Fill(TrN("{1} and {2} more", "{1} and {2} more", more), {list, std::to_string(more)});
  }
  return list;
}

// What a verb's one operand is, in the sentences that ask for it or refuse
// more of it ({1} the verb, {2} an example command line or the extra words,
// counted by how many there are), and whether a second word may be its unit.
struct TOperand {
  const char* Needs;
  TCounted TooMany;
  std::string_view Example;
  bool TakesUnit = true;
};

// TRANSLATORS: {1} a command's verb ("decode"), {2} the command line it
// gives as an example ("vantorel-code decode 4k7").
constexpr TOperand kValueOperand{Marked("{1} needs a value, such as: {2}"),
                                 // TRANSLATORS: {1} a command's verb ("decode"), {2} the
                                 // words given after the value, quoted ("'5k', '6k'"),
                                 // counted by how many they are.
                                 MarkedN("{1} takes one value; this is one too many: {2}",
                                         "{1} takes one value; these are too many: {2}"),
                                 "4k7"};
constexpr TOperand kSeriesValue{kValueOperand.Needs, kValueOperand.TooMany, "4.75K"};
// TRANSLATORS: {1} the verb "smd", {2} the command line it gives as an
// example ("vantorel-code smd 472").
constexpr TOperand kMarking{Marked("{1} needs a marking, such as: {2}"),
                            // TRANSLATORS: {1} the verb "smd", {2} the words given after
                            // the marking, quoted ("'5k', '6k'"), counted by how many
                            // they are.
                            MarkedN("{1} takes one marking; this is one too many: {2}",
                                    "{1} takes one marking; these are too many: {2}"),
                            "472", false};
// TRANSLATORS: {1} the verb "combine", {2} the command line it gives as an
// example ("vantorel-code combine 3.14K").
constexpr TOperand kTarget{Marked("{1} needs a target value, such as: {2}"),
                           // TRANSLATORS: {1} the verb "combine", {2} the words given
                           // after the target, quoted ("'5k', '6k'"), counted by how
                           // many they are.
                           MarkedN("{1} takes one target value; this is one too many: {2}",
                                   "{1} takes one target value; these are too many: {2}"),
                           "3.14K"};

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
  const std::string_view verb = line.Verb->Name;
  if (words.empty()) {
    const std::string example =
        "vantorel-code " + std::string(verb) + " " + std::string(operand.Example);
    throw TUsageError(Fill(Tr(operand.Needs), {verb, example}));
  }
  if (words.size() == 1) return words[0];
  if (operand.TakesUnit) {
    std::string joined = words[0];
    for (std::size_t i = 1; i < words.size(); ++i) joined += " " + words[i];
    // A unit after the first word is read with it, so the reader names what
    // is wrong ("1 mΩ" is milli); any other word is one too many.
    const std::string rest = joined.substr(words[0].size() + 1);
    if (IsUnit(rest) || ReadValue(joined).Value) return joined;
  }
  throw TUsageError(Fill(TrN(operand.TooMany, words.size() - 1), {verb, WordList(words, 1)}));
}

std::string RunDecode(const TCommandLine& line) {
  if (line.Operands.empty()) {
    throw TUsageError(
        Tr("decode needs colours, first band first, such as: vantorel-code decode yellow violet "
           "red gold"));
  }
  if (IsUncertainDecode(line)) return DecodeUncertain(line);
  return Decode({line.Operands, line.Output});
}

std::string RunEncode(const TCommandLine& line) {
  TEncodeArguments arguments;
  arguments.Value = OneOperand(line, kValueOperand);
  arguments.Bands = line.Value("--bands");
  arguments.Tolerance = line.Value("--tolerance");
  if (line.Has("--tempco")) arguments.Tempco = line.Value("--tempco");
  arguments.Output = line.Output;
  arguments.Smd = line.Has("--smd");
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
        // TRANSLATORS: {1} the word given, quoted as typed ("5"), {2} the command that shows
        // divider's help ("vantorel-code divider --help").
        Fill(Tr("divider takes no operand, only options: '{1}' is one too many (see {2})"),
             {ShownWord(line.Operands[0]), "vantorel-code divider --help"}));
  }
  return Divider(line);
}

// help [VERB]: the program's page, or the verb's, named in any case.
std::string RunHelp(const TCommandLine& line) {
  if (line.Operands.size() > 1) {
    throw TUsageError(
        // TRANSLATORS: {1} the words given after the verb, quoted ("'decode',
        // 'smd'"), counted by how many they are.
        Fill(TrN("help takes one verb; this is one too many: {1}",
                 "help takes one verb; these are too many: {1}", line.Operands.size() - 1),
             {WordList(line.Operands, 1)}));
  }
  if (line.Operands.empty()) return HelpText(nullptr);
  const TVerb* verb = FindVerb(line.Operands[0]);
  if (verb == nullptr) throw TUsageError(UnknownVerb(line.Operands[0]));
  return HelpText(verb);
}

const std::array<TVerb, 7> kVerbs{{
    {"decode",
     Marked("decode COLOUR...   the value and tolerance of 3 to 6 colours, first band\n"
            "                     first; one black band is a zero-ohm link"),
     // TRANSLATORS: the name of an option's value in the help's usage and option lines, in capitals
     // as the language writes such names: a colour (decode COLOUR...), as the verb's line writes
     // it.
     Marked("COLOUR"), kDecodeUsage, kDecodeOptions, kDecodePage, RunDecode},
    {"encode",
     Marked("encode VALUE       the colours that show a value exactly (--smd: its SMD\n"
            "                     markings)"),
     kValue, kEncodeUsage, kEncodeOptions, kEncodePage, RunEncode},
    {"series",
     Marked("series VALUE       which E-series (E3 to E192) hold a value, and the\n"
            "                     nearest value of the others"),
     kValue, kOneWordUsage, kJsonOnly, kSeriesPage, RunSeries},
    {"smd", Marked("smd MARKING        the value of an SMD marking: 472, 4R7, 4701, 10R0, 01C"),
     // TRANSLATORS: the name of an option's value in the help's usage and option lines, in capitals
     // as the language writes such names: an SMD marking (smd MARKING), as the verb's line writes
     // it.
     Marked("MARKING"), kOneWordUsage, kJsonOnly, kSmdPage, RunSmd},
    {"combine",
     Marked("combine TARGET     the best network of 1 to 4 resistors for a value, from\n"
            "                     an E-series or a stock list"),
     // TRANSLATORS: the name of an option's value in the help's usage and option lines, in capitals
     // as the language writes such names: the value to aim at (combine TARGET), as the verb's line
     // writes it.
     Marked("TARGET"), kCombineUsage, kCombineOptions, kCombinePage, RunCombine},
    {"divider",
     Marked("divider            the best voltage divider for a ratio or two voltages,\n"
            "                     up to two resistors a side"),
     nullptr, kDividerUsage, kDividerOptions, kDividerPage, RunDivider},
    {"help", Marked("help [VERB]        this help, or a verb's: vantorel-code help encode"),
     // TRANSLATORS: the name of an option's value in the help's usage and option lines, in capitals
     // as the language writes such names: a verb (help VERB), as the verb's line writes it.
     Marked("VERB"), kHelpUsage, kHelpOnly, kHelpPage, RunHelp},
}};

}  // namespace

std::span<const TOption> Options() { return kOptions; }

const TOption* FindOption(std::string_view name) {
  const auto found = std::ranges::find(kOptions, name, &TOption::Name);
  return found == kOptions.end() ? nullptr : &*found;
}

std::span<const TVerb> Verbs() { return kVerbs; }

const TVerb* FindVerb(std::string_view name) {
  const std::string lower = AsciiLower(name);
  const auto found = std::ranges::find(kVerbs, lower, &TVerb::Name);
  return found == kVerbs.end() ? nullptr : &*found;
}

std::vector<const TOption*> OptionsOf(const TOptionHelp& line) {
  std::vector<const TOption*> options;
  for (std::string_view names = line.Names; !names.empty();) {
    const std::size_t end = std::min(names.find(' '), names.size());
    options.push_back(FindOption(names.substr(0, end)));
    names.remove_prefix(std::min(end + 1, names.size()));
  }
  return options;
}

bool Takes(const TVerb& verb, const TOption& option) {
  return option.Common || std::ranges::any_of(verb.Options, [&option](const TOptionHelp& line) {
           const std::vector<const TOption*> described = OptionsOf(line);
           return std::ranges::find(described, &option) != described.end();
         });
}

std::span<const TOptionHelp> ProgramOptions() { return kProgramOptions; }

}  // namespace vantorel::cli
