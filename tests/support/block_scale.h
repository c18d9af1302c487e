#pragma once
// Comparing a picture drawn at a device scale with its scale-1 picture:
//
//   EXPECT_TRUE(IsBlockScaled(PaintResistor(bands, 2), PaintResistor(bands)));
//
// holds when the scaled picture has the same logical size and each of its
// device pixels has the colour of the logical pixel it belongs to.

#include <gtest/gtest.h>

#include "platform/bitmap.h"

namespace vantorel::test {

inline ::testing::AssertionResult IsBlockScaled(const TBitmap& scaled, const TBitmap& one) {
  if (scaled.Width() != one.Width() || scaled.Height() != one.Height()) {
    return ::testing::AssertionFailure()
           << "logical size " << scaled.Width() << "x" << scaled.Height() << ", expected "
           << one.Width() << "x" << one.Height();
  }
  const int n = scaled.Scale();
  if (scaled.DeviceWidth() != one.Width() * n || scaled.DeviceHeight() != one.Height() * n) {
    return ::testing::AssertionFailure() << "device size does not match the scale " << n;
  }
  for (int y = 0; y < scaled.DeviceHeight(); ++y) {
    for (int x = 0; x < scaled.DeviceWidth(); ++x) {
      if (scaled.DevicePixel(x, y) != one.Pixel(x / n, y / n)) {
        return ::testing::AssertionFailure()
               << "device pixel " << x << "," << y << " is " << std::hex << scaled.DevicePixel(x, y)
               << ", its logical pixel " << std::dec << x / n << "," << y / n << " is " << std::hex
               << one.Pixel(x / n, y / n);
      }
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace vantorel::test
