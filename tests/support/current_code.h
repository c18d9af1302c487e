#pragma once
// The window's resistor read as a printed code of 4 or 5 bands: the rows its
// bands hold (the row of the multiplier value, the row of the tolerance
// text), so CodeText(CurrentCode()) must be ResultLine(). Tests compare the
// window's state with the stateless code functions through it.

#include "core/code/resistor_code.h"
#include "core/state/resistor.h"

namespace vantorel {

inline TResistorCode CurrentCode() {
  TResistorCode code;
  code.DigitCount = FourBand ? 2 : 3;
  code.Digits = {SlotRow(1), SlotRow(2), FourBand ? 0 : SlotRow(3)};
  code.MultiplierRow = SlotRow(FourBand ? 3 : 4);
  code.ToleranceRow = SlotRow(5);
  return code;
}

}  // namespace vantorel
