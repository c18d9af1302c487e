#include "core/networks/network_shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace vantorel {

// Why the search is complete. Each shape is searched with all its pieces
// but one tried in turn and the last, y, looked up in a sorted list (the
// parts, or a table of two-part values). With the pieces tried fixed, the
// value rises with y: x + y does and so does x | y = xy / (x + y). So the
// nearest value comes from one of the two entries beside the "need", the y
// that would hit the target exactly, and ProbeNearest offers both (and any a
// hair from them). Where no y hits it, because x + y > t or x | y < t for
// every y, the need is 0 or below, or infinite, and the probe offers the
// smallest or the largest entry, which is then the nearest. So every choice
// that is tried offers its best network, a part repeated as often as the
// shape holds it (A + A + A + A is a pair A + A twice, (A | A | A) + B the
// pair A | A, the part A and the part B). Where `top` networks are wanted,
// the probe offers the `top` nearest on each side, and the `top` best of
// the choice are among them, the value being monotone in y; where the drawer
// forbids a network (a part used more often than it holds), the probe walks
// on past it to the next it may take, and the tables keep every pair of a
// value, so an allowed pair is never hidden behind a forbidden one of the
// same value.
//
// What remains is which choices are not tried. Each bound below skips only
// choices whose error, bounded from below by what the parts can make, lies
// beyond the pool's reach: the top-th best error seen so far, or the error
// that a network of fewer parts already reaches (Bound), plus the pool's slack. The
// pool would turn every such candidate away, and its reach only shrinks, so
// skipping them loses nothing. No bound is set by the target alone.

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Bounds worked out in floating point are loosened by this much, relatively,
// so that their rounding never skips what exact arithmetic would keep.
constexpr double kLoosen = 4 * kHair;
double Lower(double v) { return v * (v > 0 ? 1 - kLoosen : 1 + kLoosen); }
double Upper(double v) { return v * (v > 0 ? 1 + kLoosen : 1 - kLoosen); }

double Bar(double x, double y) { return x * y / (x + y); }
// The y with x | y = total, for x > total (0 or below where total is).
double Missing(double total, double x) { return 1 / (1 / total - 1 / x); }
// The need for y in x | y = t: infinite where x <= t, for then x | y < t for every y.
double ParallelNeed(double t, double x) { return x > t ? Missing(t, x) : kInfinity; }

}  // namespace

// The work of each count in rough units, for the progress told: building a
// table of pairs costs about what a pass over it does.
constexpr double kTableWork = 1;
constexpr std::array<double, 4> kCountWork{0, 1, 2 * kTableWork + 1, 9};

TShapeSearch::TShapeSearch(std::vector<double> parts, double target,
                           const TCandidatePool<TCandidate>::TNarrow& narrow, TSearchSteps& steps,
                           int mostParts, std::size_t top, std::vector<int> quantities)
    : m_parts(std::move(parts)),
      m_quantities(std::move(quantities)),
      m_top(std::max<std::size_t>(top, 1)),
      m_target(target),
      m_pools(4, TCandidatePool<TCandidate>(target, narrow, top)),
      m_steps(steps) {
  m_whole = 0;
  for (int count = 1; count <= mostParts; ++count)
    m_whole += kCountWork[static_cast<std::size_t>(count - 1)];
  m_whole = std::max(m_whole, 1.0);
}

// The work before this piece is done; the piece takes `weight` units.
void TShapeSearch::Begin(double weight) {
  m_done += m_weight;
  m_weight = weight;
  m_steps.Piece(m_done / m_whole, (m_done + weight) / m_whole);
}

// Step i of n of the piece begun: the flag is looked at every few thousand
// steps, the progress every 256.
void TShapeSearch::Along(std::size_t i, std::size_t n) {
  m_steps.Step();
  if ((i & 255) == 0 && m_steps.Watched())
    m_steps.Along(static_cast<double>(i) / static_cast<double>(n));
}

TCandidatePool<TCandidate>& TShapeSearch::Pool(int count) {
  return m_pools[static_cast<std::size_t>(count - 1)];
}
void TShapeSearch::Bound(int count, double error) { Pool(count).Bound(error); }
std::vector<TCandidate> TShapeSearch::Kept(int count) { return Pool(count).Kept(); }

// No network whose error is at least leastError can enter the pool.
bool TShapeSearch::Hopeless(int count, double leastError) {
  return Lower(leastError) > Pool(count).Reach();
}

// Whether the drawer holds every part as often as the network uses it.
bool TShapeSearch::Counted(int shape, const std::array<std::uint32_t, 4>& parts) const {
  const auto n = static_cast<std::size_t>(kShapeParts[static_cast<std::size_t>(shape)]);
  for (std::size_t i = 0; i < n; ++i) {
    const auto uses =
        std::count(parts.begin(), parts.begin() + static_cast<std::ptrdiff_t>(n), parts[i]);
    if (uses > m_quantities[parts[i]]) return false;
  }
  return true;
}

