#pragma once
// What each colour row means on a printed resistor (IEC 60062), band kind by
// band kind: digits, multiplier powers, tolerances and the sixth band's
// temperature coefficient. The window's own columns use a part of these
// (multipliers only up to x1M); its pick rules in core/resistor.h stay the
// window's.

#include <optional>

#include "core/decimal.h"

namespace vantorel {

// The largest multiplier powers: the window's column offers x1 to x1M (rows 0
// to 6), a printed code goes on to white, x1G (row 9).
inline constexpr int kWindowLargestPower = 6;
inline constexpr int kCodeLargestPower = 9;

// Black to white: 0 to 9; no digit for gold and silver.
std::optional<int> RowDigit(int row);

// The power of ten a multiplier band stands for: black to white 0 to 9, gold
// -1, silver -2.
std::optional<int> RowMultiplierPower(int row);

// The tolerance in percent of a tolerance band: brown 1, red 2, green 0.5,
// blue 0.25, violet 0.1, grey 0.05, gold 5, silver 10; none for black,
// orange, yellow and white. The same table as the window's tolerance column.
std::optional<TDecimal> RowTolerancePercent(int row);

// A 3-band code has no tolerance band and stands for 20 percent.
inline constexpr TDecimal kThreeBandTolerancePercent{20, 0};

// The temperature coefficient of a sixth band in ppm/K: black 250, brown
// 100, red 50, orange 15, yellow 25, green 20, blue 10, violet 5, grey 1; none
// for white, gold and silver.
std::optional<int> RowTempco(int row);

// The rows for a tolerance in percent or a coefficient in ppm/K; none when
// no band shows it.
std::optional<int> ToleranceRowFor(const TDecimal& percent);
std::optional<int> TempcoRowFor(int ppmPerKelvin);

}  // namespace vantorel
