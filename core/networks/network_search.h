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

#include <vector>

#include "core/code/decimal.h"
#include "core/networks/resistor_network.h"
#include "core/networks/search_control.h"

namespace vantorel {

inline constexpr int kMostNetworkParts = 4;

struct TNetworkAnswer {
  TNetwork Network;  // canonical
  int Parts = 0;
  mpq_class Ohms;
  mpq_class ExactDeviationPercent;
};

// One answer per part count from 1 to `mostParts`, fewest first, each only
// when it comes nearer the target than every answer with fewer parts (an
// exact hit with one part is the only answer). `parts` ascending, distinct,
// positive; `target` positive. With a `control`, the search tells its
// progress and throws TSearchCancelled once cancelled.
std::vector<TNetworkAnswer> BestNetworks(const std::vector<TDecimal>& parts, const TDecimal& target,
                                         int mostParts = kMostNetworkParts,
                                         const TSearchControl* control = nullptr);

}  // namespace vantorel
