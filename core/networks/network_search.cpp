#include "core/networks/network_search.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <tuple>

#include "core/networks/pair_table.h"

namespace vantorel {

namespace {

// The shapes, by number; A to D are the candidate's parts in order.
enum TShape : int {
  kOne,            // A
  kSeries2,        // A + B
  kParallel2,      // A | B
  kSeries3,        // A + B + C
  kParallel3,      // A | B | C
  kParallelPlus,   // (A | B) + C
  kSeriesBar,      // (A + B) | C
  kSeries4,        // A + B + C + D
  kParallel4,      // A | B | C | D
  kParallelPlus2,  // (A | B) + C + D
  kSeriesBar2,     // (A + B) | C | D
  kTwoParallels,   // (A | B) + (C | D)
  kTwoSeries,      // (A + B) | (C + D)
  kParallel3Plus,  // (A | B | C) + D
  kSeries3Bar,     // (A + B + C) | D
  kNestedBar,      // ((A | B) + C) | D
  kNestedPlus,     // ((A + B) | C) + D
};

constexpr std::array<int, 17> kShapeParts{1, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};

struct TCandidate {
  int Shape = kOne;
  std::array<std::uint32_t, 4> Parts{};
  double Error = 0;
};

TNetwork Build(const TCandidate& c, const std::vector<TDecimal>& parts) {
  const auto leaf = [&](int i) { return PartNetwork(parts[c.Parts[static_cast<std::size_t>(i)]]); };
  const auto s = [](const TNetwork& x, const TNetwork& y) { return Joined(TJoin::Series, {x, y}); };
  const auto p = [](const TNetwork& x, const TNetwork& y) {
    return Joined(TJoin::Parallel, {x, y});
  };
  TNetwork a = leaf(0);
  switch (c.Shape) {
    case kOne: return a;
    case kSeries2: return s(a, leaf(1));
    case kParallel2: return p(a, leaf(1));
    case kSeries3: return s(s(a, leaf(1)), leaf(2));
    case kParallel3: return p(p(a, leaf(1)), leaf(2));
    case kParallelPlus: return s(p(a, leaf(1)), leaf(2));
    case kSeriesBar: return p(s(a, leaf(1)), leaf(2));
    case kSeries4: return s(s(a, leaf(1)), s(leaf(2), leaf(3)));
    case kParallel4: return p(p(a, leaf(1)), p(leaf(2), leaf(3)));
    case kParallelPlus2: return s(p(a, leaf(1)), s(leaf(2), leaf(3)));
    case kSeriesBar2: return p(s(a, leaf(1)), p(leaf(2), leaf(3)));
    case kTwoParallels: return s(p(a, leaf(1)), p(leaf(2), leaf(3)));
    case kTwoSeries: return p(s(a, leaf(1)), s(leaf(2), leaf(3)));
    case kParallel3Plus: return s(p(p(a, leaf(1)), leaf(2)), leaf(3));
    case kSeries3Bar: return p(s(s(a, leaf(1)), leaf(2)), leaf(3));
    case kNestedBar: return p(s(p(a, leaf(1)), leaf(2)), leaf(3));
    default: return s(p(s(a, leaf(1)), leaf(2)), leaf(3));
  }
}

// The exact winner among a count's candidates (and where it stood).
std::optional<TNetworkAnswer> Decide(const std::vector<TCandidate>& kept,
                                     const std::vector<TDecimal>& parts, const mpq_class& target,
                                     std::size_t* winner = nullptr);

double Bar(double x, double y) { return x * y / (x + y); }
// The part y with x | y = total, for x > total.
double Missing(double total, double x) { return 1 / (1 / total - 1 / x); }

// One search: the parts, the two pair tables and a pool per part count.
class TSearch {
 public:
  TSearch(const std::vector<TDecimal>& parts, const TDecimal& target)
      : m_parts(PartDoubles(parts)),
        m_series(MakePairTable(m_parts, TPairJoin::Series)),
        m_parallel(MakePairTable(m_parts, TPairJoin::Parallel)),
        m_target(ToDouble(target)),
        m_pools(4, TCandidatePool<TCandidate>(m_target, [&parts, target](auto& kept) {
                  std::size_t winner = 0;
                  if (Decide(kept, parts, Rational(target), &winner)) {
                    kept = {kept[winner]};
                  } else {
                    kept.clear();
                  }
                })) {}

  // The networks of `count` parts.
  void Run(int count) {
    switch (count) {
      case 1: SearchOne(); break;
      case 2: SearchTwo(); break;
      case 3: SearchThree(); break;
      default:
        SearchPairsOfPairs();
        SearchTripleAndOne();
        break;
    }
  }
  std::vector<TCandidate> Kept(int count) {
    return m_pools[static_cast<std::size_t>(count - 1)].Kept();
  }

