// vantorel-code: the resistor colour code on the command line.
//
//   vantorel-code decode COLOUR...     colours to value, tolerance, coefficient
//   vantorel-code encode VALUE [...]   value to colours (--smd: to SMD markings)
//   vantorel-code series VALUE         the E-series that hold a value, or their nearest
//   vantorel-code smd MARKING          an SMD marking to its value
//
// Exit status 0 on success, 2 on any invalid input or usage, with one line on
// standard error and nothing on standard output.

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "cli/verbs.h"
#include "core/code_words.h"
#include "core/typed_value.h"

namespace {

using namespace vantorel;
using namespace vantorel::cli;

constexpr int kUsageStatus = 2;

// One line, whatever the message holds: a control character that slipped
// into it is shown escaped rather than breaking the line.
int Fail(const std::string& message) {
  std::string line = "vantorel-code: ";
  for (const char c : message) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned>(byte));
      line += escaped;
    } else {
      line += c;
    }
  }
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
  return kUsageStatus;
}

// "'5k', '6k'": the words in the order given.
std::string WordList(const std::vector<std::string>& words, std::size_t from) {
  std::string list;
  for (std::size_t i = from; i < words.size(); ++i) {
    list += (i == from ? "'" : ", '") + ShownWord(words[i]) + "'";
  }
  return list;
}

// The one operand of encode, series and smd. A value written with a space
// and not quoted ("4.7 kΩ") arrives as two words; read together they are
// one value, else the extra words are named in order.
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
    // Words without digits after the first are the unit: read them with it,
    // so the reader names what is wrong ("1 mΩ" is milli).
    const bool unitOnly = std::all_of(words.begin() + 1, words.end(), [](const std::string& w) {
      return w.find_first_of("0123456789") == std::string::npos;
    });
    if (unitOnly || ReadValue(joined).Value) return joined;
  }
  throw TUsageError(line.Verb + " takes one " + std::string(what.substr(what.find(' ') + 1)) +
                    "; " + (words.size() == 2 ? "this is one too many: " : "these are too many: ") +
                    WordList(words, 1));
}

std::string Run(const TCommandLine& line) {
  if (line.Verb == "decode") {
    if (line.Operands.empty()) {
      throw TUsageError(
          "decode needs colours, first band first, such as: vantorel-code decode yellow violet "
          "red gold");
    }
    return Decode({line.Operands, line.Output});
  }
  if (line.Verb == "encode") {
    TEncodeArguments arguments;
    arguments.Value = OneOperand(line, "a value", "4k7");
    arguments.Bands = line.Bands;
    arguments.Tolerance = line.Tolerance;
    arguments.Tempco = line.Tempco;
    arguments.Output = line.Output;
    arguments.Smd = line.Smd;
    return Encode(arguments);
  }
  if (line.Verb == "series") return Series({OneOperand(line, "a value", "4.75K"), line.Output});
  return Smd({OneOperand(line, "a marking", "472"), line.Output});
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const TCommandLine line =
        ParseCommandLine(argc, argv, std::string("vantorel-code ") + VANTOREL_VERSION);
    const std::string output = line.Answer ? *line.Answer : Run(line);
    std::fwrite(output.data(), 1, output.size(), stdout);
    return 0;
  } catch (const TUsageError& e) {
    return Fail(e.what());
  }
}
