#include "startup/start_output.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/messages/shown_text.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace vantorel {

namespace {

// The user's standard error while it is held, else standard error itself.
std::atomic<int> g_userError{STDERR_FILENO};
// Where standard error goes while it is held.
int g_held = -1;
// Our own lines for a start that goes on, said once the window shows.
std::string g_onceShown;

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' && std::string_view(value) != "0";
}

void WriteAll(int fd, const char* text, std::size_t length) {
  while (length > 0) {
    const ssize_t written = write(fd, text, length);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;  // nowhere else to say it
    text += written;
    length -= static_cast<std::size_t>(written);
  }
}

// A sanitizer's report is never held: it may end the program at once.
void ReportTo([[maybe_unused]] int fd) {
#if defined(__SANITIZE_ADDRESS__)
  __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<std::intptr_t>(fd)));
#endif
}

}  // namespace

void HoldStartOutput() {
  if (IsSet("VANTOREL_START_MESSAGES") || IsSet("QT_LOGGING_RULES") || IsSet("QT_DEBUG_PLUGINS"))
    return;
  // A file in memory: it takes no address space of the process, so it
  // holds even when the start runs out of it.
  const int held = memfd_create("vantorel-start-messages", MFD_CLOEXEC);
  if (held < 0) return;
  const int user = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
  if (user < 0 || dup2(held, STDERR_FILENO) < 0) {
    if (user >= 0) close(user);
    close(held);
    return;
  }
  g_held = held;
  g_userError = user;
  ReportTo(user);
}

void ReleaseStartOutput() {
  if (g_held < 0) return;
  std::fflush(stderr);
  const int user = g_userError;
  dup2(user, STDERR_FILENO);
  g_userError = STDERR_FILENO;
  ReportTo(STDERR_FILENO);
  WriteAll(STDERR_FILENO, g_onceShown.data(), g_onceShown.size());
  g_onceShown.clear();
  // Qt's and fontconfig's lines echo outside text (a locale's name, a
  // folder from the environment): each is passed on escaped, line by line.
  std::string held;
  char buffer[4096];
  off_t at = 0;
  for (ssize_t n; (n = pread(g_held, buffer, sizeof buffer, at)) > 0; at += n)
    held.append(buffer, static_cast<std::size_t>(n));
  for (std::size_t start = 0; start < held.size();) {
    const std::size_t end = std::min(held.find('\n', start), held.size());
    const std::string line =
        ShownWord(std::string_view(held).substr(start, end - start), held.size(), TQuotes::None) +
        "\n";
    WriteAll(STDERR_FILENO, line.data(), line.size());
    start = end + 1;
  }
  close(g_held);
  close(user);
  g_held = -1;
}

void SayOnceShown(const std::string& line) {
  if (g_held < 0) {
    WriteAll(STDERR_FILENO, line.data(), line.size());
    return;
  }
  g_onceShown += line;
}

void WriteStartLine(const char* text, std::size_t length) { WriteAll(g_userError, text, length); }

void EndStart(const char* text, std::size_t length) {
  static std::atomic<bool> ending{false};
  if (ending.exchange(true)) {
    // The first is writing and ends the process in a moment; should it have
    // been stopped in its write (a signal on its own thread), end anyway.
    sleep(2);
    _exit(1);
  }
  WriteStartLine(text, length);
  _exit(1);
}

}  // namespace vantorel
