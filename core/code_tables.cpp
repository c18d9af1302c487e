#include "core/code_tables.h"

#include <array>
#include <cstddef>

#include "core/colour_table.h"
#include "core/resistor.h"

namespace vantorel {

namespace {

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

std::optional<TDecimal> RowTolerancePercent(int row) {
  // The window's tolerance texts are the one table of tolerances.
  const auto text = RowTolerance(row);
  if (!text) return std::nullopt;
  return ParseDecimal(*text);
}

std::optional<int> RowTempco(int row) {
  if (!IsColourRow(row) || kTempcos[static_cast<std::size_t>(row)] == 0) return std::nullopt;
  return kTempcos[static_cast<std::size_t>(row)];
}

std::optional<int> ToleranceRowFor(const TDecimal& percent) {
  for (int row = 0; row < kColourRowCount; ++row) {
    // A row without a tolerance gives an empty optional, which equals no value, so 0 percent finds
    // nothing rather than black.
    if (RowTolerancePercent(row) == percent) return row;
  }
  return std::nullopt;
}

std::optional<int> TempcoRowFor(int ppmPerKelvin) {
  for (int row = 0; row < kColourRowCount; ++row) {
    if (RowTempco(row) == ppmPerKelvin) return row;
  }
  return std::nullopt;
}

}  // namespace vantorel
