#pragma once
// The verbs of vantorel-code and their options, in one table that the
// command-line reader, the help pages and the program's dispatch all read.
// An option: its name, its value's name, an example and its default. A verb:
// its name, its line in the program's help, its usage, the options its help
// page describes (which are the options it takes, besides the common ones),
// and what runs it.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vantorel::cli {

struct TCommandLine;

struct TOption {
  std::string_view Name;        // "--bands"
  std::string_view Short{};     // "-h", or empty
  const char* Value = nullptr;  // its value's name in the help, marked ("PERCENT"); null for a flag
  std::string_view Example{};   // a value for it, where one is missing or cannot be read ("5")
  std::string_view Default{};   // what it is when not given, as its help says ("E24"), or empty
  bool Repeatable = false;      // given again and again: --exclude
  bool Common = false;          // taken before any verb and by every verb: --json, --help
};

// A line of a help page's options: the options it describes, one or a few
// together ("--vin --vout"), and its text, marked; {1}, {2}... stand for
// their defaults.
struct TOptionHelp {
  std::string_view Names;
  const char* Text;
};

struct TVerb {
  std::string_view Name;  // "decode"
  const char* Summary;    // its lines in the program's help, laid out, marked
  const char* Operand;    // the name of its words in its usage, marked ("COLOUR"), or null
  // Its usage, one form a line ('\n' goes on under the form's start): each
  // option is written with its value's name, or with its default where a
  // '=' follows it ("[--series= | --stock]" is "[--series E24 | --stock
  // FILE]"); @ is the operand.
  std::span<const std::string_view> Usage;
  std::span<const TOptionHelp> Options;  // the options of its help page, in order
  const char* Page;  // the rest of its help page, marked; {1} is its options (help.h)
  std::string (*Run)(const TCommandLine& line);
};

// Every option, in the order the refusals suggest them.
std::span<const TOption> Options();
// The option of that name ("--bands"), or null.
const TOption* FindOption(std::string_view name);

// decode, encode, series, smd, combine, divider and help, in the order the
// help lists them.
std::span<const TVerb> Verbs();
// The verb of that name, in any case, or null.
const TVerb* FindVerb(std::string_view name);
// The options a line of a help page describes, in order.
std::vector<const TOption*> OptionsOf(const TOptionHelp& line);
// Whether the verb takes the option: a common one, or one its page describes.
bool Takes(const TVerb& verb, const TOption& option);

// The options of the program's own help page: the common ones.
std::span<const TOptionHelp> ProgramOptions();

}  // namespace vantorel::cli