bool TShapeSearch::Offer(int shape, std::array<std::uint32_t, 4> parts, double value) {
  if (!m_quantities.empty() && !Counted(shape, parts)) return false;
  const TCandidate c{shape, parts, std::abs(value - m_target)};
  Pool(kShapeParts[static_cast<std::size_t>(shape)]).Offer(c);
  return true;
}

// A pair P looked up in `table` for `need`, with the parts c and d after it.
template <class TValue>
void TShapeSearch::Probe(const TPairTable& table, double need, std::size_t& at, int shape,
                         std::uint32_t c, std::uint32_t d, TValue value) {
  ProbeNearest(
      table.Values, need, at,
      [&](std::size_t k) {
        return Offer(shape, {table.First[k], table.Second[k], c, d}, value(table.Values[k]));
      },
      m_top);
}

const TPairTable& TShapeSearch::Series() {
  if (!m_series) m_series = MakePairTable(m_parts, TPairJoin::Series, &m_steps, KeepsTies());
  return *m_series;
}
const TPairTable& TShapeSearch::Parallel() {
  if (!m_parallel) m_parallel = MakePairTable(m_parts, TPairJoin::Parallel, &m_steps, KeepsTies());
  return *m_parallel;
}

void TShapeSearch::Run(int count) {
  switch (count) {
    case 1: SearchOne(); break;
    case 2:
      Begin(kCountWork[1]);
      SearchTwo();
      break;
    case 3:
      Begin(kTableWork);
      Series();
      Begin(kTableWork);
      Parallel();
      Begin(1);
      SearchThree();
      break;
    default:
      SearchPairsOfPairs();
      Begin(1.5);
      ThreeThenPart(Parallel(), kParallel3Plus, true);
      Begin(1.5);
      ThreeThenPart(Series(), kNestedPlus, false);
      Begin(1.5);
      ThreeAcrossPart(Series(), kSeries3Bar, true);
      Begin(1.5);
      ThreeAcrossPart(Parallel(), kNestedBar, false);
      break;
  }
}

void TShapeSearch::SearchOne() {
  std::size_t at = 0;
  ProbeNearest(
      m_parts, m_target, at,
      [&](std::size_t k) {
        return Offer(kOne, {static_cast<std::uint32_t>(k), 0, 0, 0}, m_parts[k]);
      },
      m_top);
}

// A part A tried, B looked up among the parts: no table of pairs is built.
void TShapeSearch::SearchTwo() {
  const double t = m_target;
  std::size_t series = m_parts.size(), parallel = m_parts.size();
  for (std::uint32_t a = 0; a < m_parts.size(); ++a) {
    Along(a, m_parts.size());
    const double x = m_parts[a];
    ProbeNearest(
        m_parts, t - x, series,
        [&](std::size_t b) {
          return Offer(kSeries2, {a, static_cast<std::uint32_t>(b), 0, 0}, x + m_parts[b]);
        },
        m_top);
    ProbeNearest(
        m_parts, ParallelNeed(t, x), parallel,
        [&](std::size_t b) {
          return Offer(kParallel2, {a, static_cast<std::uint32_t>(b), 0, 0}, Bar(x, m_parts[b]));
        },
        m_top);
  }
}

// A part C tried, the pair joined to it looked up; every C, every shape.
void TShapeSearch::SearchThree() {
  const TPairTable& series = Series();
  const TPairTable& parallel = Parallel();
  const double t = m_target;
  std::size_t at[4] = {series.Values.size(), parallel.Values.size(), parallel.Values.size(),
                       series.Values.size()};
  for (std::uint32_t c = 0; c < m_parts.size(); ++c) {
    Along(c, m_parts.size());
    const double x = m_parts[c];
    const auto plus = [x](double p) { return p + x; };
    const auto bar = [x](double p) { return Bar(p, x); };
    Probe(series, t - x, at[0], kSeries3, c, 0, plus);
    Probe(parallel, t - x, at[1], kParallelPlus, c, 0, plus);
    Probe(parallel, ParallelNeed(t, x), at[2], kParallel3, c, 0, bar);
    Probe(series, ParallelNeed(t, x), at[3], kSeriesBar, c, 0, bar);
  }
}

