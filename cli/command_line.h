#pragma once
// The command line of vantorel-code read into a verb, its operands and its
// options, by CLI11:
// - the verb is a subcommand, matched in any case;
// - options go before or after the verb (--json anywhere), as `--bands 5`
//   or `--bands=5`; `--` ends the options;
// - a word of a dash and a digit is a value, not an option (-0 is read as 0);
// - --help (-h) and --version answer at once.
// A command line that cannot be read throws TUsageError with one line.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/verbs.h"

namespace vantorel::cli {

struct TCommandLine {
  std::optional<std::string> Answer;  // the help or the version, printed as it is
  std::string Verb;                   // a name from the verb table (cli/verb_table.h)
  std::vector<std::string> Operands;  // the words after the verb, in order
  TOutput Output = TOutput::Text;
  bool Smd = false;  // encode --smd
  std::optional<std::string> Bands;
  std::optional<std::string> Tolerance;
  std::optional<std::string> Tempco;
  // The options of combine and divider as given, by name ("--series"); each
  // holds one value, --exclude any number.
  std::map<std::string, std::vector<std::string>, std::less<>> Values;
  // The value of a one-value option, if given.
  std::optional<std::string> Value(std::string_view option) const;
};

// All of argv, the program's name first; `version` is what --version prints.
TCommandLine ParseCommandLine(int argc, const char* const* argv, std::string_view version);

}  // namespace vantorel::cli
