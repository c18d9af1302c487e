#include "core/networks/divider_search.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <tuple>

#include "core/networks/pair_table.h"

namespace vantorel {

namespace {

enum TSide : int { kSingle, kSeriesPair, kParallelPair };

struct TCandidate {
  std::array<int, 2> Kinds{};            // top, bottom
  std::array<std::uint32_t, 4> Parts{};  // top's two, bottom's two
  double Error = 0;
};

int SideParts(int kind) { return kind == kSingle ? 1 : 2; }

TNetwork SideNetwork(int kind, std::uint32_t a, std::uint32_t b,
                     const std::vector<TDecimal>& parts) {
  if (kind == kSingle) return PartNetwork(parts[a]);
  return Canonical(Joined(kind == kSeriesPair ? TJoin::Series : TJoin::Parallel,
                          {PartNetwork(parts[a]), PartNetwork(parts[b])}));
}

std::size_t Top(const TDividerRequest& request) {
  return static_cast<std::size_t>(std::max(request.Top, 1));
}

// A ratio error with room for ties and rounding.
double Margin(double error) { return error * (1 + 1e-6) + kHair; }

// The `most` best of a count's candidates that meet the load exactly,
// nearest first, each with where it stood in `kept`.
std::vector<std::pair<std::size_t, TDividerAnswer>> Ranked(const std::vector<TCandidate>& kept,
                                                           const std::vector<TDecimal>& parts,
                                                           const TDividerRequest& request,
                                                           std::size_t most);

struct TLimits {
  double low = 0, high = std::numeric_limits<double>::infinity();
};

// The work in rough units, for the progress told: each table of pairs, and
// the walks of all nine pairings of sides together.
constexpr double kTableWork = 1;
constexpr double kWalkWork = 4;
constexpr double kWholeWork = 2 * kTableWork + kWalkWork;

class TSearch {
 public:
  TSearch(const std::vector<TDecimal>& parts, const TDividerRequest& request, TSearchSteps& steps)
      : m_ratio(request.Ratio.get_d()),
        m_request(request),
        m_steps(steps),
        m_pools(3, TCandidatePool<TCandidate>(
                       m_ratio,
                       [&parts, &request](auto& kept) {
                         std::vector<TCandidate> winners;
                         for (const auto& ranked : Ranked(kept, parts, request, Top(request)))
                           winners.push_back(kept[ranked.first]);
                         kept = std::move(winners);
                       },
                       Top(request))) {
    const std::vector<double> values = PartDoubles(parts);
    m_tables[kSingle].Values = values;
    for (std::uint32_t i = 0; i < values.size(); ++i) {
      m_tables[kSingle].First.push_back(i);
      m_tables[kSingle].Second.push_back(i);
    }
    m_steps.Piece(0, kTableWork / kWholeWork);
    const bool ties = request.Quantities.size() == parts.size() || Top(request) > 1;
    m_tables[kSeriesPair] = MakePairTable(values, TPairJoin::Series, &m_steps, ties);
    m_steps.Piece(kTableWork / kWholeWork, 2 * kTableWork / kWholeWork);
    m_tables[kParallelPair] = MakePairTable(values, TPairJoin::Parallel, &m_steps, ties);
    m_steps.Done(2 * kTableWork / kWholeWork);
    if (request.OutputLoad) m_outputLoad = ToDouble(*request.OutputLoad);
    const double load = ToDouble(request.LoadOhms);
    const double within = request.Within.get_d();
    m_loadLow = load * (1 - within) * (1 - kHair);
    m_loadHigh = load * (1 + within) * (1 + kHair);
  }

  void Run() {
    for (int top = kSingle; top <= kParallelPair; ++top) {
      for (int bottom = kSingle; bottom <= kParallelPair; ++bottom) {
        const auto share = [](int pairs) {
          return (2 * kTableWork + kWalkWork * pairs / 9) / kWholeWork;
        };
        m_steps.Piece(share(3 * top + bottom), share(3 * top + bottom + 1));
        Pair(top, bottom);
      }
    }
  }
  std::vector<TCandidate> Kept(int count) {
    return m_pools[static_cast<std::size_t>(count - 2)].Kept();
  }

 private:
  const TPairTable& Table(int kind) const { return m_tables[static_cast<std::size_t>(kind)]; }

  // Whether the drawer holds every part as often as the divider uses it.
  bool Allowed(const TCandidate& c) const {
    const std::vector<int>& quantities = m_request.Quantities;
    if (quantities.size() != m_tables[kSingle].Values.size()) return true;
    std::array<std::uint32_t, 4> used{};
    std::size_t n = 0;
    for (std::size_t side = 0; side < 2; ++side) {
      for (int j = 0; j < SideParts(c.Kinds[side]); ++j)
        used[n++] = c.Parts[2 * side + static_cast<std::size_t>(j)];
    }
    for (std::size_t i = 0; i < n; ++i) {
      const auto uses =
          std::count(used.begin(), used.begin() + static_cast<std::ptrdiff_t>(n), used[i]);
      if (uses > quantities[used[i]]) return false;
    }
    return true;
  }

