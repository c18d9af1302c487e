#include "cli/help.h"

#include <algorithm>
#include <array>

#include "cli/verb_table.h"
#include "core/messages/display_width.h"
#include "core/messages/translation.h"

namespace vantorel::cli {

namespace {

// The program's page: {1} stands for its verbs' lines, {2} for its options;
// its examples are as the verbs' pages' (help.h).
// TRANSLATORS: the program's help page; keep its layout (the columns, the lines under 80
// characters). {1} is filled with the verbs' lines, {2} with the options' lines; the examples stay
// as they are.
constexpr const char* kProgram = Marked(R"(Usage: vantorel-code VERB [OPTIONS] ARGUMENTS...

The resistor colour code on the command line: colours to values, values to
colours, E-series, SMD markings, resistor combinations and voltage dividers,
exactly.

Verbs (in any case):
{1}

Options (before or after the verb; each verb's own in its help):
{2}
Values as people write them: 4700, 4.7k, 4k7, 4R7, R47, 0R22, 1M5, 2G2,
4,7k, 4.7 kΩ, 2.2 Mohm, 10 OHM, 470 R, 0. A lower-case m would mean milli.

Examples:
  vantorel-code decode yellow violet red gold
      4.7K Ohm   ± 5%
  vantorel-code encode 4k7
      yellow violet red gold
  vantorel-code smd 01C
      10K Ohm   EIA-96: 01 is 100, C is x 100
  vantorel-code smd 47R
      3.01 Ohm   EIA-96: 47 is 301, R is x 0.01; with R for the point, 47R is 47 Ohm
  vantorel-code combine 3.14K --series E12 --max 3
      parts   network            value     deviation   at ±10%
      1       3.3K               3.3K      +5.1%       2.97K..3.63K
      2       3.3K | 68K         ~3.147K   +0.23%      ~2.833K..~3.462K
      3       1.5K + 820 + 820   3.14K     0%          2.826K..3.454K
  vantorel-code divider --ratio 0.66 --total 10K --series E12
      parts   R1            R2            ratio      deviation   R1 + R2   R1 | R2   at ±10%
      2       3.3K          6.8K          ~0.67327   +2.01%      10.1K     ~2.222K   ~0.62769..~0.71579
      3       3.3K          5.6K + 820    ~0.66049   +0.07%      9.72K     ~2.18K    ~0.61416..~0.70395
      4       2.2K + 1.2K   3.3K + 3.3K   0.66       0%          10K       2.244K    ~0.61364..~0.70349

Exit status: 0 on success, 2 on invalid input or usage, with one line on
standard error.
)");

}  // namespace

const char* const kDecodePage =
    // TRANSLATORS: the decode verb's help page; keep its layout and lines under 80 characters. {1}
    // is filled with its options' lines; the examples stay as they are.
    Marked(R"(Prints the value and tolerance of 3 to 6 colours, first band first, as the
window's result box writes them (6 bands: and the temperature coefficient).
3 bands: two digits and a multiplier (20 percent); 4 bands: two digits,
multiplier, tolerance; 5 bands: three digits, multiplier, tolerance; 6 bands:
as 5, then the coefficient. One black band is a zero-ohm link.

Colours: black brown red orange yellow green blue violet (purple) grey (gray)
white gold silver pink, in any case, as IEC 60062:2016 has them: pink is the
multiplier x 0.001; orange (0.05%) and yellow (0.02%) are tolerances too.
Grey is read as 0.05%, as most published tables have it (the 2016 edition
gives 0.01%; published tables disagree). The colour names of every language
the program speaks are read too, with or without accents: braun, marron,
marrón, rosso, czerwony, красный, 赤...

A band that cannot be told for sure is the colours it may be, joined by |
(red|brown), or ? for a band that cannot be read at all. decode then lists
every reading the bands allow, most plausible first: with --measured, those
whose tolerance holds the meter reading; then a value of the E-series its
tolerance is made for (20% E6, 10% E12, 5% E24, 2% E48, 1% E96, finer
E192); then, with --measured, the nearest; then read from the end given;
then each set's colours in the order named. A gold or silver band is no
digit, so never the first. Without --measured, the list ends with the meter
readings that only one of the first readings holds.

Options:
{1}
Examples:
  vantorel-code decode yellow violet red gold
      4.7K Ohm   ± 5%
  vantorel-code decode --either-end gold red violet yellow
      1   4.7K Ohm   ± 5%   yellow violet red gold   in E24, the series of ± 5%, read from the other end
      read from the end given, band 1 (first digit) cannot be gold
  vantorel-code decode yellow 'violet|blue' red gold
      1   4.7K Ohm   ± 5%   yellow violet red gold   in E24, the series of ± 5%
      2   4.6K Ohm   ± 5%   yellow blue red gold     not in E24, the series of ± 5%
      Meter readings that tell the first ones apart:
        4.37K to 4.465K: only reading 2
        4.83K to 4.935K: only reading 1
  vantorel-code decode brown black black red brown brown
      10K Ohm   ± 1%   100 ppm/K
  vantorel-code decode blue green yellow orange
      650K Ohm   ± 0.05%
  vantorel-code decode brown black pink gold
      0.01 Ohm   ± 5%
  vantorel-code decode black
      0 Ohm   zero-ohm link
  vantorel-code decode --json red red orange gold
      {"bands":["red","red","orange","gold"],"ohms":22000,"tolerance_percent":5,"tempco_ppm_per_k":null,"text":"22K Ohm   ± 5%"}
)");

const char* const kEncodePage =
    // TRANSLATORS: the encode verb's help page; keep its layout and lines under 80 characters. {1}
    // is filled with its options' lines; the examples stay as they are.
    Marked(R"(Prints the colours that show a value exactly, first band first; 0 is a
zero-ohm link, one black band. With --smd, the SMD markings that show it.

Values as people write them: 4700, 4.7k, 4k7, 4R7, R47, 0R22, 1M5, 2G2,
4,7k, 4.7 kΩ, 2.2 Mohm, 10 OHM, 470 R, 0. A lower-case m would mean milli.

Options:
{1}
Examples:
  vantorel-code encode 4k7
      yellow violet red gold
  vantorel-code encode 4.75K --bands 6 --tempco 50
      yellow violet green brown brown red
  vantorel-code encode '2.2 Mohm' --tolerance 1
      red red green brown
  vantorel-code encode 0.047 --tolerance 0.02
      yellow violet pink yellow
  vantorel-code encode 0
      black
  vantorel-code encode --smd 10K
      three-digit  103
      four-digit   1002
      EIA-96       01C
)");

const char* const kSeriesPage =
    // TRANSLATORS: the series verb's help page; keep its layout and lines under 80 characters. {1}
    // is filled with its options' lines; the examples stay as they are.
    Marked(R"(Prints one line per E-series (IEC 60063: E3, E6, E12, E24, E48, E96, E192):
that it contains the value, or its nearest member (both when the value lies
exactly halfway) and how far that lies from the value, in percent of the
value: to hundredths, or to two significant digits when it is smaller.

Options:
{1}
Examples:
  vantorel-code series 4.75K
      E3    nearest 4.7K (-1.05%)
      E6    nearest 4.7K (-1.05%)
      E12   nearest 4.7K (-1.05%)
      E24   nearest 4.7K (-1.05%)
      E48   nearest 4.64K (-2.32%)
      E96   contains 4.75K
      E192  contains 4.75K
  vantorel-code --json series 1M
      {"ohms":1000000,"in":["E3","E6","E12","E24","E48","E96","E192"],"nearest":{}}
)");

const char* const kSmdPage =
    // TRANSLATORS: the smd verb's help page; keep its layout and lines under 80 characters. {1} is
    // filled with its options' lines; the examples stay as they are.
    Marked(R"(Prints the value of the marking printed on a surface-mount resistor:
  three-digit   two digits and a power of ten: 472 is 47 x 10^2; R marks the
                point: 4R7 is 4.7, R47 is 0.47
  four-digit    three digits and a power of ten: 4701 is 470 x 10^1; R marks
                the point: 10R0 is 10
  EIA-96        a code 01 to 96 for the E96 values in order and a multiplier
                letter: Z 0.001, Y or R 0.01, X or S 0.1, A 1, B or H 10,
                C 100, D 1000, E 10000, F 100000
  zero-ohm      0, 000 or 0000
Letters in either case. vantorel-code encode --smd VALUE goes the other way.

Options:
{1}
Examples:
  vantorel-code smd 472
      4.7K Ohm   three-digit: 47 x 10^2
  vantorel-code smd 10R0
      10 Ohm   four-digit: R marks the point
  vantorel-code smd 01C
      10K Ohm   EIA-96: 01 is 100, C is x 100
  vantorel-code smd 47R
      3.01 Ohm   EIA-96: 47 is 301, R is x 0.01; with R for the point, 47R is 47 Ohm
  vantorel-code smd --json 4701
      {"marking":"4701","kind":"four-digit","ohms":4700,"text":"4.7K Ohm"}
)");

const char* const kHelpPage =
    // TRANSLATORS: the help verb's help page; keep its layout and lines under 80 characters. {1} is
    // filled with its options' lines.
    Marked(R"(The program's help, or a verb's: vantorel-code help encode prints what
vantorel-code encode --help prints.

Options:
{1})");

namespace {

// A verb's usage lines from its row: "Usage: vantorel-code encode [--bands N]
// ... VALUE", a second form under the first, a form's next line under its
// first option.
std::string UsageLines(const TVerb& verb) {
  // TRANSLATORS: the word that starts a help page's usage line ("Usage: vantorel-code encode ..."),
  // as the program's own page starts.
  const std::string usage = Tr("Usage:");
  const std::string command = " vantorel-code " + std::string(verb.Name) + " ";
  std::string text;
  for (const std::string_view form : verb.Usage) {
    text += text.empty() ? usage : "\n" + std::string(DisplayWidth(usage), ' ');
    text += command;
    std::string_view rest = form;
    while (!rest.empty()) {
      const std::size_t end = std::min(rest.find_first_of(" \n"), rest.size());
      const std::string_view token = rest.substr(0, end);
      const char gap = end < rest.size() ? rest[end] : '\0';
      rest.remove_prefix(std::min(end + 1, rest.size()));
      // "[--series=", "--vout)", "@...": an option or the operand between marks.
      const std::size_t name = token.find("--");
      if (name != std::string_view::npos) {
        const std::size_t after = std::min(token.find_first_of(")]=", name), token.size());
        const TOption* option = FindOption(token.substr(name, after - name));
        const bool byDefault = after < token.size() && token[after] == '=';
        text += token.substr(0, after);
        if (byDefault) text += " " + std::string(option->Default);
        if (option->Value != nullptr && !byDefault) text += " " + std::string(Tr(option->Value));
        text += token.substr(after + (byDefault ? 1 : 0));
      } else if (const std::size_t at = token.find('@'); at != std::string_view::npos) {
        text +=
            std::string(token.substr(0, at)) + Tr(verb.Operand) + std::string(token.substr(at + 1));
      } else {
        text += token;
      }
      if (gap == ' ') text += ' ';
      if (gap == '\n') text += "\n" + std::string(DisplayWidth(usage) + DisplayWidth(command), ' ');
    }
  }
  return text + "\n";
}

// "--bands N", "-h, --help".
std::string Written(const TOption& option) {
  std::string text = option.Short.empty() ? "" : std::string(option.Short) + ", ";
  text += option.Name;
  if (option.Value != nullptr) text += " " + std::string(Tr(option.Value));
  return text;
}

// An entry of this many columns or fewer has its text beside it; the
// texts start three columns after the widest of these.
constexpr std::size_t kMostBeside = 24;

// The lines of a page's options: the options of each line, then its text,
// its {1}, {2}... filled with their defaults. The texts start in one column,
// no nearer than `column`.
std::string OptionLines(std::span<const TOptionHelp> lines, std::size_t column = 0) {
  std::vector<std::string> names;
  for (const TOptionHelp& line : lines) {
    std::string written;
    for (const TOption* option : OptionsOf(line))
      written += (written.empty() ? "" : ", ") + Written(*option);
    names.push_back(written);
    if (DisplayWidth(written) <= kMostBeside)
      column = std::max(column, 2 + DisplayWidth(written) + 3);
  }
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::array<std::string_view, 4> defaults{};
    const std::vector<const TOption*> options = OptionsOf(lines[i]);
    for (std::size_t j = 0; j < options.size() && j < defaults.size(); ++j)
      defaults[j] = options[j]->Default;
    const std::string described =
        Fill(Tr(lines[i].Text), {defaults[0], defaults[1], defaults[2], defaults[3]});
    text += "  " + names[i];
    const std::size_t used = 2 + DisplayWidth(names[i]);
    text += used + 3 <= column ? std::string(column - used, ' ') : "\n" + std::string(column, ' ');
    for (const char c : described)
      text += c == '\n' ? "\n" + std::string(column, ' ') : std::string(1, c);
    text += "\n";
  }
  return text;
}

// The program's page: its verbs' lines and its options from the verb table,
// the options in the column of the verbs' texts.
std::string ProgramHelp() {
  constexpr std::size_t kVerbTextColumn = 21;
  std::string verbs;
  for (const TVerb& verb : Verbs()) verbs += "  " + std::string(Tr(verb.Summary)) + "\n";
  verbs.pop_back();
  return Fill(Tr(kProgram), {verbs, OptionLines(ProgramOptions(), kVerbTextColumn)});
}

}  // namespace

std::string HelpText(const TVerb* verb) {
  if (verb == nullptr) return ProgramHelp();
  return UsageLines(*verb) + "\n" + Fill(Tr(verb->Page), {OptionLines(verb->Options)});
}

}  // namespace vantorel::cli
