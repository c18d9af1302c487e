/*
 * Maps colour rows to digits, multiplier powers, tolerances and temperature coefficients, and back
 * again. Digits and powers follow from the row number, while tolerances and coefficients come from
 * two constant arrays that the inverse functions search through the forward ones. BandKindAccepts
 * asks the same forward functions whether a row has a meaning for a band kind. The Printed
 * functions add their extra rows and otherwise defer to the plain ones.
 */
#include "core/code/code_tables.h"

#include <array>
#include <cstddef>

#include "core/code/colour_table.h"

namespace vantorel {

namespace {

// Does no range check: a negative row would wrap to a huge index, so callers test IsColourRow
// first.
std::size_t Index(int row) { return static_cast<std::size_t>(row); }

// Indexed by row; {0, 0} marks the rows without a tolerance (no band stands
// for 0 percent).
constexpr std::array<TDecimal, kColourRowCount> kTolerancePercents{{
    {0, 0},
    {1, 0},
    {2, 0},
    {0, 0},
    {0, 0},
    {5, -1},
    {25, -2},
    {1, -1},
    {5, -2},
    {0, 0},
    {5, 0},
    {10, 0},
}};

// Indexed by row; 0 marks the rows without a coefficient (no band has 0 ppm/K).
constexpr std::array<int, kColourRowCount> kTempcos{250, 100, 50, 15, 25, 20, 10, 5, 1, 0, 0, 0};

}  // namespace

std::optional<int> RowDigit(int row) {
  if (row >= 0 && row <= 9) return row;
  return std::nullopt;
}

std::optional<int> RowMultiplierPower(int row) {
  if (row >= 0 && row <= 9) return row;
  if (row == rows::Gold) return -1;
  if (row == rows::Silver) return -2;
  return std::nullopt;
}

// Rows 0 to 9 equal their power, so 3 gives row 3; only the negative powers need naming.
std::optional<int> MultiplierRowFor(int power) {
  if (power >= 0 && power <= kCodeLargestPower) return power;
  if (power == -1) return rows::Gold;
  if (power == -2) return rows::Silver;
  return std::nullopt;
}

std::optional<TDecimal> RowTolerancePercent(int row) {
  if (!IsColourRow(row) || kTolerancePercents[Index(row)].Significand == 0) return std::nullopt;
  return kTolerancePercents[Index(row)];
}

std::optional<int> ToleranceRowFor(const TDecimal& percent) {
  for (int row = 0; row < kColourRowCount; ++row) {
    // An empty optional never equals a value, so asking for 0 percent finds no row instead of
    // black.
    if (RowTolerancePercent(row) == percent) return row;
  }
  return std::nullopt;
}

std::optional<int> RowTempco(int row) {
  if (!IsColourRow(row) || kTempcos[Index(row)] == 0) return std::nullopt;
  return kTempcos[Index(row)];
}

std::optional<int> TempcoRowFor(int ppmPerKelvin) {
  for (int row = 0; row < kColourRowCount; ++row) {
    if (RowTempco(row) == ppmPerKelvin) return row;
  }
  return std::nullopt;
}

bool BandKindAccepts(TBandKind kind, int row, int largestPower) {
  switch (kind) {
    // The fallback of 0 refuses rows without a digit by the same test that refuses black.
    case TBandKind::FirstDigitBand: return RowDigit(row).value_or(0) >= 1;
    case TBandKind::DigitBand: return RowDigit(row).has_value();
    case TBandKind::MultiplierBand: {
      const auto power = RowMultiplierPower(row);
      // Only the upper end is limited: with 6, violet (power 7) is refused while gold (-1) and
      // silver (-2) pass.
      return power && *power <= largestPower;
    }
    case TBandKind::ToleranceBand: return RowTolerancePercent(row).has_value();
    case TBandKind::TempcoBand: return RowTempco(row).has_value();
    case TBandKind::NoBand: break;
  }
  return false;
}

std::optional<int> PrintedMultiplierPower(int row) {
  if (row == rows::Pink) return kPrintedSmallestPower;
  return RowMultiplierPower(row);
}

std::optional<int> PrintedMultiplierRowFor(int power) {
  if (power == kPrintedSmallestPower) return rows::Pink;
  return MultiplierRowFor(power);
}

std::optional<TDecimal> PrintedTolerancePercent(int row) {
  if (row == rows::Orange) return TDecimal{5, -2};
  if (row == rows::Yellow) return TDecimal{2, -2};
  return RowTolerancePercent(row);
}

std::optional<int> PrintedToleranceRowFor(const TDecimal& percent) {
  // 0.02 percent is not in the plain table, so it falls through to the loop and gives yellow.
  if (const auto row = ToleranceRowFor(percent)) return row;  // grey before orange
  for (const int row : {rows::Orange, rows::Yellow}) {
    if (PrintedTolerancePercent(row) == percent) return row;
  }
  return std::nullopt;
}

bool PrintedBandAccepts(TBandKind kind, int row) {
  if (kind == TBandKind::MultiplierBand) return PrintedMultiplierPower(row).has_value();
  if (kind == TBandKind::ToleranceBand) return PrintedTolerancePercent(row).has_value();
  // Multipliers have returned above, so the default largestPower plays no part here.
  return BandKindAccepts(kind, row);
}

}  // namespace vantorel
