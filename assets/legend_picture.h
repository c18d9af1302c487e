#pragma once
// The legend, 55 x 180: the name of each colour, black on white, level with
// its row of swatches. Needs the application object for its font.

#include "platform/bitmap.h"

namespace vantorel {

inline constexpr int kLegendWidth = 55;
inline constexpr int kLegendHeight = 180;
// Every name's ink ends in this column, so the names line up on the right.
inline constexpr int kLegendInkRight = 45;

// At scale N the names are drawn at N times the resolution, in the same
// places: the ink's right edge and the baselines are the same logical lines.
TBitmap PaintLegend(int scale = 1);

}  // namespace vantorel
