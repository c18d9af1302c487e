#pragma once
// The resistor on screen: its band count, band values and tolerance, the rules
// for which colour row each band slot accepts and what the row is worth, the
// two starting resistors and the resistance formula.
//
// The state is module-level, one instance for the whole run: the window's
// handlers read and write it directly and then draw. Nothing here draws.

#include <optional>
#include <string>
#include <string_view>

#include "core/resistor_code.h"

namespace vantorel {

// false: a 5-band resistor (three digit bands, multiplier, tolerance);
// true: a 4-band resistor (two digit bands, multiplier, tolerance).
extern bool FourBand;
extern double Band1;       // first digit, 1 to 9
extern double Band2;       // second digit, 0 to 9
extern double Band3;       // 5-band: third digit; 4-band: the multiplier
extern double Multiplier;  // 5-band: the multiplier; 4-band: held at 1.0
// The tolerance in percent without sign or percent character ("1", "0.25"...).
extern std::string ToleranceText;
// The row under the pointer in the swatch column that last reported a move.
// May lie outside 0 to 11 while a drag leaves the column.
extern int CurrentRow;

// Brown, blue, red, orange, brown: 162 kilohms, 1 percent.
void SetFiveBandStart();
// Brown, black, red, gold: 1 kilohm, 5 percent.
void SetFourBandStart();

// Each pick stores the row's value in its band and returns true, or refuses
// the row, changes nothing and returns false. Rows outside 0 to 11 are
// always refused.
bool PickFirstDigit(int row);
bool PickSecondDigit(int row);
bool PickThirdBand(int row);   // a digit in 5-band, the multiplier in 4-band
bool PickMultiplier(int row);  // 5-band only
bool PickTolerance(int row);

// What a band slot (1 to 5, left to right) stands for in the current band count.
enum class TBandRole { NoBand, FirstDigitBand, DigitBand, MultiplierBand, ToleranceBand };
TBandRole SlotRole(int slot);

// Whether a band of the role takes the row, in either band count.
bool RoleAccepts(TBandRole role, int row);
// Whether the pick of band slot 1 to 5 would accept the row; changes nothing.
bool AcceptsRow(int slot, int row);
// The pick of band slot 1 to 5: the operation AcceptsRow speaks for.
bool PickBand(int slot, int row);

// Rows 0 to 6: exactly 10^row; gold 0.1, silver 0.01; other rows: none.
std::optional<double> RowMultiplier(int row);
// The tolerance text of a row ("1" for brown ... "10" for silver), or none.
std::optional<std::string_view> RowTolerance(int row);

// The resistance in ohms of the current state.
double ResistanceOhms();

// The colour row band slot 1 to 5 holds now (the row of its digit, of its
// multiplier value or of its tolerance text); -1 for no band (the fourth slot
// of a 4-band resistor).
int SlotRow(int slot);

// The resistor on screen as a printed code of 4 or 5 bands: the rows whose
// values the bands hold (the row of the multiplier value, the row of the
// tolerance text), so CodeText(CurrentCode()) is ResultLine().
TResistorCode CurrentCode();

}  // namespace vantorel
