#pragma once
// The window's resistor in terms of the code tables, without its state: what
// each of its five band slots stands for in each band count, what a row is
// worth in its multiplier and tolerance bands (as the window holds them: a
// double and a text), each with its inverse, and the two resistors it starts
// with.
//
// Slots are numbered 1 to 5 left to right. A 5-band resistor uses all five;
// a 4-band resistor has no fourth slot, and its third slot holds the
// multiplier.

#include <optional>
#include <string>
#include <string_view>

#include "core/code/code_tables.h"
#include "core/code/colour_table.h"
#include "core/code/resistor_code.h"

namespace vantorel {

inline constexpr int kSlotCount = 5;

// What band slot 1 to 5 stands for on a 4-band (fourBand) or 5-band resistor;
// NoBand for the fourth slot of a 4-band one and for any other number.
TBandKind SlotKind(bool fourBand, int slot);

// Whether the window's band of the kind takes the row: the code's rule, with
// multipliers only up to x1M.
bool WindowBandAccepts(TBandKind kind, int row);

// The multiplier value of a row as the window holds it: 10^power for rows 0
// to 6, exactly (1 up to 1000000), and the doubles nearest to 0.1 (gold) and
// 0.01 (silver); none for violet, grey and white (x10M to x1G, beyond the
// window's column) and for rows outside 0 to 11. Its inverse: the row whose
// value is exactly `value`.
std::optional<double> RowMultiplier(int row);
std::optional<int> MultiplierRowOf(double value);

// The tolerance text of a row as the window holds it, the tolerance in
// percent written out ("1" for brown, "0.25" for blue, "10" for silver), or
// none. Its inverse: the row whose text is `text`.
std::optional<std::string> RowTolerance(int row);
std::optional<int> ToleranceRowOf(std::string_view text);

// The two starting resistors, as codes: 5-band brown, blue, red, orange,
// brown (162 kilohms, 1 percent); 4-band brown, black, red, gold (1 kilohm,
// 5 percent). The window's start and its resistor pictures both use these.
inline constexpr TResistorCode kFiveBandStart{
    {3, {rows::Brown, rows::Blue, rows::Red}, rows::Orange}, rows::Brown, std::nullopt};
inline constexpr TResistorCode kFourBandStart{
    {2, {rows::Brown, rows::Black, 0}, rows::Red}, rows::Gold, std::nullopt};
const TResistorCode& StartingCode(bool fourBand);

// The row a 4- or 5-band code puts in band slot 1 to 5 of the window; none
// for the fourth slot of a 4-band code.
std::optional<int> CodeSlotRow(const TResistorCode& code, int slot);

}  // namespace vantorel
