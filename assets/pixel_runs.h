#pragma once
// Small helpers for drawing pictures from geometry tables of inclusive
// pixel boxes: each box names its first and last column and row, both
// painted.

#include <span>

#include "platform/bitmap.h"

namespace vantorel {

// Pixels x1..x2 by y1..y2, both ends included.
struct TBox {
  int x1, y1, x2, y2;
};

void FillBoxes(TBitmap& picture, std::span<const TBox> boxes, TColor colour);
// The box reflected left to right: x becomes axis - x.
constexpr TBox Mirrored(const TBox& b, int axis) { return {axis - b.x2, b.y1, axis - b.x1, b.y2}; }

}  // namespace vantorel
