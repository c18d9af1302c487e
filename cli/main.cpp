// vantorel-code: the resistor colour code on the command line.
//
//   vantorel-code decode COLOUR...     colours to value, tolerance, coefficient
//   vantorel-code encode VALUE [...]   value to colours (--smd: to SMD markings)
//   vantorel-code series VALUE         the E-series that hold a value, or their nearest
//   vantorel-code smd MARKING          an SMD marking to its value
//
// Exit status 0 on success, 2 on any invalid input or usage, with one line on
// standard error and nothing on standard output; 1 when the answer could not
// be written whole (a full disk, a closed output, a closed pipe), with one
// line on standard error.

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "cli/verbs.h"
#include "core/shown_text.h"
#include "core/standard_files.h"
#include "core/typed_value.h"

namespace {

using namespace vantorel;
using namespace vantorel::cli;

constexpr int kUsageStatus = 2;
constexpr int kWriteStatus = 1;

// A line longer than this is cut: it names what is wrong well before.
constexpr std::size_t kMostLineCharacters = 400;
// Extra words named by their first few.
constexpr std::size_t kMostListedWords = 5;

// Writes all of `text` to a file, through interruptions and short writes;
// false with errno set when it could not.
bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = write(fd, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// One line, whatever the message holds: outside text that slipped into it
// unescaped is escaped by the rule every echo follows, and it is cut.
int Fail(const std::string& message, int status) {
  const std::string line = "vantorel-code: " + ShownWord(message, kMostLineCharacters) + "\n";
  // Nothing is left to tell a failed write of the error line to.
  WriteAll(STDERR_FILENO, line);
  return status;
}

// "'5k', '6k'": the words in the order given, the first few of many.
std::string WordList(const std::vector<std::string>& words, std::size_t from) {
  std::string list;
  const std::size_t last = std::min(words.size(), from + kMostListedWords);
  for (std::size_t i = from; i < last; ++i) {
    list += (i == from ? "'" : ", '") + ShownWord(words[i]) + "'";
  }
  if (last < words.size()) list += " and " + std::to_string(words.size() - last) + " more";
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

// The answer on standard output, whole, or the reason it is not there.
int WriteAnswer(const std::string& answer, const TStandardFiles& files) {
  if (files.WasClosed(TStandardFile::Output)) {
    return Fail("cannot write the answer: standard output is closed", kWriteStatus);
  }
  // close() reports what a file system kept back until the file was closed.
  if (!WriteAll(STDOUT_FILENO, answer) || close(STDOUT_FILENO) != 0) {
    return Fail(std::string("cannot write the answer: ") + std::strerror(errno), kWriteStatus);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const TStandardFiles files = MakeStandardFilesValid();
  try {
    const TCommandLine line =
        ParseCommandLine(argc, argv, std::string("vantorel-code ") + VANTOREL_VERSION);
    return WriteAnswer(line.Answer ? *line.Answer : Run(line), files);
  } catch (const TUsageError& e) {
    return Fail(e.what(), kUsageStatus);
  }
}
