#pragma once
// What each colour row means on a resistor (IEC 60062), band kind by band
// kind: digits, multiplier powers, tolerances as exact decimals and the sixth
// band's temperature coefficient, each with its inverse. Plain tables: no
// state, no texts. Everything else that gives a row a meaning (the window's
// multiplier values, the hints, the accessible names, a printed code's
// value) is computed from these.

#include <optional>

#include "core/code/decimal.h"

namespace vantorel {

// What a band stands for. NoBand: a place that holds no band (the fourth
// slot of the window's 4-band resistor, a place beyond a code's last band).
enum class TBandKind {
  NoBand,
  FirstDigitBand,
  DigitBand,
  MultiplierBand,
  ToleranceBand,
  TempcoBand
};

// The largest multiplier powers: the window's column offers x1 to x1M (rows 0
// to 6), a printed code goes on to white, x1G (row 9).
inline constexpr int kWindowLargestPower = 6;
inline constexpr int kCodeLargestPower = 9;
// The smallest, silver: x0.01.
inline constexpr int kSmallestPower = -2;

// Black to white: 0 to 9; no digit for gold and silver.
std::optional<int> RowDigit(int row);

// The power of ten a multiplier band stands for: black to white 0 to 9, gold
// -1, silver -2. Its inverse: the row of a power from -2 to 9.
std::optional<int> RowMultiplierPower(int row);
std::optional<int> MultiplierRowFor(int power);

// The tolerance in percent of a tolerance band: brown 1, red 2, green 0.5,
// blue 0.25, violet 0.1, grey 0.05, gold 5, silver 10; none for black,
// orange, yellow and white. Its inverse: the row for a tolerance in percent.
std::optional<TDecimal> RowTolerancePercent(int row);
std::optional<int> ToleranceRowFor(const TDecimal& percent);

// A 3-band code has no tolerance band and stands for 20 percent.
inline constexpr TDecimal kThreeBandTolerancePercent{20, 0};

// The temperature coefficient of a sixth band in ppm/K: black 250, brown
// 100, red 50, orange 15, yellow 25, green 20, blue 10, violet 5, grey 1; none
// for white, gold and silver. Its inverse: the row for a coefficient.
std::optional<int> RowTempco(int row);
std::optional<int> TempcoRowFor(int ppmPerKelvin);

// Printed codes by IEC 60062:2016, as the command line reads and writes
// them: the tables above, and pink as the multiplier x0.001 (power -3),
// orange as the tolerance 0.05 and yellow as 0.02 percent. Grey keeps 0.05
// percent, as the window's table has it (published tables disagree: the 2016
// edition gives grey 0.01), and a tolerance of 0.05 is written grey. The
// window reads none of these.
inline constexpr int kPrintedSmallestPower = -3;
std::optional<int> PrintedMultiplierPower(int row);
std::optional<int> PrintedMultiplierRowFor(int power);
std::optional<TDecimal> PrintedTolerancePercent(int row);
std::optional<int> PrintedToleranceRowFor(const TDecimal& percent);
// BandKindAccepts for a printed code (multipliers up to x1G).
bool PrintedBandAccepts(TBandKind kind, int row);

// Whether a band of the kind takes the colour row. A first digit takes no
// black, digits no gold or silver, multipliers the rows with a power up to
// `largestPower` (a printed code's x1G by default; the window passes its
// x1M), tolerances and coefficients the rows their tables list. NoBand
// takes nothing; rows outside 0 to 11 are never taken.
bool BandKindAccepts(TBandKind kind, int row, int largestPower = kCodeLargestPower);

}  // namespace vantorel
