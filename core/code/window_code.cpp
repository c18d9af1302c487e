#include "core/code/window_code.h"

#include <array>
#include <cstddef>

namespace vantorel {

namespace {

// Each row's multiplier value, read once from the power table: the decimal
// 10^power converted to the nearest double, so the whole powers are exact
// and 1000 ohms stays in the kilohm range instead of falling a hair short
// of it. Zero marks the rows the window has no multiplier for.
const std::array<double, kColourRowCount>& WindowMultipliers() {
  static const std::array<double, kColourRowCount> values = [] {
    std::array<double, kColourRowCount> table{};
    for (int row = 0; row < kColourRowCount; ++row) {
      const auto power = RowMultiplierPower(row);
      if (power && *power <= kWindowLargestPower) {
        table[static_cast<std::size_t>(row)] = ToDouble({1, *power});
      }
    }
    return table;
  }();
  return values;
}

}  // namespace

const TResistorCode& StartingCode(bool fourBand) {
  return fourBand ? kFourBandStart : kFiveBandStart;
}

TBandKind SlotKind(bool fourBand, int slot) {
  switch (slot) {
    case 1: return TBandKind::FirstDigitBand;
    case 2: return TBandKind::DigitBand;
    case 3: return fourBand ? TBandKind::MultiplierBand : TBandKind::DigitBand;
    case 4: return fourBand ? TBandKind::NoBand : TBandKind::MultiplierBand;
    case 5: return TBandKind::ToleranceBand;
    default: return TBandKind::NoBand;
  }
}

bool WindowBandAccepts(TBandKind kind, int row) {
  return BandKindAccepts(kind, row, kWindowLargestPower);
}

std::optional<double> RowMultiplier(int row) {
  if (!IsColourRow(row)) return std::nullopt;
  const double value = WindowMultipliers()[static_cast<std::size_t>(row)];
  if (value == 0) return std::nullopt;
  return value;
}

std::optional<int> MultiplierRowOf(double value) {
  // The row of a power of ten whose multiplier is exactly the value: 0.1
  // finds gold, 0.1000001 and 2 find nothing. (A dozen comparisons; the C
  // library's logarithm would fault its tables, a sixth of a megabyte, into
  // the window for this.)
  for (int power = -2; power <= kCodeLargestPower; ++power) {
    const auto row = MultiplierRowFor(power);
    if (row && RowMultiplier(*row) == value) return row;
  }
  return std::nullopt;
}

std::optional<std::string> RowTolerance(int row) {
  const auto percent = RowTolerancePercent(row);
  if (!percent) return std::nullopt;
  return DecimalText(*percent);
}

std::optional<int> ToleranceRowOf(std::string_view text) {
  // Only the table's own spelling: "1" is brown, "1.0" and "01" are no row.
  const auto percent = ParseDecimal(text);
  if (!percent) return std::nullopt;
  const auto row = ToleranceRowFor(*percent);
  if (!row || RowTolerance(*row) != text) return std::nullopt;
  return row;
}

std::optional<int> CodeSlotRow(const TResistorCode& code, int slot) {
  const bool fourBand = code.DigitCount == 2;
  switch (SlotKind(fourBand, slot)) {
    case TBandKind::FirstDigitBand:
    case TBandKind::DigitBand: return code.Digits[static_cast<std::size_t>(slot - 1)];
    case TBandKind::MultiplierBand: return code.MultiplierRow;
    case TBandKind::ToleranceBand: return code.ToleranceRow;
    case TBandKind::TempcoBand:
    case TBandKind::NoBand: break;
  }
  return std::nullopt;
}

}  // namespace vantorel
