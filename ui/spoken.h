#pragma once
// What screen readers are told of colours, in the user's language.

#include <array>
#include <string>
#include <string_view>

#include "core/code/code_tables.h"
#include "core/code/window_code.h"

namespace vantorel {

// A colour's printed name in the user's words: "brown", "braun".
std::string ColourWord(int row);
// Its short code, where a word does not fit: "BN" (IEC 60757).
std::string ColourCode(int row);

// The band's number on the resistor, counting only the bands it has: a
// 4-band resistor's tolerance, in the fifth slot, is its fourth band.
int BandNumber(bool fourBand, int slot);

// What a swatch means in its band: "6", "× 100", "× 0.1", "± 1%".
std::string SwatchMeaning(TBandKind kind, int row);

// What a swatch means as a screen reader says it, signs in words: "6",
// "times 100", "times 0.1", "plus or minus 1 percent" ("mal 0,1" in
// German).
std::string SpokenMeaning(TBandKind kind, int row);

// The result as a screen reader says it, units and signs in the user's
// words and the number with the language's decimal sign: "4.7 kilohms,
// plus or minus 5 percent", "4,7 Kiloohm, plus minus 5 Prozent". A value
// the window writes as no number ("####") is said as shown.
std::string SpokenResult(double ohms, std::string_view toleranceText);

// A swatch's colour by its printed name, and the legend's word beside it
// where the two differ: "violet (legend: Purple)".
std::string SpokenColourName(int row);

// The colours of the bands a resistor has, in order, "brown, blue, red,
// orange, brown", each by its printed name alone, so that five bands are
// heard as five; a slot without a band (-1) is left out.
std::string SpokenBands(const std::array<int, kSlotCount>& rows);

}  // namespace vantorel
