#pragma once
// A true-colour picture: width x height pixels, each an exact colour value,
// with a canvas to draw on. Copies are independent: drawing on a copy never
// changes the original.
//
// A picture has a device scale N (1, 2, 3, ...): its size and every
// position given to it or its canvas are logical pixels, while it owns N x N
// device pixels for each of them. Pixel() and SetPixel() speak logical
// pixels (the top-left device pixel of the block, and the whole block);
// DevicePixel() reads one device pixel. At scale 1 both are the same.
//
// Pixels are kept in Qt's 32-bit RGB layout (0xffRRGGBB) so the window can
// show them without converting; Pixel() and SetPixel() speak TColor.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/canvas.h"
#include "platform/graphics.h"

namespace vantorel {

class TBitmap {
 public:
  TBitmap() = default;
  TBitmap(int width, int height, int scale = 1);  // white
  TBitmap(const TBitmap& other);                  // the pixels; the canvas starts afresh
  TBitmap& operator=(const TBitmap&) = delete;

  // Takes size, scale and pixels of `source`, as a copy, and reports the change.
  void Assign(const TBitmap& source);

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  bool Empty() const { return m_width == 0 || m_height == 0; }
  TRect Bounds() const { return {0, 0, m_width, m_height}; }

  // Device pixels per logical pixel, in each direction.
  int Scale() const { return m_scale; }
  int DeviceWidth() const { return m_width * m_scale; }
  int DeviceHeight() const { return m_height * m_scale; }
  TRect DeviceBounds() const { return {0, 0, DeviceWidth(), DeviceHeight()}; }
  // The device pixels of a logical rectangle, and the smallest logical
  // rectangle holding a device one.
  TRect ToDevice(const TRect& logical) const;
  TRect ToLogical(const TRect& device) const;

  // The colour at logical (x, y); clNone outside the picture.
  TColor Pixel(int x, int y) const {
    // Written out: tests read every pixel of a picture after each event.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return clNone;
    const auto row =
        static_cast<std::size_t>(y * m_scale) * static_cast<std::size_t>(m_width * m_scale);
    return FromNative(m_pixels[row + static_cast<std::size_t>(x * m_scale)]);
  }
  // The colour at device pixel (x, y); clNone outside the picture.
  TColor DevicePixel(int x, int y) const {
    return DeviceBounds().Contains({x, y}) ? FromNative(m_pixels[Index(x, y)]) : clNone;
  }
  // Sets the logical pixel: its whole block of device pixels.
  void SetPixel(int x, int y, TColor colour);
  void SetDevicePixel(int x, int y, TColor colour);

  TCanvas& Canvas() { return m_canvas; }

  // Row-major device pixels in the native layout, DeviceWidth() a row, for
  // drawing and showing.
  std::uint32_t* Bits() { return m_pixels.data(); }
  const std::uint32_t* Bits() const { return m_pixels.data(); }

  // Called by whoever changed pixels, with the logical rectangle that holds
  // them; forwards to OnChange.
  void Changed(const TRect& area);
  // Told about every change, with the changed logical rectangle.
  std::function<void(const TRect&)> OnChange;

  static constexpr std::uint32_t ToNative(TColor c) {
    return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
  }
  static constexpr TColor FromNative(std::uint32_t p) {
    return ((p >> 16) & 0xFFu) | (p & 0xFF00u) | ((p & 0xFFu) << 16);
  }

 private:
  // A white picture of the new logical size, at the same scale.
  void SetSize(int width, int height);
  // Of a device pixel.
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(DeviceWidth()) +
           static_cast<std::size_t>(x);
  }

  int m_width = 0;
  int m_height = 0;
  int m_scale = 1;
  std::vector<std::uint32_t> m_pixels;
  TCanvas m_canvas{*this};
};

}  // namespace vantorel
