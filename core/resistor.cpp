#include "core/resistor.h"

#include <array>

#include "core/code_tables.h"
#include "core/colour_table.h"
#include "core/exact_arithmetic.h"

namespace vantorel {

bool FourBand = false;
double Band1 = 0;
double Band2 = 0;
double Band3 = 0;
double Multiplier = 1.0;
std::string ToleranceText;
int CurrentRow = 0;

namespace {

// Written out rather than computed: each literal is the exact power, so 1000
// ohms stays in the kilohm range instead of falling a hair short of it.
constexpr std::array<double, kWindowLargestPower + 1> kPowersOfTen{
    1.0, 10.0, 100.0, 1000.0, 10000.0, 100000.0, 1000000.0};

// Indexed by row; empty where the row carries no tolerance.
constexpr std::array<std::string_view, kColourRowCount> kTolerances{
    "", "1", "2", "", "", "0.5", "0.25", "0.1", "0.05", "", "5", "10"};

bool IsDigit(int row) { return row >= 0 && row <= 9; }

// The two resistors the templates show at start, band by band.
struct TStartingState {
  bool fourBand;
  double band1, band2, band3, multiplier;
  std::string_view tolerance;
};
constexpr TStartingState kFiveBandStart{false, 1, 6, 2, 1000, "1"};  // brown blue red orange brown
constexpr TStartingState kFourBandStart{true, 1, 0, 100, 1.0, "5"};  // brown black red gold

void Start(const TStartingState& start) {
  FourBand = start.fourBand;
  Band1 = start.band1;
  Band2 = start.band2;
  Band3 = start.band3;
  Multiplier = start.multiplier;
  ToleranceText = start.tolerance;
}

}  // namespace

void SetFiveBandStart() { Start(kFiveBandStart); }
void SetFourBandStart() { Start(kFourBandStart); }

std::optional<double> RowMultiplier(int row) {
  // The printed code's multiplier table, cut at the window's largest power.
  const auto power = RowMultiplierPower(row);
  if (!power || *power > kWindowLargestPower) return std::nullopt;
  if (*power >= 0) return kPowersOfTen[static_cast<std::size_t>(*power)];
  return *power == -1 ? 0.1 : 0.01;
}

std::optional<std::string_view> RowTolerance(int row) {
  if (!IsColourRow(row)) return std::nullopt;
  const std::string_view text = kTolerances[static_cast<std::size_t>(row)];
  if (text.empty()) return std::nullopt;
  return text;
}

TBandRole SlotRole(int slot) {
  switch (slot) {
    case 1: return TBandRole::FirstDigitBand;
    case 2: return TBandRole::DigitBand;
    case 3: return FourBand ? TBandRole::MultiplierBand : TBandRole::DigitBand;
    case 4: return FourBand ? TBandRole::NoBand : TBandRole::MultiplierBand;
    case 5: return TBandRole::ToleranceBand;
    default: return TBandRole::NoBand;
  }
}

bool AcceptsRow(int slot, int row) { return RoleAccepts(SlotRole(slot), row); }

bool RoleAccepts(TBandRole role, int row) {
  switch (role) {
    case TBandRole::FirstDigitBand: return row >= 1 && row <= 9;
    case TBandRole::DigitBand: return IsDigit(row);
    case TBandRole::MultiplierBand: return RowMultiplier(row).has_value();
    case TBandRole::ToleranceBand: return RowTolerance(row).has_value();
    case TBandRole::NoBand: return false;
  }
  return false;
}

bool PickBand(int slot, int row) {
  if (!AcceptsRow(slot, row)) return false;
  const double digit = row;
  switch (slot) {
    case 1: Band1 = digit; break;
    case 2: Band2 = digit; break;
    case 3:
      if (FourBand) {
        Band3 = *RowMultiplier(row);
        Multiplier = 1.0;
      } else {
        Band3 = digit;
      }
      break;
    case 4: Multiplier = *RowMultiplier(row); break;
    case 5: ToleranceText = *RowTolerance(row); break;
    default: return false;
  }
  return true;
}

bool PickFirstDigit(int row) { return PickBand(1, row); }
bool PickSecondDigit(int row) { return PickBand(2, row); }
bool PickThirdBand(int row) { return PickBand(3, row); }
bool PickMultiplier(int row) { return PickBand(4, row); }
bool PickTolerance(int row) { return PickBand(5, row); }

double ResistanceOhms() {
  // Everything before the last multiplication is a small whole number and
  // exact; the product is rounded to nearest whatever the rounding mode.
  if (FourBand) return MultiplyNearest(Band3, Band2 + Band1 * 10);
  return MultiplyNearest(Band1 * 100 + Band2 * 10 + Band3, Multiplier);
}

namespace {

// The row whose multiplier value, or tolerance text, a band holds.
int MultiplierRowOf(double value) {
  for (int row = 0; row < kColourRowCount; ++row) {
    if (RowMultiplier(row) == value) return row;
  }
  return -1;
}

int ToleranceRowOf(std::string_view text) {
  for (int row = 0; row < kColourRowCount; ++row) {
    if (RowTolerance(row) == text) return row;
  }
  return -1;
}

}  // namespace

int SlotRow(int slot) {
  switch (SlotRole(slot)) {
    case TBandRole::FirstDigitBand:
    case TBandRole::DigitBand: {
      const double digit = slot == 1 ? Band1 : slot == 2 ? Band2 : Band3;
      return static_cast<int>(digit);
    }
    case TBandRole::MultiplierBand: return MultiplierRowOf(slot == 3 ? Band3 : Multiplier);
    case TBandRole::ToleranceBand: return ToleranceRowOf(ToleranceText);
    case TBandRole::NoBand: break;
  }
  return -1;
}

TResistorCode CurrentCode() {
  TResistorCode code;
  code.BandCount = FourBand ? 4 : 5;
  code.Digits = {SlotRow(1), SlotRow(2), FourBand ? 0 : SlotRow(3)};
  code.MultiplierRow = SlotRow(FourBand ? 3 : 4);
  code.ToleranceRow = SlotRow(5);
  return code;
}

}  // namespace vantorel
