/*
 * Takes the output voltage from the answer's ratio, hands the voltage on each side of it down
 * through that side's network to single resistors, then picks a rating for the hottest resistor of
 * each side.
 */
#include "core/networks/divider_power.h"

#include <algorithm>

namespace vantorel {

namespace {

// Only a single part appends, so the powers come out in the order of the children, depth first. 12
// V over 1K and 2K in series splits into 4 V and 8 V: 16 mW and 32 mW.
void AddPowers(const TNetwork& network, const mpq_class& volts, std::vector<mpq_class>& watts) {
  if (network.Join == TJoin::Part) {
    watts.push_back(volts * volts / Rational(network.Ohms));
    return;
  }
  const mpq_class whole = NetworkOhms(network);
  for (const TNetwork& child : network.Children) {
    // In series each member takes its share of the voltage; in parallel all of it.
    const mpq_class share =
        network.Join == TJoin::Series ? mpq_class(volts * NetworkOhms(child) / whole) : volts;
    AddPowers(child, share, watts);
  }
}

// The list must not be empty, since the end iterator would be dereferenced.
mpq_class Largest(const std::vector<mpq_class>& watts) {
  return *std::max_element(watts.begin(), watts.end());
}

}  // namespace

std::optional<mpq_class> RatingFor(const mpq_class& watts) {
  for (const mpq_class& rating : PowerRatings()) {
    // The first match is the smallest because the ratings ascend; 1/8 W doubled just fits 1/4 W.
    if (2 * watts <= rating) return rating;
  }
  return std::nullopt;
}

std::vector<mpq_class> PartPowers(const TNetwork& network, const mpq_class& volts) {
  std::vector<mpq_class> watts;
  AddPowers(network, volts, watts);
  return watts;
}

TDividerPower DividerPower(const TDividerAnswer& answer, const mpq_class& vin) {
  const mpq_class vout = answer.Ratio * vin;
  TDividerPower power;
  power.Current = (vin - vout) / NetworkOhms(answer.Top);
  power.TopWatts = PartPowers(answer.Top, vin - vout);
  power.BottomWatts = PartPowers(answer.Bottom, vout);
  power.TopMost = Largest(power.TopWatts);
  power.BottomMost = Largest(power.BottomWatts);
  power.TopRating = RatingFor(power.TopMost);
  power.BottomRating = RatingFor(power.BottomMost);
  return power;
}

}  // namespace vantorel
