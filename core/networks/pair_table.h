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
#include <type_traits>
#include <utility>
#include <vector>

#include "core/code/decimal.h"
#include "core/networks/search_control.h"

namespace vantorel {

// Two values closer than this, relatively, may be equal in exact arithmetic.
inline constexpr double kHair = 1e-12;

// Every value of two parts i <= j joined one way, ascending, each value
// once (of pairs with the same value, the one with the smaller largest part)
// unless every pair of a value is kept (MakePairTable's keepTies).
struct TPairTable {
  std::vector<double> Values;
  std::vector<std::uint32_t> First, Second;  // part indices, First <= Second
};

enum class TPairJoin { Series, Parallel };

// The parts as doubles, ascending as the exact parts are.
std::vector<double> PartDoubles(const std::vector<TDecimal>& parts);
// Sorted in runs and merged, so that `steps` looks at its control every few
// milliseconds and may cancel the build.
// With `keepTies`, every pair of a value is kept, not only the first.
TPairTable MakePairTable(const std::vector<double>& parts, TPairJoin join,
                         TSearchSteps* steps = nullptr, bool keepTies = false);

// Calls offer(index) for the `count` entries nearest `need` from below and
// the `count` from above that offer takes, and those within a hair of the
// farthest of them. offer returns whether it took the entry (a network that
// uses a part more often than the drawer holds is not taken), or nothing
// for always. `at` is where the search starts and, after, where need would
// go: walking from the last position is cheap when successive needs move a
// little.
template <class TOffer>
void ProbeNearest(const std::vector<double>& values, double need, std::size_t& at, TOffer&& offer,
                  std::size_t count = 1) {
  const std::size_t n = values.size();
  if (at > n) at = n;
  for (int step = 0; step < 8 && at > 0 && values[at - 1] >= need; ++step) --at;
  for (int step = 0; step < 8 && at < n && values[at] < need; ++step) ++at;
  if ((at > 0 && values[at - 1] >= need) || (at < n && values[at] < need)) {
    at = static_cast<std::size_t>(std::lower_bound(values.begin(), values.end(), need) -
                                  values.begin());
  }
  const auto take = [&offer](std::size_t k) {
    if constexpr (std::is_same_v<decltype(offer(k)), void>) {
      offer(k);
      return true;
    } else {
      return static_cast<bool>(offer(k));
    }
  };
  // Below: entries down from at - 1 until `count` are taken, then those a
  // hair below the last taken.
  std::size_t k = at, taken = 0;
  double edge = 0;
  for (; k > 0 && taken < count; --k) {
    if (take(k - 1)) {
      ++taken;
      edge = values[k - 1] * (1 - kHair);
    }
  }
  for (; taken > 0 && k > 0 && values[k - 1] >= edge; --k) take(k - 1);
  // Above, the same upwards.
  taken = 0;
  for (k = at; k < n && taken < count; ++k) {
    if (take(k)) {
      ++taken;
      edge = values[k] * (1 + kHair);
    }
  }
  for (; taken > 0 && k < n && values[k] <= edge; ++k) take(k);
}

// The candidates whose error in floating point lies within a hair of the
// `top` best seen, for exact arithmetic to decide between. TCandidate has a
// member `Error` (a double). The top errors are counted as distinct only
// when a hair apart, so that one network found twice with errors an ulp
// apart never takes two places: the reach is never tighter than the top-th
// network's. Where many lie that near (many networks hit a round target
// exactly), `narrow` decides between them exactly and leaves the `top`
// winners alone, so the pool stays small and loses nothing.
template <class TCandidate>
class TCandidatePool {
 public:
  using TNarrow = std::function<void(std::vector<TCandidate>&)>;
  TCandidatePool(double scale, TNarrow narrow, std::size_t top = 1)
      : m_slack(scale * kHair * 16),
        m_narrow(std::move(narrow)),
        m_top(std::max<std::size_t>(top, 1)) {}
  // The error that still matters: the top-th best seen, or the bound.
  double Wanted() const { return m_wanted; }
  // The largest error a candidate may have and still be kept.
  double Reach() const { return m_wanted + m_slack; }
  // Wants only candidates within the slack of `error`, as if that many with
  // that error had been offered (one elsewhere comes that near already).
  void Bound(double error) {
    m_bound = std::min(m_bound, error);
    Update();
  }
  void Offer(const TCandidate& candidate) {
    if (candidate.Error > m_wanted + m_slack) return;
    Count(candidate.Error);
    m_kept.push_back(candidate);
    if (m_kept.size() > kMostKept) Compact();
  }
  // What may still be among the top, in no order.
  std::vector<TCandidate> Kept() {
    Compact();
    return m_kept;
  }

 private:
  static constexpr std::size_t kMostKept = 4096;
  void Count(double error) {
    const auto at = std::lower_bound(m_errors.begin(), m_errors.end(), error - m_slack);
    if (at != m_errors.end() && *at <= error + m_slack) {
      *at = std::min(*at, error);
      Update();
      return;
    }
    m_errors.insert(at, error);
    if (m_errors.size() > m_top) m_errors.pop_back();
    Update();
  }
  void Update() {
    m_wanted = m_errors.size() < m_top ? m_bound : std::min(m_bound, m_errors.back());
  }
  void Compact() {
    const double limit = Reach();
    std::erase_if(m_kept, [limit](const TCandidate& c) { return c.Error > limit; });
    if (m_kept.size() > kMostKept / 2) m_narrow(m_kept);
  }
  double m_bound = std::numeric_limits<double>::infinity();
  double m_wanted = std::numeric_limits<double>::infinity();  // Wanted(), kept up to date
  double m_slack;
  TNarrow m_narrow;
  std::size_t m_top;
  std::vector<double> m_errors;  // the top distinct errors seen, ascending
  std::vector<TCandidate> m_kept;
};

}  // namespace vantorel
