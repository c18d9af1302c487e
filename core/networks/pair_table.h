#pragma once
// What network searches share: the parts as doubles, the sorted tables of
// every two-part value (series and parallel), the nearest-entry probe and
// the pool of near-best candidates that exact arithmetic decides between.
// Floating point only finds candidates; nothing here decides a winner.

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "core/code/decimal.h"
#include "core/networks/search_control.h"

namespace vantorel {

// Two values closer than this, relatively, may be equal in exact arithmetic.
inline constexpr double kHair = 1e-12;

// Every value of two parts i <= j joined one way, ascending, each value
// once (of pairs with the same value, the one with the smaller largest part).
struct TPairTable {
  std::vector<double> Values;
  std::vector<std::uint32_t> First, Second;  // part indices, First <= Second
};

enum class TPairJoin { Series, Parallel };

// The parts as doubles, ascending as the exact parts are.
std::vector<double> PartDoubles(const std::vector<TDecimal>& parts);
// Sorted in runs and merged, so that `steps` looks at its control every few
// milliseconds and may cancel the build.
TPairTable MakePairTable(const std::vector<double>& parts, TPairJoin join,
                         TSearchSteps* steps = nullptr);

// Calls offer(index) for the entries nearest `need` from below and from
// above, and those within a hair of them. `at` is where the search starts
// and, after, where need would go: walking from the last position is cheap
// when successive needs move a little.
template <class TOffer>
void ProbeNearest(const std::vector<double>& values, double need, std::size_t& at, TOffer&& offer) {
  const std::size_t n = values.size();
  if (at > n) at = n;
  for (int step = 0; step < 8 && at > 0 && values[at - 1] >= need; ++step) --at;
  for (int step = 0; step < 8 && at < n && values[at] < need; ++step) ++at;
  if ((at > 0 && values[at - 1] >= need) || (at < n && values[at] < need)) {
    at = static_cast<std::size_t>(std::lower_bound(values.begin(), values.end(), need) -
                                  values.begin());
  }
  if (at > 0) {
    const double edge = values[at - 1] * (1 - kHair);
    for (std::size_t k = at; k > 0 && values[k - 1] >= edge; --k) offer(k - 1);
  }
  if (at < n) {
    const double edge = values[at] * (1 + kHair);
    for (std::size_t k = at; k < n && values[k] <= edge; ++k) offer(k);
  }
}

// The candidates whose error in floating point lies within a hair of the
// best seen, for exact arithmetic to decide between. TCandidate has a
// member `Error` (a double). Where many lie that near (many networks hit a
// round target exactly), `narrow` decides between them exactly and leaves
// the winner alone, so the pool stays small and loses nothing.
template <class TCandidate>
class TCandidatePool {
 public:
  using TNarrow = std::function<void(std::vector<TCandidate>&)>;
  TCandidatePool(double scale, TNarrow narrow)
      : m_slack(scale * kHair * 16), m_narrow(std::move(narrow)) {}
  double Best() const { return m_best; }
  // The largest error a candidate may have and still be kept.
  double Reach() const { return m_best + m_slack; }
  // Wants only candidates within the slack of `error`, as if one with that
  // error had been offered (one elsewhere comes that near already).
  void Bound(double error) { m_best = std::min(m_best, error); }
  void Offer(const TCandidate& candidate) {
    if (candidate.Error > m_best + m_slack) return;
    m_best = std::min(m_best, candidate.Error);
    m_kept.push_back(candidate);
    if (m_kept.size() > kMostKept) Compact();
  }
  // What may still win, nearest first.
  std::vector<TCandidate> Kept() {
    Compact();
    return m_kept;
  }

 private:
  static constexpr std::size_t kMostKept = 4096;
  void Compact() {
    const double limit = m_best + m_slack;
    std::erase_if(m_kept, [limit](const TCandidate& c) { return c.Error > limit; });
    if (m_kept.size() > kMostKept / 2) m_narrow(m_kept);
  }
  double m_best = std::numeric_limits<double>::infinity();
  double m_slack;
  TNarrow m_narrow;
  std::vector<TCandidate> m_kept;
};

}  // namespace vantorel
