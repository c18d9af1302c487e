#pragma once
// The resistor on screen: its band count, band values and tolerance, the
// colour table it is painted from, the pick operations that change it, the
// two starting resistors, the resistance formula and the result line.
//
// The state is module-level, one instance for the whole run: the window's
// handlers read and write it directly and then draw. Nothing here draws.
// What a row means in a band comes from the stateless tables below it
// (core/code/code_tables.h, core/code/window_code.h); this layer only stores it.

#include <array>
#include <string>

#include "core/code/code_tables.h"
#include "core/code/colour_table.h"
#include "core/code/window_code.h"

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
// The row last pointed at: the row under the pointer in the swatch column
// that last reported a move, or the swatch a key or a screen reader moved
// the focus to. May lie outside 0 to 11 while a drag leaves the column.
extern int CurrentRow;

// The program's colour table, filled with the paint colours by
// InitColorTable() when the window is created. Index it only with a row for
// which IsColourRow() holds.
extern std::array<TColor, kColourRowCount> BandColors;
void InitColorTable();

// The starting resistors of core/code/window_code.h, band by band: brown, blue,
// red, orange, brown (162 kilohms, 1 percent) and brown, black, red, gold
// (1 kilohm, 5 percent). CurrentRow stays as it is.
void SetFiveBandStart();
void SetFourBandStart();

// Each pick stores the row's value in its band and returns true, or refuses
// the row, changes nothing and returns false. Rows outside 0 to 11 are
// always refused.
bool PickFirstDigit(int row);
bool PickSecondDigit(int row);
bool PickThirdBand(int row);   // a digit in 5-band, the multiplier in 4-band
bool PickMultiplier(int row);  // 5-band only
bool PickTolerance(int row);

// What band slot 1 to 5 (left to right) stands for in the current band count.
TBandKind SlotRole(int slot);

// Whether the pick of band slot 1 to 5 would accept the row; changes nothing.
bool AcceptsRow(int slot, int row);
// The pick of band slot 1 to 5, in the order PickFirstDigit,
// PickSecondDigit, PickThirdBand, PickMultiplier, PickTolerance.
bool PickBand(int slot, int row);

// The resistance in ohms of the current state.
double ResistanceOhms();

// The colour row band slot 1 to 5 holds now (the row of its digit, of its
// multiplier value or of its tolerance text); -1 for no band (the fourth slot
// of a 4-band resistor).
int SlotRow(int slot);

// The result box's text: ResultLineText(ResistanceOhms(), ToleranceText),
// for example "162K Ohm   ± 1%".
std::string ResultLine();

}  // namespace vantorel
