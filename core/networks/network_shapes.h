#pragma once
// The floating-point half of the network search (core/networks/network_search.h):
// every shape of one to four parts solved for its last piece, which is
// looked up in a sorted table of parts or of two-part values, and the
// near-best candidates kept per part count for exact arithmetic to decide.
// Complete: for every shape and every repetition of a part, the nearest
// network of a count is among the candidates kept (the argument is at the
// searches, network_shapes.cpp).

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/networks/pair_table.h"
#include "core/networks/search_control.h"

namespace vantorel {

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

inline constexpr std::array<int, 17> kShapeParts{1, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};

struct TCandidate {
  int Shape = kOne;
  std::array<std::uint32_t, 4> Parts{};
  double Error = 0;
};

class TShapeSearch {
 public:
  // `narrow` decides between a pool's candidates exactly (TCandidatePool);
  // `steps` is told the work done, for up to `mostParts` parts; the `top`
  // best networks of each count are kept; `quantities` (one a part, none
  // for any number) says how often each part may be used.
  TShapeSearch(std::vector<double> parts, double target,
               const TCandidatePool<TCandidate>::TNarrow& narrow, TSearchSteps& steps,
               int mostParts, std::size_t top = 1, std::vector<int> quantities = {});

  // Only a network nearer than `error` is wanted with `count` parts (one of
  // fewer parts comes that near): the pool of `count` turns away the rest.
  void Bound(int count, double error);
  // The networks of `count` parts, 1 to 4.
  void Run(int count);
  std::vector<TCandidate> Kept(int count);

 private:
  TCandidatePool<TCandidate>& Pool(int count);
  bool Hopeless(int count, double leastError);
  bool Counted(int shape, const std::array<std::uint32_t, 4>& parts) const;
  // Whether the network was taken: the drawer holds its parts.
  bool Offer(int shape, std::array<std::uint32_t, 4> parts, double value);
  // Pairs of equal value are all kept where the first may be forbidden or a
  // second network of that value wanted.
  bool KeepsTies() const { return !m_quantities.empty() || m_top > 1; }
  template <class TValue>
  void Probe(const TPairTable& table, double need, std::size_t& at, int shape, std::uint32_t c,
             std::uint32_t d, TValue value);
  void Begin(double weight);
  void Along(std::size_t i, std::size_t n);
  const TPairTable& Series();
  const TPairTable& Parallel();
  void SearchOne();
  void SearchTwo();
  void SearchThree();
  void PairWithPair(const TPairTable& first, const TPairTable& second, bool series, int shape,
                    bool same);
  void SearchPairsOfPairs();
  void ThreeThenPart(const TPairTable& table, int shape, bool allParallel);
  void ThreeAcrossPart(const TPairTable& table, int shape, bool allSeries);

  std::vector<double> m_parts;
  std::vector<int> m_quantities;
  std::size_t m_top;
  std::optional<TPairTable> m_series, m_parallel;  // built when first needed
  double m_target;
  std::vector<TCandidatePool<TCandidate>> m_pools;
  TSearchSteps& m_steps;
  double m_done = 0, m_weight = 0, m_whole = 1;  // of the work, in rough units
};

}  // namespace vantorel
