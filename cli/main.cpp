// vantorel-code: the resistor colour code on the command line.
//
//   vantorel-code decode COLOUR...     colours to value, tolerance, coefficient
//   vantorel-code encode VALUE [...]   value to colours (--smd: to SMD markings)
//   vantorel-code series VALUE         the E-series that hold a value, or their nearest
//   vantorel-code smd MARKING          an SMD marking to its value
//   vantorel-code combine TARGET       the best network of 1 to 4 resistors for a value
//   vantorel-code divider --ratio R    the best voltage divider
// (the verbs and their options: cli/verb_table.cpp)
//
// Exit status 0 on success, 2 on any invalid input or usage, with one line on
// standard error and nothing on standard output.

#include <cstdio>
#include <string>

#include "cli/command_line.h"
#include "cli/verb_table.h"
#include "cli/verbs.h"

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

// The verb table says what runs each verb.
std::string Run(const TCommandLine& line) { return FindVerb(line.Verb)->Run(line); }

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
