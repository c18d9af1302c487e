#pragma once
// The verbs of vantorel-code, in one table that the command-line reader, the
// help and the program's dispatch all read: each verb's name, its line in
// the program's help, the options it takes besides the common ones, and what
// runs it.

#include <span>
#include <string>
#include <string_view>

namespace vantorel::cli {

struct TCommandLine;

struct TVerb {
  std::string_view Name;                      // "decode"
  std::string_view Summary;                   // its lines in the program's help, laid out
  std::span<const std::string_view> Options;  // "--bands", ...
  std::string (*Run)(const TCommandLine& line);
};

// decode, encode, series, smd, combine, divider, in the order the help lists them.
std::span<const TVerb> Verbs();
// The verb of that name (as the reader matched it, lower case), or null.
const TVerb* FindVerb(std::string_view name);

// The options every verb takes.
std::span<const std::string_view> CommonOptions();
// Options that take no value.
bool IsFlag(std::string_view option);
// Options that may be given more than once.
bool IsRepeatable(std::string_view option);

}  // namespace vantorel::cli