// Two pairs joined, the first x walked up its table and the second y looked
// up; the need falls as x rises, so one cursor serves the walk. From the
// same table each two pairs are tried once, x the smaller in series (y >= x)
// and the larger in parallel (y <= x).
void TShapeSearch::PairWithPair(const TPairTable& first, const TPairTable& second, bool series,
                                int shape, bool same) {
  const double t = m_target;
  std::size_t at = second.Values.size();
  for (std::size_t i = 0; i < first.Values.size(); ++i) {
    Along(i, first.Values.size());
    const double x = first.Values[i];
    const std::array<std::uint32_t, 4> twice{first.First[i], first.Second[i], first.First[i],
                                             first.Second[i]};
    double need = 0;
    if (series) {
      // x + y is at least x plus the least y, which rises with x: once that
      // is beyond reach above t, so is every later x.
      const double least = x + (same ? x : second.Values.front());
      if (Hopeless(4, least - t)) break;
      // From the same table y >= x: where x + x > t, y = x is the nearest
      // (and when the drawer forbids it or more are wanted, the probe finds them).
      if (same && least > t && m_top == 1 && Offer(shape, twice, least)) continue;
      need = t - x;
    } else {
      // x | y is at most x | x from the same table, else x | the largest y.
      const double most = same ? x / 2 : Bar(x, second.Values.back());
      if (Hopeless(4, t - most)) continue;
      // From the same table y <= x: where x | x < t, y = x is the nearest.
      if (same && most < t && m_top == 1 && Offer(shape, twice, most)) continue;
      need = ParallelNeed(t, x);
    }
    ProbeNearest(
        second.Values, need, at,
        [&](std::size_t k) {
          const double y = second.Values[k];
          return Offer(shape, {first.First[i], first.Second[i], second.First[k], second.Second[k]},
                       series ? x + y : Bar(x, y));
        },
        m_top);
  }
}

void TShapeSearch::SearchPairsOfPairs() {
  const TPairTable& s = Series();
  const TPairTable& p = Parallel();
  const auto pairs = [&](const TPairTable& first, const TPairTable& second, bool series, int shape,
                         bool same) {
    Begin(0.5);
    PairWithPair(first, second, series, shape, same);
  };
  pairs(s, s, true, kSeries4, true);
  pairs(p, p, false, kParallel4, true);
  pairs(p, s, true, kParallelPlus2, false);
  pairs(s, p, false, kSeriesBar2, false);
  pairs(p, p, true, kTwoParallels, true);
  pairs(s, s, false, kTwoSeries, true);
}

// (P | C) + D, the pair P from `table`: D and C tried, P looked up. The
// value lies above D, and the three, v = P | C, below C.
void TShapeSearch::ThreeThenPart(const TPairTable& table, int shape, bool allParallel) {
  const double t = m_target;
  const double leastPair = table.Values.front();
  for (std::uint32_t d = 0; d < m_parts.size(); ++d) {
    Along(d, m_parts.size());
    const double dv = m_parts[d];
    // Above D: once D is beyond reach above t, so is every larger D.
    if (Hopeless(4, dv - t)) break;
    // v must come within reach of x = t - D: C > v >= x - reach.
    const double x = t - dv;
    const double reach = Pool(4).Reach();
    const double high = x + reach;
    // v is at least (the least pair) | C, so that must not exceed x + reach.
    double most = high < leastPair ? Missing(high, leastPair) : kInfinity;
    // A | B | C with C the smallest of the three is at least C / 3: C <= 3v.
    if (allParallel) most = std::min(most, 3 * high);
    most = Upper(most);
    const auto from = std::upper_bound(m_parts.begin(), m_parts.end(), Lower(x - reach));
    std::size_t at = table.Values.size();
    for (auto c = static_cast<std::uint32_t>(from - m_parts.begin());
         c < m_parts.size() && m_parts[c] <= most; ++c) {
      const double cv = m_parts[c];
      m_steps.Step();
      Probe(table, ParallelNeed(x, cv), at, shape, c, d,
            [cv, dv](double p) { return Bar(p, cv) + dv; });
    }
  }
}

// (P + C) | D, the pair P from `table`: D and C tried, P looked up. The
// value lies below D, and the three, v = P + C, above C.
void TShapeSearch::ThreeAcrossPart(const TPairTable& table, int shape, bool allSeries) {
  const double t = m_target;
  const double leastPair = table.Values.front(), mostPair = table.Values.back();
  for (std::uint32_t d = 0; d < m_parts.size(); ++d) {
    Along(d, m_parts.size());
    const double dv = m_parts[d];
    // Below D: a D beyond reach below t is hopeless (a larger one need not be).
    if (Hopeless(4, t - dv)) continue;
    // v | D must come within reach of t: v from low to high.
    const double reach = Pool(4).Reach();
    const double low = std::max(0.0, ParallelNeed(t - reach, dv));
    const double high = ParallelNeed(t + reach, dv);
    // C = v - P: at most high less the least pair, at least low less the largest.
    double least = low - mostPair;
    // A + B + C with C the largest of the three is at most 3C: C >= v / 3.
    if (allSeries) least = std::max(least, low / 3);
    const double most = Upper(high - leastPair);
    const auto from = std::lower_bound(m_parts.begin(), m_parts.end(), Lower(least));
    const double need = ParallelNeed(t, dv);  // what v would have to be
    std::size_t at = table.Values.size();
    for (auto c = static_cast<std::uint32_t>(from - m_parts.begin());
         c < m_parts.size() && m_parts[c] <= most; ++c) {
      const double cv = m_parts[c];
      m_steps.Step();
      Probe(table, need - cv, at, shape, c, d, [cv, dv](double p) { return Bar(p + cv, dv); });
    }
  }
}

}  // namespace vantorel
