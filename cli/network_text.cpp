/*
 * Turns exact networks, fractions and ranges into JSON and text, recursing through a network's
 * joins down to its single parts.
 */
#include "cli/network_text.h"

#include "cli/answer_text.h"

namespace vantorel::cli {

TJson Tree(const TNetwork& network) {
  if (network.Join == TJoin::Part) return TJson{{"ohms", DecimalText(network.Ohms)}};
  TJson members = TJson::array();
  for (const TNetwork& child : network.Children) members.push_back(Tree(child));
  // The one pair with a string first makes this an object, not an array.
  return TJson{{network.Join == TJoin::Series ? "series" : "parallel", members}};
}

std::string PercentOf(const mpq_class& fraction) { return ExactText(fraction * 100); }

// Each end is rounded separately, so either may carry its own ~.
std::string RangeText(const TRange& range,
                      const std::function<std::string(const mpq_class&)>& shown) {
  return shown(range.Low) + ".." + shown(range.High);
}

}  // namespace vantorel::cli
