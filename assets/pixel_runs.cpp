/*
 * Paints inclusive pixel boxes through the canvas's half-open rectangles, leaving the brush colour
 * as it was found.
 */
#include "assets/pixel_runs.h"

namespace vantorel {

void FillBoxes(TBitmap& picture, std::span<const TBox> boxes, TColor colour) {
  TCanvas& canvas = picture.Canvas();
  const TColor brush = canvas.Brush.Color;
  canvas.Brush.Color = colour;
  for (const TBox& b : boxes) canvas.FillRect({b.x1, b.y1, b.x2 + 1, b.y2 + 1});
  canvas.Brush.Color = brush;
}

}  // namespace vantorel
