#pragma once
// How a caller steers a long network search from outside: a flag that
// cancels it from any thread, and a report of how far it has come. The
// searches (network_search.h, divider_search.h) look at the flag every few
// thousand steps of their inner loops, a few microseconds of work apart, so
// a cancel takes effect within a millisecond or so.

#include <atomic>
#include <exception>
#include <functional>

namespace vantorel {

struct TSearchControl {
  // Set from any thread; the search then throws TSearchCancelled.
  std::atomic<bool> Cancelled{false};
  // Called from the searching thread, at most once per percent, rising.
  std::function<void(int percent)> Progress;
};

struct TSearchCancelled : std::exception {
  const char* what() const noexcept override { return "the network search was cancelled"; }
};

// What a search keeps of its control: its steps counted, the flag looked at
// every kStepsPerCheck of them, and the share of the work done told as a
// percent when it rises. Without a control every call is a test of a null.
class TSearchSteps {
 public:
  explicit TSearchSteps(const TSearchControl* control) : m_control(control) {}

  // One step of an inner loop (a probe, a few comparisons).
  void Step() {
    if (m_control != nullptr && ++m_steps >= kStepsPerCheck) Look();
  }
  // After a larger piece of work (a millisecond's): throws TSearchCancelled
  // when the flag is set.
  void Check() {
    if (m_control != nullptr) Look();
  }
  // A piece of the work begins, from `from` to `to` of the whole (0 to 1).
  void Piece(double from, double to) {
    m_from = from;
    m_to = to;
    Done(from);
  }
  // `share` of the piece begun is done, 0 to 1.
  void Along(double share) { Done(m_from + (m_to - m_from) * share); }
  // `done` of the whole, 0 to 1: the percent is told when it rises.
  void Done(double done) {
    if (m_control == nullptr) return;
    Look();
    const int percent = static_cast<int>(done * 100);
    if (percent > m_percent && percent <= 100) {
      m_percent = percent;
      if (m_control->Progress) m_control->Progress(percent);
    }
  }
  bool Watched() const { return m_control != nullptr; }

 private:
  static constexpr int kStepsPerCheck = 4096;
  void Look() {
    m_steps = 0;
    if (m_control->Cancelled.load(std::memory_order_relaxed)) throw TSearchCancelled{};
  }
  const TSearchControl* m_control;
  int m_steps = 0;
  int m_percent = 0;
  double m_from = 0, m_to = 1;
};

}  // namespace vantorel
