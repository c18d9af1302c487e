#include "cli/search_progress.h"

#include <unistd.h>

#include <string>

#include "core/messages/translation.h"

namespace vantorel::cli {

namespace {

constexpr auto kQuietFor = std::chrono::seconds(1);

// The line is a courtesy, not an answer: a failed write of it changes
// nothing of what the command does or says.
void Put(const std::string& text) {
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, text.data(), text.size());
}

}  // namespace

TSearchProgressLine::TSearchProgressLine()
    : m_terminal(isatty(STDERR_FILENO) == 1), m_start(std::chrono::steady_clock::now()) {
  m_control.Progress = [this](int percent) { Show(percent); };
}

TSearchProgressLine::~TSearchProgressLine() {
  // Back to the line's start, the line erased (ECMA-48 EL), the cursor left there.
  if (m_shown) Put("\r\x1b[K");
}

void TSearchProgressLine::Show(int percent) {
  if (!m_shown && std::chrono::steady_clock::now() - m_start < kQuietFor) return;
  m_shown = true;
  // TRANSLATORS: shown on the terminal while a long search runs, rewritten in place: {1} a
  // percentage ("40").
  Put("\r\x1b[Kvantorel-code: " + Fill(Tr("searching, {1}% done"), {std::to_string(percent)}));
}

}  // namespace vantorel::cli