 private:
  void Offer(int shape, std::array<std::uint32_t, 4> parts, double value) {
    const TCandidate c{shape, parts, std::abs(value - m_target)};
    const int count = kShapeParts[static_cast<std::size_t>(shape)];
    m_pools[static_cast<std::size_t>(count - 1)].Offer(c);
  }
  std::uint32_t Pa(const TPairTable& t, std::size_t k) const { return t.First[k]; }
  std::uint32_t Pb(const TPairTable& t, std::size_t k) const { return t.Second[k]; }

  void SearchOne() {
    std::size_t at = 0;
    ProbeNearest(m_parts, m_target, at, [&](std::size_t k) {
      Offer(kOne, {static_cast<std::uint32_t>(k), 0, 0, 0}, m_parts[k]);
    });
  }

  void SearchTwo() {
    const std::array<std::pair<const TPairTable*, int>, 2> tables{
        {{&m_series, kSeries2}, {&m_parallel, kParallel2}}};
    for (const auto& entry : tables) {
      const TPairTable& table = *entry.first;
      const int shape = entry.second;
      std::size_t at = 0;
      ProbeNearest(table.Values, m_target, at, [&](std::size_t k) {
        Offer(shape, {Pa(table, k), Pb(table, k), 0, 0}, table.Values[k]);
      });
    }
  }

  // A pair from a table and a part C, the pair joined to C.
  void SearchThree() {
    const double t = m_target;
    for (std::uint32_t c = 0; c < m_parts.size(); ++c) {
      const double x = m_parts[c];
      std::size_t at = 0;
      if (x < t) {
        ProbeNearest(m_series.Values, t - x, at, [&](std::size_t k) {
          Offer(kSeries3, {Pa(m_series, k), Pb(m_series, k), c, 0}, m_series.Values[k] + x);
        });
        ProbeNearest(m_parallel.Values, t - x, at = 0, [&](std::size_t k) {
          Offer(kParallelPlus, {Pa(m_parallel, k), Pb(m_parallel, k), c, 0},
                m_parallel.Values[k] + x);
        });
      } else if (x > t) {
        const double need = Missing(t, x);
        ProbeNearest(m_parallel.Values, need, at, [&](std::size_t k) {
          Offer(kParallel3, {Pa(m_parallel, k), Pb(m_parallel, k), c, 0},
                Bar(m_parallel.Values[k], x));
        });
        ProbeNearest(m_series.Values, need, at = 0, [&](std::size_t k) {
          Offer(kSeriesBar, {Pa(m_series, k), Pb(m_series, k), c, 0}, Bar(m_series.Values[k], x));
        });
      }
    }
  }

  // Two pairs joined: the first pair walks up its table, the second's need
  // walks down, so one cursor serves the whole walk. When both come from the
  // same table the first is the smaller (in series) or larger (in parallel).
  void PairWithPair(const TPairTable& first, const TPairTable& second, TJoin join, int shape,
                    bool same) {
    const double t = m_target;
    std::size_t at = second.Values.size();
    for (std::size_t i = 0; i < first.Values.size(); ++i) {
      const double x = first.Values[i];
      if (join == TJoin::Series && (x >= t || (same && x > t / 2 * (1 + kHair)))) break;
      if (join == TJoin::Parallel && (x <= t || (same && x < 2 * t * (1 - kHair)))) continue;
      const double need = join == TJoin::Series ? t - x : Missing(t, x);
      ProbeNearest(second.Values, need, at, [&](std::size_t k) {
        const double y = second.Values[k];
        Offer(shape, {first.First[i], first.Second[i], second.First[k], second.Second[k]},
              join == TJoin::Series ? x + y : Bar(x, y));
      });
    }
  }

  void SearchPairsOfPairs() {
    PairWithPair(m_series, m_series, TJoin::Series, kSeries4, true);
    PairWithPair(m_parallel, m_parallel, TJoin::Parallel, kParallel4, true);
    PairWithPair(m_parallel, m_series, TJoin::Series, kParallelPlus2, false);
    PairWithPair(m_series, m_parallel, TJoin::Parallel, kSeriesBar2, false);
    PairWithPair(m_parallel, m_parallel, TJoin::Series, kTwoParallels, true);
    PairWithPair(m_series, m_series, TJoin::Parallel, kTwoSeries, true);
  }

