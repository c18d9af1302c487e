// vantorel-code: the resistor colour code on the command line. main makes
// the standard files valid, starts the translation, reads the command line
// and runs its verb (cli/verb_table.cpp), and writes the answer or one line
// of refusal: status 0 on success, 2 on any invalid input or usage with
// nothing on standard output, 1 when the answer could not be written whole
// (a full disk, a closed output, a closed pipe).

#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "cli/verb_table.h"
#include "cli/verbs.h"
#include "core/messages/shown_text.h"
#include "core/messages/standard_files.h"
#include "core/messages/translation.h"

namespace {

using namespace vantorel;
using namespace vantorel::cli;

constexpr int kUsageStatus = 2;
constexpr int kWriteStatus = 1;

// A line longer than this is cut: it names what is wrong well before.
constexpr std::size_t kMostLineCharacters = 400;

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
// unescaped has its controls and format characters escaped (its echoes were
// escaped whole when the message was made), and it is cut.
int Fail(const std::string& message, int status) {
  const std::string line = "vantorel-code: " + ShownLine(message, kMostLineCharacters) + "\n";
  // Nothing is left to tell a failed write of the error line to.
  WriteAll(STDERR_FILENO, line);
  return status;
}

// The answer on standard output, whole, or the reason it is not there.
int WriteAnswer(const std::string& answer, const TStandardFiles& files) {
  if (files.WasClosed(TStandardFile::Output)) {
    return Fail(Tr("cannot write the answer: standard output is closed"), kWriteStatus);
  }
  // close() reports what a file system kept back until the file was closed.
  if (!WriteAll(STDOUT_FILENO, answer) || close(STDOUT_FILENO) != 0) {
    // TRANSLATORS: {1} the system's reason, in the user's language ("No space left on device").
    return Fail(Fill(Tr("cannot write the answer: {1}"), {std::strerror(errno)}), kWriteStatus);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const TStandardFiles files = MakeStandardFilesValid();
  StartTranslation();
  try {
    const TCommandLine line =
        ParseCommandLine(argc, argv, std::string("vantorel-code ") + VANTOREL_VERSION);
    return WriteAnswer(line.Answer ? *line.Answer : line.Verb->Run(line), files);
  } catch (const TUsageError& e) {
    return Fail(e.what(), kUsageStatus);
  }
}