  double Loaded(double bottom) const {
    return m_outputLoad > 0 ? bottom * m_outputLoad / (bottom + m_outputLoad) : bottom;
  }

  // Where the top must lie for a bottom value to meet the load.
  TLimits TopLimits(double bottom) const {
    TLimits limits;
    if (m_request.Load == TDividerLoad::Total) {
      limits.low = std::max(0.0, m_loadLow - bottom);
      limits.high = m_loadHigh - bottom;
    } else if (m_request.Load == TDividerLoad::Impedance) {
      // 1/top lies between 1/high - 1/bottom and 1/low - 1/bottom.
      const double most = 1 / m_loadLow - 1 / bottom;
      const double least = 1 / m_loadHigh - 1 / bottom;
      limits.low = most > 0 ? 1 / most : std::numeric_limits<double>::infinity();
      limits.high = least > 0 ? 1 / least : std::numeric_limits<double>::infinity();
    }
    return limits;
  }

  // Whether a bottom value, above (upward) or below the start, can still
  // give a ratio within `e` of the one asked for, whatever the top.
  // Every bound holds with the load across R2: the ratio b' / (t + b'),
  // b' = R2 | load, rises with R2 (b' does, and the top the total leaves
  // falls) and falls with R1. With the total at most `high` the top is
  // at most high - R2, so the ratio is at least
  // b' / (high - R2 + b'), which rises with R2: once beyond r + e upwards,
  // every larger R2 is too. With the total at least `low` the ratio is at
  // most b' / (low - R2 + b'), falling as R2 falls. With the impedance Z =
  // R1 | b' the ratio is 1 - Z / b', so Z from low to high puts it between
  // 1 - high / b' and 1 - low / b'.
  bool Reaches(double bottom, double e, bool upward) const {
    const double r = m_ratio;
    const double loaded = Loaded(bottom);
    if (m_request.Load == TDividerLoad::Total) {
      if (upward) {
        const double room = m_loadHigh - bottom;  // the most the top may be
        return room > 0 && loaded / (room + loaded) <= r + e;
      }
      const double least = m_loadLow - bottom;  // the least the top may be
      return least <= 0 || loaded / (least + loaded) >= r - e;
    }
    if (m_request.Load == TDividerLoad::Impedance) {
      return upward ? (r + e >= 1 || loaded <= m_loadHigh / (1 - r - e))
                    : loaded >= m_loadLow / (1 - r + e);
    }
    return true;
  }

  void Pair(int topKind, int bottomKind) {
    const TPairTable& bottoms = Table(bottomKind);
    TCandidatePool<TCandidate>& pool =
        m_pools[static_cast<std::size_t>(SideParts(topKind) + SideParts(bottomKind) - 2)];
    double start = 0;
    if (m_request.Load == TDividerLoad::Total) start = m_ratio * ToDouble(m_request.LoadOhms);
    if (m_request.Load == TDividerLoad::Impedance)
      start = ToDouble(m_request.LoadOhms) / (1 - m_ratio);
    const auto first = static_cast<std::size_t>(
        std::lower_bound(bottoms.Values.begin(), bottoms.Values.end(), start) -
        bottoms.Values.begin());
    std::size_t at = 0;
    // The share of the bottoms tried, for the progress told.
    std::size_t tried = 0;
    const auto along = [&] {
      if ((++tried & 1023) == 0 && m_steps.Watched())
        m_steps.Along(static_cast<double>(tried) / static_cast<double>(bottoms.Values.size()));
    };
    for (std::size_t i = first; i < bottoms.Values.size(); ++i) {
      if (!Reaches(bottoms.Values[i], Margin(pool.Wanted()), true)) break;
      Try(topKind, bottomKind, i, pool, at);
      along();
    }
    for (std::size_t i = first; i > 0; --i) {
      if (!Reaches(bottoms.Values[i - 1], Margin(pool.Wanted()), false)) break;
      Try(topKind, bottomKind, i - 1, pool, at);
      along();
    }
  }

  void Try(int topKind, int bottomKind, std::size_t i, TCandidatePool<TCandidate>& pool,
           std::size_t& at) {
    m_steps.Step();
    const TPairTable& tops = Table(topKind);
    const TPairTable& bottoms = Table(bottomKind);
    // The bottom as the ratio and the impedance see it: with the load across it.
    const double b = Loaded(bottoms.Values[i]);
    const TLimits limits = TopLimits(m_request.Load == TDividerLoad::Total ? bottoms.Values[i] : b);
    if (limits.low > limits.high) return;
    const double ideal = std::clamp(b * (1 - m_ratio) / m_ratio, limits.low, limits.high);
    ProbeNearest(
        tops.Values, ideal, at,
        [&](std::size_t k) {
          const double top = tops.Values[k];
          if (top < limits.low || top > limits.high) return true;  // beyond every later one
          const TCandidate c{{topKind, bottomKind},
                             {tops.First[k], tops.Second[k], bottoms.First[i], bottoms.Second[i]},
                             std::abs(b / (top + b) - m_ratio)};
          if (!Allowed(c)) return false;
          pool.Offer(c);
          return true;
        },
        Top(m_request));
  }