  // Three parts and a fourth, D, joined to them: D and one part C of the
  // three are tried, the other two come from a pair table. Where the three
  // are all series or all parallel, C is the largest of them, which bounds it.
  void SearchTripleAndOne() {
    const double t = m_target;
    const std::size_t n = m_parts.size();
    for (std::uint32_t d = 0; d < n; ++d) {
      const double dv = m_parts[d];
      if (dv < t) {
        const double x = t - dv;  // what the three must make, D in series after them
        const auto from = std::upper_bound(m_parts.begin(), m_parts.end(), x) - m_parts.begin();
        for (auto c = static_cast<std::uint32_t>(from); c < n; ++c) {
          const double cv = m_parts[c];
          const double need = Missing(x, cv);
          std::size_t at = 0;
          if (cv <= 3 * x * (1 + kHair)) {
            ProbeNearest(m_parallel.Values, need, at, [&](std::size_t k) {
              Offer(kParallel3Plus, {Pa(m_parallel, k), Pb(m_parallel, k), c, d},
                    Bar(m_parallel.Values[k], cv) + dv);
            });
          }
          ProbeNearest(m_series.Values, need, at = 0, [&](std::size_t k) {
            Offer(kNestedPlus, {Pa(m_series, k), Pb(m_series, k), c, d},
                  Bar(m_series.Values[k], cv) + dv);
          });
        }
      } else if (dv > t) {
        const double y = Missing(t, dv);  // what the three must make, D across them
        for (std::uint32_t c = 0; c < n && m_parts[c] < y; ++c) {
          const double cv = m_parts[c];
          std::size_t at = 0;
          if (cv >= y / 3 * (1 - kHair)) {
            ProbeNearest(m_series.Values, y - cv, at, [&](std::size_t k) {
              Offer(kSeries3Bar, {Pa(m_series, k), Pb(m_series, k), c, d},
                    Bar(m_series.Values[k] + cv, dv));
            });
          }
          ProbeNearest(m_parallel.Values, y - cv, at = 0, [&](std::size_t k) {
            Offer(kNestedBar, {Pa(m_parallel, k), Pb(m_parallel, k), c, d},
                  Bar(m_parallel.Values[k] + cv, dv));
          });
        }
      }
    }
  }

  std::vector<double> m_parts;
  TPairTable m_series, m_parallel;
  double m_target;
  std::vector<TCandidatePool<TCandidate>> m_pools;
};

// The exact winner among a count's candidates: nearest, then the smaller
// largest part, then the smaller parts in order from the largest, then the
// earlier shape.
std::optional<TNetworkAnswer> Decide(const std::vector<TCandidate>& kept,
                                     const std::vector<TDecimal>& parts, const mpq_class& target,
                                     std::size_t* winner) {
  std::optional<TNetworkAnswer> best;
  mpq_class bestError;
  std::array<std::uint32_t, 4> bestKey{};
  int bestShape = 0;
  for (const TCandidate& c : kept) {
    const int count = kShapeParts[static_cast<std::size_t>(c.Shape)];
    std::array<std::uint32_t, 4> key = c.Parts;  // the places a shape leaves are 0
    std::sort(key.begin(), key.end(), std::greater<>());
    const TNetwork network = Build(c, parts);
    const mpq_class ohms = NetworkOhms(network);
    const mpq_class error = abs(ohms - target);
    if (best) {
      const int order = cmp(error, bestError);
      if (order > 0 || (order == 0 && std::tie(key, c.Shape) >= std::tie(bestKey, bestShape)))
        continue;
    }
    best =
        TNetworkAnswer{Canonical(network), count, ohms, mpq_class((ohms - target) / target * 100)};
    bestError = error;
    bestKey = key;
    bestShape = c.Shape;
    if (winner != nullptr) *winner = static_cast<std::size_t>(&c - kept.data());
  }
  return best;
}

}  // namespace

std::vector<TNetworkAnswer> BestNetworks(const std::vector<TDecimal>& parts, const TDecimal& target,
                                         int mostParts) {
  if (parts.empty()) return {};
  mostParts = std::clamp(mostParts, 1, kMostNetworkParts);
  TSearch search(parts, target);
  const mpq_class exactTarget = Rational(target);
  std::vector<TNetworkAnswer> answers;
  for (int count = 1; count <= mostParts; ++count) {
    search.Run(count);
    std::optional<TNetworkAnswer> answer = Decide(search.Kept(count), parts, exactTarget);
    if (!answer) continue;
    const mpq_class error = abs(answer->Ohms - exactTarget);
    if (!answers.empty() && error >= abs(answers.back().Ohms - exactTarget)) continue;
    answers.push_back(std::move(*answer));
    if (error == 0) break;  // nothing with more parts can come nearer
  }
  return answers;
}

}  // namespace vantorel
