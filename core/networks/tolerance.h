#pragma once
// What an answer's value may be once built: each part lies anywhere within
// plus or minus its tolerance of its value, and the lowest and highest value
// of the whole follow exactly. A network's value rises with every part, so
// its extremes lie at the corners where all parts are low or all high; and
// since a network of parts all scaled by one factor is scaled by it, they
// are the value times 1 - t and 1 + t. A divider's ratio R2 / (R1 + R2)
// (R2 with the load across it, R2 | load) rises with R2 and falls with R1:
// lowest with R1 high and R2 low, highest the other way round. The load is
// taken as exact.

#include <gmpxx.h>

#include <optional>

#include "core/code/e_series.h"

namespace vantorel {

struct TRange {
  mpq_class Low, High;
};

// The tolerance a stock list's parts are taken to have, knowing no series:
// 5%, the widest tolerance of the parts commonly sold today (carbon film,
// E24), so that the range shown is never narrower than the parts'.
inline const mpq_class kStockTolerance{1, 20};

// What the series is made for (IEC 60063): E3 and E6 20%, E12 10%, E24 5%,
// E48 2%, E96 1%, E192 0.5%; as a fraction (1/5 for 20%).
mpq_class SeriesTolerance(const TESeries& series);

// A network of value `ohms` with every part within `tolerance` (a fraction).
TRange NetworkRange(const mpq_class& ohms, const mpq_class& tolerance);

// The ratio of a divider of `top` over `bottom`, with `load` across the
// bottom where given, its parts within `tolerance`.
TRange RatioRange(const mpq_class& top, const mpq_class& bottom, const mpq_class& tolerance,
                  const std::optional<mpq_class>& load = std::nullopt);

}  // namespace vantorel
