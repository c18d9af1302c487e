#pragma once
// The command line of vantorel-code read into a verb, its operands and its
// options, by getopt_long with the options of the verb table:
// - the verb is the first word that is no option, in any case;
// - options go before or after the verb, as `--bands 5` or `--bands=5`, each
//   by its whole name; `--` ends the options;
// - a word of a dash and a digit is a word, not an option (-0 is 0);
// - the word after an option is its value, whatever it is, but `--`;
// - --help (-h) answers whatever else the line holds; --version too, unless
//   an option is given no value or a flag one.
// A command line that cannot be read throws TUsageError with one line.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/verbs.h"

namespace vantorel::cli {

struct TVerb;

struct TCommandLine {
  std::optional<std::string> Answer;  // the help or the version, printed as it is
  const TVerb* Verb = nullptr;        // a row of the verb table (cli/verb_table.h)
  std::vector<std::string> Operands;  // the words after the verb, in order
  TOutput Output = TOutput::Text;
  // Every option given, by name ("--bands"), with its values in order (a
  // flag's are empty).
  std::map<std::string_view, std::vector<std::string>, std::less<>> Given;

  bool Has(std::string_view option) const;
  // The value given to a one-value option, else its default, if it has one.
  std::optional<std::string> Value(std::string_view option) const;
  // Every value given to an option, in order.
  std::vector<std::string> Values(std::string_view option) const;
};

// All of argv, the program's name first; `version` is what --version prints.
TCommandLine ParseCommandLine(int argc, const char* const* argv, std::string_view version);

// The refusal of a word that names no verb, with the nearest verb if it is a
// near miss.
std::string UnknownVerb(std::string_view word);

}  // namespace vantorel::cli
