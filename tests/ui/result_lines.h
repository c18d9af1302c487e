#pragma once
// Every resistor the calculator can show, and the result box's frame.

#include <functional>

#include "core/colour_code.h"
#include "platform/bitmap.h"

namespace vantorel::test {

// Puts the core through every resistor the swatches can make, 5-band then
// 4-band, calling `visit` for each; leaves the 5-band start behind.
inline void ForEachResistor(const std::function<void()>& visit) {
  for (const bool fourBand : {false, true}) {
    const int bands = fourBand ? 3 : 4;  // the bands before the tolerance
    const std::function<void(int)> pickFrom = [&](int slot) {
      if (slot > bands) {
        for (int row = 0; row < 12; ++row) {
          if (PickBand(5, row)) visit();
        }
        return;
      }
      for (int row = 0; row < 12; ++row) {
        if (PickBand(slot, row)) pickFrom(slot + 1);
      }
    };
    if (fourBand) {
      SetFourBandStart();
    } else {
      SetFiveBandStart();
    }
    pickFrom(1);
  }
  SetFiveBandStart();
}

// Whether the 117 x 21 result box's one-pixel black frame is all there.
inline bool FrameIntact(const TBitmap& box) {
  const int right = box.Width() - 1;
  const int bottom = box.Height() - 1;
  for (int x = 0; x <= right; ++x) {
    if (box.Pixel(x, 0) != clBlack || box.Pixel(x, bottom) != clBlack) return false;
  }
  for (int y = 0; y <= bottom; ++y) {
    if (box.Pixel(0, y) != clBlack || box.Pixel(right, y) != clBlack) return false;
  }
  return true;
}

// The rightmost column inside the frame that is not white, or -1.
inline int InkRight(const TBitmap& box) {
  for (int x = box.Width() - 2; x > 0; --x) {
    for (int y = 1; y < box.Height() - 1; ++y) {
      if (box.Pixel(x, y) != clWhite) return x;
    }
  }
  return -1;
}

}  // namespace vantorel::test
