#pragma once
// A network of resistors joined in series and in parallel, as a tree: a
// part, or a series or parallel join of two or more sub-networks. Its exact
// value (GMP rationals: a parallel join of decimals is seldom a decimal) and
// its formula as people write it: "4.7K + 390", "(10K | 22K) + 1.2K".
// Knows nothing of searching; see core/networks/network_search.h.

#include <gmpxx.h>

#include <string>
#include <vector>

#include "core/code/decimal.h"

namespace vantorel {

enum class TJoin { Part, Series, Parallel };

struct TNetwork {
  TJoin Join = TJoin::Part;
  TDecimal Ohms;                   // a part's value
  std::vector<TNetwork> Children;  // a join's members, two or more
};

TNetwork PartNetwork(const TDecimal& ohms);
TNetwork Joined(TJoin join, std::vector<TNetwork> children);

// The same network written one way: nested joins of the same kind flattened
// ((A + B) + C is A + B + C), the members ordered with joins first, then the
// parts, largest first in series and smallest first in parallel (the member
// that sets the value most leads): "4.7K + 390", "10K | 22K".
TNetwork Canonical(TNetwork network);

// How many parts, and the largest of them.
int PartCount(const TNetwork& network);
TDecimal LargestPart(const TNetwork& network);

// The exact value: sums and reciprocal sums of reciprocals.
mpq_class NetworkOhms(const TNetwork& network);

// The formula: parts as OhmsText writes them ("4.7K", "390", "0.22"),
// " + " for series, " | " for parallel, a join inside a join of the other
// kind in parentheses.
std::string Formula(const TNetwork& network);

// A decimal as an exact rational.
mpq_class Rational(const TDecimal& value);

// 10 to the power n, exactly.
mpz_class Power10(unsigned n);

}  // namespace vantorel
