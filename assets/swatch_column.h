#pragma once
// A column of colour swatches, 15 x 180: twelve rows of 15 pixels, row r at
// y 15r to 15r + 14 standing for colour row r. A row the column's band takes
// shows its swatch in a one-pixel black frame; other rows stay white.

#include "core/code/code_tables.h"
#include "platform/bitmap.h"

namespace vantorel {

inline constexpr int kSwatchColumnWidth = 15;
inline constexpr int kSwatchRowHeight = 15;
inline constexpr int kSwatchColumnHeight = 12 * kSwatchRowHeight;

// The column for a band of the kind: first digit, digit, multiplier or
// tolerance. It offers exactly the rows such a band of the window accepts.
// At scale N each pixel is an N x N block.
TBitmap PaintSwatchColumn(TBandKind kind, int scale = 1);

}  // namespace vantorel
