#pragma once
// The best series-parallel network of one to four parts for a target value.
//
// Every network shape of up to four parts is tried: A; A + B, A | B; the
// four of three and the ten of four, nested ones such as A + (B | (C + D))
// among them. Each shape is solved for its missing piece, which is looked up
// in a sorted table of parts or of two-part values, so the work grows with
// the square of the number of parts, not their fourth power; the search is
// complete for every shape and every repetition of a part
// (core/networks/network_shapes.h). Floating point finds the candidates;
// exact rational arithmetic picks the winner: the smallest deviation, then
// the smaller largest part. Parts may repeat.

#include <gmpxx.h>

#include <optional>
#include <vector>

#include "core/code/decimal.h"
#include "core/networks/resistor_network.h"
#include "core/networks/search_control.h"
#include "core/networks/tolerance.h"

namespace vantorel {

inline constexpr int kMostNetworkParts = 4;
// The most alternatives of each count a request's Top asks for: a screenful.
inline constexpr int kMostTop = 20;

struct TNetworkAnswer {
  TNetwork Network;  // canonical
  int Parts = 0;
  mpq_class Ohms;
  mpq_class ExactDeviationPercent;
  TRange Range;  // of Ohms, at the request's tolerance (tolerance.h)
};

struct TNetworkRequest {
  // Declared, so that the struct is no aggregate and a braced target
  // ({47, 2}) calls the BestNetworks of a target, not of a request.
  TNetworkRequest() = default;
  TDecimal Target;  // positive
  int MostParts = kMostNetworkParts;
  mpq_class Tolerance = kStockTolerance;  // of every part, as a fraction (1/20 for 5%)
  // The best this many different networks of each count, nearest first.
  int Top = 1;
  // Stop at the fewest parts whose best comes this near (a fraction of the
  // target: 1/1000 for 0.1%); none to go on to MostParts.
  std::optional<mpq_class> Within;
  // How often each part may be used, one a part in the order of the parts
  // (a stock list's quantities); empty (or of another length than the
  // parts) for any number of times.
  std::vector<int> Quantities;
};

// One answer per part count from 1 to `mostParts`, fewest first, each only
// when it comes nearer the target than every answer with fewer parts (an
// exact hit with one part is the only answer); with a request's Top, up to
// that many a count, each nearer than the best of fewer parts; with its
// Within, no count after the first that comes that near. `parts` ascending, distinct,
// positive; `target` positive. With a `control`, the search tells its
// progress and throws TSearchCancelled once cancelled.
std::vector<TNetworkAnswer> BestNetworks(const std::vector<TDecimal>& parts,
                                         const TNetworkRequest& request,
                                         const TSearchControl* control = nullptr);
// The same with the request's other members at their defaults.
std::vector<TNetworkAnswer> BestNetworks(const std::vector<TDecimal>& parts, const TDecimal& target,
                                         int mostParts = kMostNetworkParts,
                                         const TSearchControl* control = nullptr);

}  // namespace vantorel
