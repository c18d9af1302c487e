#pragma once
// What a divider carries at its input voltage: the current drawn through
// R1 (R2 and the load share it), the power in each of its resistors, and
// the smallest standard power rating each resistor needs. Exact rationals
// throughout: a current is volts over a rational resistance.

#include <gmpxx.h>

#include <optional>
#include <vector>

#include "core/code/decimal.h"
#include "core/networks/divider_search.h"
#include "core/networks/resistor_network.h"

namespace vantorel {

// The standard ratings, in watts: 1/8, 1/4, 1/2, 1 and 2 W.
inline const std::vector<mpq_class>& PowerRatings() {
  static const std::vector<mpq_class> ratings{{1, 8}, {1, 4}, {1, 2}, 1, 2};
  return ratings;
}

// A rating carries a power with margin when the power is at most half of
// it, so that the resistor runs cool (a part at its full rating runs hot
// and drifts). The smallest such rating, or none above 1 W (2 W is then too small).
std::optional<mpq_class> RatingFor(const mpq_class& watts);

// The power of every resistor of a network across which `volts` lies, in
// the order its formula names them (a series join shares its current, a
// parallel one its voltage).
std::vector<mpq_class> PartPowers(const TNetwork& network, const mpq_class& volts);

struct TDividerPower {
  mpq_class Current;                                 // amperes, through R1
  std::vector<mpq_class> TopWatts, BottomWatts;      // each resistor's, in formula order
  mpq_class TopMost, BottomMost;                     // the largest of each side
  std::optional<mpq_class> TopRating, BottomRating;  // RatingFor the largest; none above 1 W
};

// At `vin` volts, the answer's ratio including the output load of `request`.
TDividerPower DividerPower(const TDividerAnswer& answer, const mpq_class& vin);

}  // namespace vantorel
