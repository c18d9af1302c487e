#include "assets/swatch_column.h"

#include "assets/picture_colours.h"
#include "assets/pixel_runs.h"
#include "core/code/window_code.h"

namespace vantorel {

TBitmap PaintSwatchColumn(TBandKind kind, int scale) {
  TBitmap picture(kSwatchColumnWidth, kSwatchColumnHeight, scale);
  constexpr int right = kSwatchColumnWidth - 1;
  for (int row = 0; row < kColourRowCount; ++row) {
    if (!WindowBandAccepts(kind, row)) continue;
    const int top = row * kSwatchRowHeight;
    const int bottom = top + kSwatchRowHeight - 1;
    const TBox swatch{1, top, right - 1, bottom - 1};
    FillBoxes(picture, {&swatch, 1}, SwatchColor(row));
    // The line above belongs to the row too, whether or not the row above
    // is offered; row 0 has none.
    const TBox frame[] = {{0, top, 0, bottom - 1},
                          {right, top, right, bottom - 1},
                          {0, bottom, right, bottom},
                          {0, top - 1, right, top - 1}};
    FillBoxes(picture, row == 0 ? std::span(frame).first(3) : std::span(frame), kFrame);
  }
  return picture;
}

}  // namespace vantorel
