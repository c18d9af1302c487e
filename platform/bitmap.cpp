#include "platform/bitmap.h"

namespace vantorel {

TBitmap::TBitmap(int width, int height) { SetSize(width, height); }

TBitmap::TBitmap(const TBitmap& other)
    : m_width(other.m_width), m_height(other.m_height), m_pixels(other.m_pixels) {}

void TBitmap::Assign(const TBitmap& source) {
  if (&source == this) return;
  m_width = source.m_width;
  m_height = source.m_height;
  m_pixels = source.m_pixels;
  Changed(Bounds());
}

void TBitmap::SetSize(int width, int height) {
  m_width = width > 0 ? width : 0;
  m_height = height > 0 ? height : 0;
  m_pixels.assign(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height),
                  ToNative(clWhite));
  Changed(Bounds());
}

void TBitmap::SetPixel(int x, int y, TColor colour) {
  if (!Bounds().Contains({x, y})) return;
  m_pixels[Index(x, y)] = ToNative(colour);
  Changed({x, y, x + 1, y + 1});
}

void TBitmap::Changed(const TRect& area) {
  const TRect changed = area.Intersect(Bounds());
  if (!changed.IsEmpty() && OnChange) OnChange(changed);
}

}  // namespace vantorel
