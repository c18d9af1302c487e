#pragma once
// The colours the built-in pictures are drawn in, besides the paint colours
// of the colour table.

#include "core/code/colour_table.h"

namespace vantorel {

inline constexpr TColor kBackground = MakeColor(255, 255, 255);
// Resistor outline, leads and band dividers; the grey swatch; grey icon bands.
// Every band slot is closed by it, and band fills stop at it.
inline constexpr TColor kOutline = MakeColor(153, 153, 153);
inline constexpr TColor kBody = MakeColor(255, 255, 204);
inline constexpr TColor kFrame = MakeColor(0, 0, 0);

// The colour a swatch of the row shows: its paint colour, except grey,
// whose swatch is the outline grey.
constexpr TColor SwatchColor(int row) {
  return row == rows::Grey ? kOutline : kPaintColors[static_cast<std::size_t>(row)];
}

}  // namespace vantorel
