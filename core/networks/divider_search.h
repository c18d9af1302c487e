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

#include <optional>
#include <vector>

#include "core/code/decimal.h"
#include "core/networks/resistor_network.h"
#include "core/networks/search_control.h"
#include "core/networks/tolerance.h"

namespace vantorel {

enum class TDividerLoad { None, Total, Impedance };

// Where a divider is asked for with no total and no impedance: a total
// within 10% of 10K, so that its currents are a few milliamperes at the
// usual voltages and its impedance is low enough for most inputs it feeds
// (the nearest ratio of any total would be 1 ohm over 1 ohm: 72 W at 12 V).
inline constexpr TDecimal kDefaultDividerTotal{1, 4};

struct TDividerRequest {
  mpq_class Ratio;  // above 0, below 1
  TDividerLoad Load = TDividerLoad::None;
  TDecimal LoadOhms;                      // the total or the impedance, positive
  mpq_class Within = mpq_class(1, 10);    // how far from it, as a fraction of it
  mpq_class Tolerance = kStockTolerance;  // of every part, as a fraction (1/20 for 5%)
  // What the output drives, across R2: in the ratio and the impedance (not
  // in the total, R1 + R2 alone). None for an open output.
  std::optional<TDecimal> OutputLoad;
  // The best this many different dividers of each count, nearest first.
  int Top = 1;
  // How often each part may be used, one a part in the order of the parts
  // (a stock list's quantities); empty (or of another length than the
  // parts) for any number of times.
  std::vector<int> Quantities;
};

struct TDividerAnswer {
  TNetwork Top, Bottom;  // canonical
  int Parts = 0;
  mpq_class Ratio, Total, Impedance;  // with the output load: ratio and impedance
  mpq_class ExactDeviationPercent;    // of the ratio
  TRange Range;                       // of the ratio, at the request's tolerance (tolerance.h)
};

// One answer per part count from 2 to 4, fewest first, each only when its
// ratio comes nearer than every answer with fewer parts; with the request's
// Top up to that many a count, each nearer than the best of fewer parts.
// None where no divider meets the load. With a `control`, the search tells its progress
// and throws TSearchCancelled once cancelled.
std::vector<TDividerAnswer> BestDividers(const std::vector<TDecimal>& parts,
                                         const TDividerRequest& request,
                                         const TSearchControl* control = nullptr);

}  // namespace vantorel
