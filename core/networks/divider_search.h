#pragma once
// The best voltage divider from a set of parts: R1 on top, R2 at the bottom,
// each one part or two in series or in parallel, for a ratio R2 / (R1 + R2),
// optionally near a total R1 + R2 or an output impedance R1 | R2.
//
// For each bottom value, the top that gives the ratio is solved for and
// looked up in a sorted table; the bottom values are walked outwards from
// where the load puts them and the walk stops where no better ratio can lie.
// Floating point finds the candidates; exact rationals pick the winner (the
// smallest ratio error, then the smaller largest part) and check the load.

#include <gmpxx.h>

#include <vector>

#include "core/code/decimal.h"
#include "core/networks/resistor_network.h"
#include "core/networks/search_control.h"

namespace vantorel {

enum class TDividerLoad { None, Total, Impedance };

struct TDividerRequest {
  mpq_class Ratio;  // above 0, below 1
  TDividerLoad Load = TDividerLoad::None;
  TDecimal LoadOhms;                    // the total or the impedance, positive
  mpq_class Within = mpq_class(1, 10);  // how far from it, as a fraction of it
};

struct TDividerAnswer {
  TNetwork Top, Bottom;  // canonical
  int Parts = 0;
  mpq_class Ratio, Total, Impedance;
  mpq_class ExactDeviationPercent;  // of the ratio
};

// One answer per part count from 2 to 4, fewest first, each only when its
// ratio comes nearer than every answer with fewer parts. None where no
// divider meets the load. With a `control`, the search tells its progress
// and throws TSearchCancelled once cancelled.
std::vector<TDividerAnswer> BestDividers(const std::vector<TDecimal>& parts,
                                         const TDividerRequest& request,
                                         const TSearchControl* control = nullptr);

}  // namespace vantorel
