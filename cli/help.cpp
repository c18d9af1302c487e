#include "cli/help.h"

#include "cli/verb_table.h"
#include "core/messages/translation.h"

namespace vantorel::cli {

namespace {

// Each example is the command, then what it prints indented by six spaces;
// the tests run every one of them and compare. A translated page keeps its
// examples as they are: the answers are the same in every language.

constexpr const char* kProgram = Marked(R"(Usage: vantorel-code VERB [OPTIONS] ARGUMENTS...

The resistor colour code on the command line: colours to values, values to
colours, E-series, SMD markings, resistor combinations and voltage dividers,
exactly.

Verbs (in any case):
@VERBS@

Options (before or after the verb; each verb's own in its help):
  --json             print JSON
  -h, --help         this help, or a verb's: vantorel-code encode --help
  --version          print the version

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
      1   3.3K               3.3K     +5.1%
      2   3.3K | 68K         3.147K   +0.23%
      3   1.5K + 820 + 820   3.14K    0%
  vantorel-code divider --vin 5 --vout 3.3 --total 10K
      2   R1 3.6K          R2 6.8K          3.2692 V   -0.93%      total 10.4K    impedance 2.354K
      3   R1 3.6K | 130K   R2 6.8K          3.3 V      +0.00035%   total 10.30K   impedance 2.312K
      4   R1 1.8K + 1.6K   R2 3.3K + 3.3K   3.3 V      0%          total 10K      impedance 2.244K

Exit status: 0 on success, 2 on invalid input or usage, with one line on
standard error.
)");

constexpr const char* kDecode = Marked(R"(Usage: vantorel-code decode [--json] COLOUR...

Prints the value and tolerance of 3 to 6 colours, first band first, as the
window's result box writes them (6 bands: and the temperature coefficient).
3 bands: two digits and a multiplier (20 percent); 4 bands: two digits,
multiplier, tolerance; 5 bands: three digits, multiplier, tolerance; 6 bands:
as 5, then the coefficient. One black band is a zero-ohm link.

Colours: black brown red orange yellow green blue violet (purple) grey (gray)
white gold silver pink, in any case, as IEC 60062:2016 has them: pink is the
multiplier x 0.001; orange (0.05%) and yellow (0.02%) are tolerances too.
Grey is read as 0.05%, as most published tables have it (the 2016 edition
gives 0.01%; published tables disagree). German, French and Spanish names
are read too, with or without accents: braun, marron, marrón, café, gold,
or, dorado, oro...

Options:
  --json       print one JSON object
  -h, --help   this help

Examples:
  vantorel-code decode yellow violet red gold
      4.7K Ohm   ± 5%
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

constexpr const char* kEncode = Marked(
    R"(Usage: vantorel-code encode [--bands N] [--tolerance PERCENT] [--tempco PPM] [--json] VALUE
       vantorel-code encode --smd [--json] VALUE

Prints the colours that show a value exactly, first band first; 0 is a
zero-ohm link, one black band. With --smd, the SMD markings that show it.

Values as people write them: 4700, 4.7k, 4k7, 4R7, R47, 0R22, 1M5, 2G2,
4,7k, 4.7 kΩ, 2.2 Mohm, 10 OHM, 470 R, 0. A lower-case m would mean milli.

Options:
  --bands N              3, 4, 5 or 6 (default: the fewest of 4 and 5 that
                         show the value; 6 with --tempco)
  --tolerance PERCENT    0.02 (yellow), 0.05 (grey; orange is read as 0.05 too),
                         0.1, 0.25, 0.5, 1, 2, 5 or 10; 20 means 3 bands
                         (default: 5 for 4 bands, 1 for 5 and 6)
  --tempco PPM           1, 5, 10, 15, 20, 25, 50, 100 or 250, 6 bands
                         (default 100)
  --smd                  the SMD markings instead: three-digit, four-digit,
                         EIA-96
  --json                 print one JSON object
  -h, --help             this help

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

constexpr const char* kSeries = Marked(R"(Usage: vantorel-code series [--json] VALUE

Prints one line per E-series (IEC 60063: E3, E6, E12, E24, E48, E96, E192):
that it contains the value, or its nearest member (both when the value lies
exactly halfway) and how far that lies from the value, in percent of the
value: to hundredths, or to two significant digits when it is smaller.

Options:
  --json       print one JSON object
  -h, --help   this help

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

constexpr const char* kSmd = Marked(R"(Usage: vantorel-code smd [--json] MARKING

Prints the value of the marking printed on a surface-mount resistor:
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
  --json       print one JSON object
  -h, --help   this help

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

constexpr const char* kHelp = Marked(R"(Usage: vantorel-code help [VERB]

The program's help, or a verb's: vantorel-code help encode prints what
vantorel-code encode --help prints.

Options:
  -h, --help         this help
)");

}  // namespace

// The program's page with its list of verbs, from the verb table.
std::string ProgramHelp() {
  std::string verbs;
  for (const TVerb& verb : Verbs()) verbs += "  " + std::string(Tr(verb.Summary.data())) + "\n";
  std::string page = Tr(kProgram);
  page.replace(page.find("@VERBS@\n"), 8, verbs);
  return page;
}

std::string HelpText(std::string_view verb) {
  if (verb == "decode") return Tr(kDecode);
  if (verb == "encode") return Tr(kEncode);
  if (verb == "series") return Tr(kSeries);
  if (verb == "smd") return Tr(kSmd);
  if (verb == "combine") return CombineHelp();
  if (verb == "divider") return DividerHelp();
  if (verb == "help") return Tr(kHelp);
  return ProgramHelp();
}

}  // namespace vantorel::cli
