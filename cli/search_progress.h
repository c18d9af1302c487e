#pragma once
// The progress of a long network search on standard error: when a search
// has run for more than a second and standard error is a terminal, one line
// ("vantorel-code: searching, 42% done") rewritten in place as the percent
// rises and cleared when the search ends, however it ends. Nothing at all
// when standard error is not a terminal, so logs and pipes stay clean.

#include <chrono>

#include "core/networks/search_control.h"

namespace vantorel::cli {

class TSearchProgressLine {
 public:
  TSearchProgressLine();
  ~TSearchProgressLine();
  TSearchProgressLine(const TSearchProgressLine&) = delete;
  TSearchProgressLine& operator=(const TSearchProgressLine&) = delete;

  // What the search is given; null when there is no terminal to tell.
  const TSearchControl* Control() const { return m_terminal ? &m_control : nullptr; }

 private:
  void Show(int percent);

  TSearchControl m_control;
  bool m_terminal = false;
  bool m_shown = false;
  std::chrono::steady_clock::time_point m_start;
};

}  // namespace vantorel::cli
