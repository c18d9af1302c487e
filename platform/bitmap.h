#pragma once
// A true-colour picture: width x height pixels, each an exact colour value,
// with a canvas to draw on. Copies are independent: drawing on a copy never
// changes the original.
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
  TBitmap(int width, int height);  // white
  TBitmap(const TBitmap& other);   // the pixels; the canvas starts afresh
  TBitmap& operator=(const TBitmap&) = delete;

  // Takes size and pixels of `source`, as a copy, and reports the change.
  void Assign(const TBitmap& source);
  // A white picture of the new size.
  void SetSize(int width, int height);

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  bool Empty() const { return m_width == 0 || m_height == 0; }
  TRect Bounds() const { return {0, 0, m_width, m_height}; }

  // The colour at (x, y); clNone outside the picture.
  TColor Pixel(int x, int y) const {
    return Bounds().Contains({x, y}) ? FromNative(m_pixels[Index(x, y)]) : clNone;
  }
  void SetPixel(int x, int y, TColor colour);

  TCanvas& Canvas() { return m_canvas; }

  // Row-major pixels in the native layout, for drawing and showing.
  std::uint32_t* Bits() { return m_pixels.data(); }
  const std::uint32_t* Bits() const { return m_pixels.data(); }

  // Called by whoever changed pixels; forwards to OnChange.
  void Changed(const TRect& area);
  // Told about every change, with the changed rectangle.
  std::function<void(const TRect&)> OnChange;

  static constexpr std::uint32_t ToNative(TColor c) {
    return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
  }
  static constexpr TColor FromNative(std::uint32_t p) {
    return ((p >> 16) & 0xFFu) | (p & 0xFF00u) | ((p & 0xFFu) << 16);
  }

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) +
           static_cast<std::size_t>(x);
  }

  int m_width = 0;
  int m_height = 0;
  std::vector<std::uint32_t> m_pixels;
  TCanvas m_canvas{*this};
};

}  // namespace vantorel
