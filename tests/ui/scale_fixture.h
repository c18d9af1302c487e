#pragma once
// The window at a device scale: what its pictures must be, drawn from the
// same geometry as at scale 1, and facts about device pixels.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/ui/window_fixture.h"

namespace vantorel::test {

inline bool SameDevicePixels(const TBitmap& a, const TBitmap& b) {
  if (a.Scale() != b.Scale() || a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.DeviceHeight(); ++y)
    for (int x = 0; x < a.DeviceWidth(); ++x)
      if (a.DevicePixel(x, y) != b.DevicePixel(x, y)) return false;
  return true;
}

// The device pixels of a rectangle that are not of the colour, as a box.
struct TInkBox {
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;  // inclusive
  int pixels = 0;
  bool Empty() const { return pixels == 0; }
};
inline TInkBox InkBox(const TBitmap& b, const TRect& device, TColor background) {
  TInkBox box;
  for (int y = device.Top; y < device.Bottom; ++y)
    for (int x = device.Left; x < device.Right; ++x) {
      if (b.DevicePixel(x, y) == background) continue;
      box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
             std::max(box.bottom, y), box.pixels + 1};
    }
  return box;
}

// How many of the N x N blocks of the device rectangle hold more than one
// colour: none in a picture that is a scale-1 picture made bigger.
inline int MixedBlocks(const TBitmap& b, const TRect& logical) {
  const int n = b.Scale();
  int mixed = 0;
  for (int y = logical.Top; y < logical.Bottom; ++y)
    for (int x = logical.Left; x < logical.Right; ++x) {
      const TColor first = b.DevicePixel(x * n, y * n);
      bool same = true;
      for (int dy = 0; dy < n; ++dy)
        for (int dx = 0; dx < n; ++dx)
          same = same && b.DevicePixel(x * n + dx, y * n + dy) == first;
      mixed += !same;
    }
  return mixed;
}

}  // namespace vantorel::test
