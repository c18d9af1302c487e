#pragma once
// The command line of vantorel-code read into a verb, its operands and its
// options. Our own reader rather than a library's, so that every message is
// worded like the rest of the tool's and every rule is ours:
// - the verb is the first word that is no option, in any case;
// - options go before or after the verb (--json anywhere), as `--bands 5`
//   or `--bands=5`; `--` ends the options;
// - a word starting with "-" and a digit or a point is a value, not an
//   option (-0 is read as a value);
// - --help (-h) and --version win over everything else.
// A command line that cannot be read throws TUsageError with one line.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/verbs.h"

namespace vantorel::cli {

enum class TAction { Run, Help, Version };

struct TCommandLine {
  TAction Action = TAction::Run;
  std::string Verb;                   // "decode", "encode", "series", "smd"; empty for the program
  std::vector<std::string> Operands;  // the words after the verb, in order
  TOutput Output = TOutput::Text;
  bool Smd = false;  // encode --smd
  std::optional<std::string> Bands;
  std::optional<std::string> Tolerance;
  std::optional<std::string> Tempco;
};

// The verbs in the order help lists them.
std::span<const std::string_view> VerbNames();

// The arguments without the program's name.
TCommandLine ParseCommandLine(std::span<const std::string_view> arguments);

}  // namespace vantorel::cli
