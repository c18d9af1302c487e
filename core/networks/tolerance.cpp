/*
 * Works out in exact fractions how far a network's value or a divider's ratio can stray, by
 * evaluating only the two extreme corners.
 */
#include "core/networks/tolerance.h"

#include <string_view>

namespace vantorel {

namespace {

mpq_class Ratio(const mpq_class& top, const mpq_class& bottom,
                const std::optional<mpq_class>& load) {
  const mpq_class low = load ? mpq_class(bottom * *load / (bottom + *load)) : bottom;
  return low / (top + low);
}

}  // namespace

mpq_class SeriesTolerance(const TESeries& series) {
  const std::string_view name = series.Name;
  // Each pair must be in lowest terms, since mpq_class does not reduce one it is built from.
  if (name == "E3" || name == "E6") return {1, 5};
  if (name == "E12") return {1, 10};
  if (name == "E24") return {1, 20};
  if (name == "E48") return {1, 50};
  if (name == "E96") return {1, 100};
  return {1, 200};  // E192
}

TRange NetworkRange(const mpq_class& ohms, const mpq_class& tolerance) {
  return {ohms * (1 - tolerance), ohms * (1 + tolerance)};
}

TRange RatioRange(const mpq_class& top, const mpq_class& bottom, const mpq_class& tolerance,
                  const std::optional<mpq_class>& load) {
  const mpq_class up = 1 + tolerance, down = 1 - tolerance;
  // 1000 over 1000 at 1/20 without a load gives 950/2000 = 0.475 to 1050/2000 = 0.525.
  return {Ratio(top * up, bottom * down, load), Ratio(top * down, bottom * up, load)};
}

}  // namespace vantorel
