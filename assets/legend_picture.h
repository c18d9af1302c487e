#pragma once
// The legend, 55 x 180: the name of each colour, black on white, level with
// its row of swatches. Needs the application object for its font.

#include "platform/bitmap.h"

namespace vantorel {

inline constexpr int kLegendWidth = 55;
inline constexpr int kLegendHeight = 180;
// Every name's ink ends in this column, so the names line up on the right.
inline constexpr int kLegendInkRight = 45;

TBitmap PaintLegend();

}  // namespace vantorel
