#include "core/state/resistor.h"

#include <cstddef>

#include "core/code/exact_arithmetic.h"
#include "core/code/resistance_text.h"

namespace vantorel {

bool FourBand = false;
double Band1 = 0;
double Band2 = 0;
double Band3 = 0;
double Multiplier = 1.0;
std::string ToleranceText;
int CurrentRow = 0;

std::array<TColor, kColourRowCount> BandColors{};

void InitColorTable() { BandColors = kPaintColors; }

namespace {

// Sets every band from a starting code through the pick operations, so a
// start stores exactly what a pick of the same rows would.
void Start(const TResistorCode& code) {
  FourBand = code.DigitCount == 2;
  Multiplier = 1.0;  // a 4-band resistor never picks it; a 5-band one does below
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    if (const auto row = CodeSlotRow(code, slot)) PickBand(slot, *row);
  }
}

}  // namespace

void SetFiveBandStart() { Start(kFiveBandStart); }
void SetFourBandStart() { Start(kFourBandStart); }

bool PickFirstDigit(int row) {
  if (!AcceptsRow(1, row)) return false;
  Band1 = row;
  return true;
}

bool PickSecondDigit(int row) {
  if (!AcceptsRow(2, row)) return false;
  Band2 = row;
  return true;
}

bool PickThirdBand(int row) {
  if (!AcceptsRow(3, row)) return false;
  if (FourBand) {
    Band3 = *RowMultiplier(row);
    Multiplier = 1.0;
  } else {
    Band3 = row;
  }
  return true;
}

bool PickMultiplier(int row) {
  // Refused in 4-band, which has no fourth band.
  if (!AcceptsRow(4, row)) return false;
  Multiplier = *RowMultiplier(row);
  return true;
}

bool PickTolerance(int row) {
  if (!AcceptsRow(5, row)) return false;
  ToleranceText = *RowTolerance(row);
  return true;
}

TBandKind SlotRole(int slot) { return SlotKind(FourBand, slot); }

bool AcceptsRow(int slot, int row) { return WindowBandAccepts(SlotRole(slot), row); }

bool PickBand(int slot, int row) {
  switch (slot) {
    case 1: return PickFirstDigit(row);
    case 2: return PickSecondDigit(row);
    case 3: return PickThirdBand(row);
    case 4: return PickMultiplier(row);
    case 5: return PickTolerance(row);
    default: return false;
  }
}

double ResistanceOhms() {
  // Everything before the last multiplication is a small whole number and
  // exact; the product is rounded to nearest whatever the rounding mode.
  if (FourBand) return MultiplyNearest(Band3, Band2 + Band1 * 10);
  return MultiplyNearest(Band1 * 100 + Band2 * 10 + Band3, Multiplier);
}

int SlotRow(int slot) {
  switch (SlotRole(slot)) {
    case TBandKind::FirstDigitBand:
    case TBandKind::DigitBand: {
      const double digit = slot == 1 ? Band1 : slot == 2 ? Band2 : Band3;
      return static_cast<int>(digit);
    }
    case TBandKind::MultiplierBand:
      return MultiplierRowOf(slot == 3 ? Band3 : Multiplier).value_or(-1);
    case TBandKind::ToleranceBand: return ToleranceRowOf(ToleranceText).value_or(-1);
    case TBandKind::TempcoBand:
    case TBandKind::NoBand: break;
  }
  return -1;
}

std::string ResultLine() { return ResultLineText(ResistanceOhms(), ToleranceText); }

}  // namespace vantorel
