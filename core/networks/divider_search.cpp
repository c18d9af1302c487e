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

// A ratio error with room for ties and rounding.
double Margin(double error) { return error * (1 + 1e-6) + kHair; }

// The exact winner among a count's candidates (and where it stood); none
// when none meets the load exactly.
std::optional<TDividerAnswer> Decide(const std::vector<TCandidate>& kept,
                                     const std::vector<TDecimal>& parts,
                                     const TDividerRequest& request, std::size_t* winner = nullptr);

struct TLimits {
  double low = 0, high = std::numeric_limits<double>::infinity();
};

// The work in rough units, for the progress told: each table of pairs, and
// the walks of all nine pairings of sides together.
constexpr double kTableWork = 3;
constexpr double kWalkWork = 2;
constexpr double kWholeWork = 2 * kTableWork + kWalkWork;

class TSearch {
 public:
  TSearch(const std::vector<TDecimal>& parts, const TDividerRequest& request, TSearchSteps& steps)
      : m_ratio(request.Ratio.get_d()),
        m_request(request),
        m_steps(steps),
        m_pools(3, TCandidatePool<TCandidate>(m_ratio, [&parts, &request](auto& kept) {
                  std::size_t winner = 0;
                  if (Decide(kept, parts, request, &winner)) {
                    kept = {kept[winner]};
                  } else {
                    kept.clear();
                  }
                })) {
    const std::vector<double> values = PartDoubles(parts);
    m_tables[kSingle].Values = values;
    for (std::uint32_t i = 0; i < values.size(); ++i) {
      m_tables[kSingle].First.push_back(i);
      m_tables[kSingle].Second.push_back(i);
    }
    m_steps.Piece(0, kTableWork / kWholeWork);
    m_tables[kSeriesPair] = MakePairTable(values, TPairJoin::Series, &m_steps);
    m_steps.Piece(kTableWork / kWholeWork, 2 * kTableWork / kWholeWork);
    m_tables[kParallelPair] = MakePairTable(values, TPairJoin::Parallel, &m_steps);
    m_steps.Done(2 * kTableWork / kWholeWork);
    const double load = ToDouble(request.LoadOhms);
    const double within = request.Within.get_d();
    m_loadLow = load * (1 - within) * (1 - kHair);
    m_loadHigh = load * (1 + within) * (1 + kHair);
  }

  void Run() {
    for (int top = kSingle; top <= kParallelPair; ++top) {
      for (int bottom = kSingle; bottom <= kParallelPair; ++bottom) {
        Pair(top, bottom);
        m_steps.Done((2 * kTableWork + kWalkWork * (3 * top + bottom + 1) / 9) / kWholeWork);
      }
    }
  }
  std::vector<TCandidate> Kept(int count) {
    return m_pools[static_cast<std::size_t>(count - 2)].Kept();
  }

 private:
  const TPairTable& Table(int kind) const { return m_tables[static_cast<std::size_t>(kind)]; }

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
  bool Reaches(double bottom, double e, bool upward) const {
    const double r = m_ratio;
    if (m_request.Load == TDividerLoad::Total) {
      return upward ? bottom <= (r + e) * m_loadHigh : bottom >= (r - e) * m_loadLow;
    }
    if (m_request.Load == TDividerLoad::Impedance) {
      // ratio = 1 - (R1 | R2) / R2
      return upward ? (r + e >= 1 || bottom <= m_loadHigh / (1 - r - e))
                    : bottom >= m_loadLow / (1 - r + e);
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
    for (std::size_t i = first; i < bottoms.Values.size(); ++i) {
      if (!Reaches(bottoms.Values[i], Margin(pool.Best()), true)) break;
      Try(topKind, bottomKind, i, pool, at);
    }
    for (std::size_t i = first; i > 0; --i) {
      if (!Reaches(bottoms.Values[i - 1], Margin(pool.Best()), false)) break;
      Try(topKind, bottomKind, i - 1, pool, at);
    }
  }

  void Try(int topKind, int bottomKind, std::size_t i, TCandidatePool<TCandidate>& pool,
           std::size_t& at) {
    m_steps.Step();
    const TPairTable& tops = Table(topKind);
    const TPairTable& bottoms = Table(bottomKind);
    const double b = bottoms.Values[i];
    const TLimits limits = TopLimits(b);
    if (limits.low > limits.high) return;
    const double ideal = std::clamp(b * (1 - m_ratio) / m_ratio, limits.low, limits.high);
    ProbeNearest(tops.Values, ideal, at, [&](std::size_t k) {
      const double top = tops.Values[k];
      if (top < limits.low || top > limits.high) return;
      const TCandidate c{{topKind, bottomKind},
                         {tops.First[k], tops.Second[k], bottoms.First[i], bottoms.Second[i]},
                         std::abs(b / (top + b) - m_ratio)};
      pool.Offer(c);
    });
  }

  double m_ratio;
  const TDividerRequest& m_request;
  TSearchSteps& m_steps;
  std::array<TPairTable, 3> m_tables;
  double m_loadLow = 0, m_loadHigh = 0;
  std::vector<TCandidatePool<TCandidate>> m_pools;
};

bool MeetsLoad(const TDividerRequest& request, const mpq_class& total, const mpq_class& impedance) {
  if (request.Load == TDividerLoad::None) return true;
  const mpq_class load = Rational(request.LoadOhms);
  const mpq_class value = request.Load == TDividerLoad::Total ? total : impedance;
  return abs(value - load) <= load * request.Within;
}

std::optional<TDividerAnswer> Decide(const std::vector<TCandidate>& kept,
                                     const std::vector<TDecimal>& parts,
                                     const TDividerRequest& request, std::size_t* winner) {
  std::optional<TDividerAnswer> best;
  mpq_class bestError;
  std::tuple<std::array<std::uint32_t, 4>, std::array<int, 2>> bestKey;
  for (const TCandidate& c : kept) {
    const TNetwork top = SideNetwork(c.Kinds[0], c.Parts[0], c.Parts[1], parts);
    const TNetwork bottom = SideNetwork(c.Kinds[1], c.Parts[2], c.Parts[3], parts);
    const mpq_class r1 = NetworkOhms(top), r2 = NetworkOhms(bottom);
    const mpq_class total = r1 + r2;
    const mpq_class impedance = r1 * r2 / total;
    if (!MeetsLoad(request, total, impedance)) continue;
    const mpq_class ratio = r2 / total;
    const mpq_class error = abs(ratio - request.Ratio);
    std::array<std::uint32_t, 4> order = c.Parts;
    std::sort(order.begin(), order.end(), std::greater<>());
    const auto key = std::tuple(order, c.Kinds);
    if (best) {
      const int compared = cmp(error, bestError);
      if (compared > 0 || (compared == 0 && key >= bestKey)) continue;
    }
    best = TDividerAnswer{
        top,   bottom,    SideParts(c.Kinds[0]) + SideParts(c.Kinds[1]),           ratio,
        total, impedance, mpq_class((ratio - request.Ratio) / request.Ratio * 100)};
    bestError = error;
    bestKey = key;
    if (winner != nullptr) *winner = static_cast<std::size_t>(&c - kept.data());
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
  std::vector<TDividerAnswer> answers;
  for (int count = 2; count <= 4; ++count) {
    std::optional<TDividerAnswer> answer = Decide(search.Kept(count), parts, request);
    if (!answer) continue;
    if (!answers.empty() &&
        abs(answer->Ratio - request.Ratio) >= abs(answers.back().Ratio - request.Ratio))
      continue;
    answers.push_back(std::move(*answer));
  }
  return answers;
}

}  // namespace vantorel