  double m_ratio;
  const TDividerRequest& m_request;
  TSearchSteps& m_steps;
  std::array<TPairTable, 3> m_tables;
  double m_loadLow = 0, m_loadHigh = 0;
  double m_outputLoad = 0;  // 0: none
  std::vector<TCandidatePool<TCandidate>> m_pools;
};

mpq_class Parallel(const mpq_class& a, const mpq_class& b) { return a * b / (a + b); }

bool MeetsLoad(const TDividerRequest& request, const mpq_class& total, const mpq_class& impedance) {
  if (request.Load == TDividerLoad::None) return true;
  const mpq_class load = Rational(request.LoadOhms);
  const mpq_class value = request.Load == TDividerLoad::Total ? total : impedance;
  return abs(value - load) <= load * request.Within;
}

std::vector<std::pair<std::size_t, TDividerAnswer>> Ranked(const std::vector<TCandidate>& kept,
                                                           const std::vector<TDecimal>& parts,
                                                           const TDividerRequest& request,
                                                           std::size_t most) {
  struct TRank {
    mpq_class error;
    std::tuple<std::array<std::uint32_t, 4>, std::array<int, 2>> key;
    std::size_t at;
    TDividerAnswer answer;
  };
  std::vector<TRank> ranks;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    const TCandidate& c = kept[i];
    const TNetwork top = SideNetwork(c.Kinds[0], c.Parts[0], c.Parts[1], parts);
    const TNetwork bottom = SideNetwork(c.Kinds[1], c.Parts[2], c.Parts[3], parts);
    const mpq_class r1 = NetworkOhms(top), r2 = NetworkOhms(bottom);
    const mpq_class total = r1 + r2;
    const mpq_class loaded = request.OutputLoad ? Parallel(r2, Rational(*request.OutputLoad)) : r2;
    const mpq_class impedance = Parallel(r1, loaded);
    if (!MeetsLoad(request, total, impedance)) continue;
    const mpq_class ratio = loaded / (r1 + loaded);
    std::array<std::uint32_t, 4> order = c.Parts;
    std::sort(order.begin(), order.end(), std::greater<>());
    ranks.push_back({abs(ratio - request.Ratio), std::tuple(order, c.Kinds), i,
                     TDividerAnswer{top,
                                    bottom,
                                    SideParts(c.Kinds[0]) + SideParts(c.Kinds[1]),
                                    ratio,
                                    total,
                                    impedance,
                                    mpq_class((ratio - request.Ratio) / request.Ratio * 100),
                                    {}}});
  }
  std::sort(ranks.begin(), ranks.end(), [](const TRank& x, const TRank& y) {
    const int order = cmp(x.error, y.error);
    return order != 0 ? order < 0 : x.key < y.key;
  });
  std::vector<std::pair<std::size_t, TDividerAnswer>> best;
  for (TRank& rank : ranks) {
    if (best.size() == most) break;
    const std::string formulas = Formula(rank.answer.Top) + "/" + Formula(rank.answer.Bottom);
    const bool seen = std::any_of(best.begin(), best.end(), [&formulas](const auto& b) {
      return Formula(b.second.Top) + "/" + Formula(b.second.Bottom) == formulas;
    });
    if (!seen) best.emplace_back(rank.at, std::move(rank.answer));
  }
  return best;
}

}  // namespace

std::vector<TDividerAnswer> BestDividers(const std::vector<TDecimal>& parts,
                                         const TDividerRequest& request,
                                         const TSearchControl* control) {
  if (parts.empty()) return {};
  TSearchSteps steps(control);
  TSearch search(parts, request, steps);
  search.Run();
  steps.Done(1);
  std::vector<TDividerAnswer> answers;
  std::optional<mpq_class> nearest;  // the ratio error of the best answer so far
  for (int count = 2; count <= 4; ++count) {
    // Shown only when nearer than every divider of fewer parts.
    const std::optional<mpq_class> fewer = nearest;
    for (auto& [at, answer] : Ranked(search.Kept(count), parts, request, Top(request))) {
      const mpq_class error = abs(answer.Ratio - request.Ratio);
      if (fewer && error >= *fewer) break;
      if (nearest == fewer) nearest = error;
      answers.push_back(std::move(answer));
    }
  }
  std::optional<mpq_class> load;
  if (request.OutputLoad) load = Rational(*request.OutputLoad);
  for (TDividerAnswer& answer : answers) {
    answer.Range =
        RatioRange(NetworkOhms(answer.Top), NetworkOhms(answer.Bottom), request.Tolerance, load);
  }
  return answers;
}

}  // namespace vantorel
