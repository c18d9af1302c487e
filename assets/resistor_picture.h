#pragma once
// The resistor picture, 180 x 50: leads, two caps, the body between them and
// the band slots, each slot a rectangle closed on all sides by the outline
// colour, so a border fill from inside it paints exactly the slot.

#include <array>

#include "assets/pixel_runs.h"
#include "platform/bitmap.h"

namespace vantorel {

inline constexpr int kResistorWidth = 180;
inline constexpr int kResistorHeight = 50;

// A point inside each band slot, 1 to 5 at indices 0 to 4, from the
// picture's left edge; the hint strip above the resistor uses the same x.
inline constexpr std::array<int, 5> BandX{34, 54, 74, 94, 126};

// The inside of each band slot; its dividers stand at x1 - 1 and x2 + 1.
inline constexpr std::array<TBox, 5> kBandSlots{{
    {32, 2, 36, 47},  // in the left cap
    {52, 7, 56, 42},
    {72, 7, 76, 42},
    {92, 7, 96, 42},    // 5-band only
    {123, 2, 128, 47},  // in the right cap, one pixel wider than slot 1
}};

enum class TBandCount { FourBand, FiveBand };

// The resistor template with its slots in the colours of the matching
// starting resistor (kFiveBandStart, kFourBandStart): 5-band brown, blue,
// red, orange, brown; 4-band brown, black, red, gold (no fourth slot: plain
// body there).
// At scale N each pixel is an N x N block.
TBitmap PaintResistor(TBandCount bands, int scale = 1);

}  // namespace vantorel
