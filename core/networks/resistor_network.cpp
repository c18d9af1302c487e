/*
 * Walks resistor trees by recursion: a part answers at once, a join combines the answers of its
 * children. Canonical gives equal arrangements one form, and its ordering relies on NetworkOhms
 * and Formula. Network values are exact rationals, so comparing two joins does not depend on
 * rounding.
 */
#include "core/networks/resistor_network.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace vantorel {

namespace {

// Joins before parts; parts largest first in series, smallest first in parallel.
bool Before(const TNetwork& a, const TNetwork& b, TJoin within) {
  const bool aPart = a.Join == TJoin::Part;
  const bool bPart = b.Join == TJoin::Part;
  // Of a join and a part, the join leads: a goes first when b is the part.
  if (aPart != bPart) return bPart;
  if (aPart) return within == TJoin::Series ? b.Ohms < a.Ohms : a.Ohms < b.Ohms;
  // Two joins: the larger first in series, the smaller in parallel; then by formula.
  const mpq_class x = NetworkOhms(a);
  const mpq_class y = NetworkOhms(b);
  if (x != y) return within == TJoin::Series ? y < x : x < y;
  // Joins of equal value, such as 10 + 30 and 20 + 20, still need a fixed order, or the result
  // would follow the order they were given in.
  return Formula(a) < Formula(b);
}

}  // namespace

TNetwork PartNetwork(const TDecimal& ohms) { return TNetwork{TJoin::Part, ohms, {}}; }

TNetwork Joined(TJoin join, std::vector<TNetwork> children) {
  return TNetwork{join, {}, std::move(children)};
}

TNetwork Canonical(TNetwork network) {
  if (network.Join == TJoin::Part) return network;
  std::vector<TNetwork> members;
  for (TNetwork& child : network.Children) {
    // Children go first, so one of the same kind comes back already flat and lifting its members
    // one level is enough, however deep the nesting.
    TNetwork c = Canonical(std::move(child));
    if (c.Join == network.Join) {
      for (TNetwork& grandchild : c.Children) members.push_back(std::move(grandchild));
    } else {
      members.push_back(std::move(c));
    }
  }
  const TJoin join = network.Join;
  std::stable_sort(members.begin(), members.end(),
                   [join](const TNetwork& a, const TNetwork& b) { return Before(a, b, join); });
  network.Children = std::move(members);
  return network;
}

int PartCount(const TNetwork& network) {
  if (network.Join == TJoin::Part) return 1;
  int count = 0;
  for (const TNetwork& child : network.Children) count += PartCount(child);
  return count;
}

TDecimal LargestPart(const TNetwork& network) {
  if (network.Join == TJoin::Part) return network.Ohms;
  TDecimal largest;
  for (const TNetwork& child : network.Children) largest = std::max(largest, LargestPart(child));
  return largest;
}

mpq_class Rational(const TDecimal& value) {
  mpq_class q{mpz_class(static_cast<long>(value.Significand))};
  if (value.Exponent >= 0) {
    q *= Power10(static_cast<unsigned>(value.Exponent));
  } else {
    q /= Power10(static_cast<unsigned>(-value.Exponent));
  }
  q.canonicalize();
  return q;
}

mpq_class NetworkOhms(const TNetwork& network) {
  if (network.Join == TJoin::Part) return Rational(network.Ohms);
  mpq_class sum = 0;
  for (const TNetwork& child : network.Children) {
    // 10K | 22K sums 1/10000 + 1/22000 = 1/6875, whose reciprocal is 6875. No member of a parallel
    // join may be 0, as GMP cannot divide by it.
    sum += network.Join == TJoin::Series ? NetworkOhms(child) : 1 / NetworkOhms(child);
  }
  return network.Join == TJoin::Series ? sum : mpq_class(1 / sum);
}

std::string Formula(const TNetwork& network) {
  if (network.Join == TJoin::Part) return OhmsText(network.Ohms);
  const char* const joint = network.Join == TJoin::Series ? " + " : " | ";
  std::string text;
  for (std::size_t i = 0; i < network.Children.size(); ++i) {
    const TNetwork& child = network.Children[i];
    if (i > 0) text += joint;
    // A child of the same kind needs no parentheses: A + (B + C) prints as A + B + C even before
    // Canonical.
    const bool nested = child.Join != TJoin::Part && child.Join != network.Join;
    text += nested ? "(" + Formula(child) + ")" : Formula(child);
  }
  return text;
}

mpz_class Power10(unsigned n) {
  mpz_class p;
  mpz_ui_pow_ui(p.get_mpz_t(), 10, n);
  return p;
}

}  // namespace vantorel
