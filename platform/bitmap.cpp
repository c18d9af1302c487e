/*
 * Stores a picture's pixels and converts between logical and device coordinates. Whatever alters
 * pixels here finishes by calling Changed, so a listener on OnChange finds the new pixels already
 * in place.
 */
#include "platform/bitmap.h"

#include <algorithm>

namespace vantorel {

namespace {

// Rounds towards minus infinity, for device positions left of a picture.
int FloorDiv(int value, int divisor) {
  // Plain division would round -3 / 2 to -1; this gives -((3 + 1) / 2) = -2. The divisor must be
  // positive.
  return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

}  // namespace

TBitmap::TBitmap(int width, int height, int scale) : m_scale(std::max(scale, 1)) {
  // The scale has to be set by now, as SetSize multiplies by it.
  SetSize(width, height);
}

// OnChange is not copied either, so the copy reports to nobody until given its own listener.
TBitmap::TBitmap(const TBitmap& other)
    : m_width(other.m_width),
      m_height(other.m_height),
      m_scale(other.m_scale),
      m_pixels(other.m_pixels) {}

void TBitmap::Assign(const TBitmap& source) {
  if (&source == this) return;
  m_width = source.m_width;
  m_height = source.m_height;
  m_scale = source.m_scale;
  m_pixels = source.m_pixels;
  // Bounds() is already the new size here.
  Changed(Bounds());
}

void TBitmap::SetSize(int width, int height) {
  m_width = width > 0 ? width : 0;
  m_height = height > 0 ? height : 0;
  m_pixels.assign(
      static_cast<std::size_t>(DeviceWidth()) * static_cast<std::size_t>(DeviceHeight()),
      ToNative(clWhite));
  Changed(Bounds());
}

TRect TBitmap::ToDevice(const TRect& logical) const {
  return {logical.Left * m_scale, logical.Top * m_scale, logical.Right * m_scale,
          logical.Bottom * m_scale};
}

// Right and bottom round up: at scale 2, device columns 3 to 5 become logical 1 to 3.
TRect TBitmap::ToLogical(const TRect& device) const {
  return {FloorDiv(device.Left, m_scale), FloorDiv(device.Top, m_scale),
          FloorDiv(device.Right + m_scale - 1, m_scale),
          FloorDiv(device.Bottom + m_scale - 1, m_scale)};
}

void TBitmap::SetPixel(int x, int y, TColor colour) {
  if (!Bounds().Contains({x, y})) return;
  const std::uint32_t native = ToNative(colour);
  for (int dy = 0; dy < m_scale; ++dy) {
    std::uint32_t* const row = m_pixels.data() + Index(x * m_scale, y * m_scale + dy);
    std::fill(row, row + m_scale, native);
  }
  Changed({x, y, x + 1, y + 1});
}

void TBitmap::SetDevicePixel(int x, int y, TColor colour) {
  if (!DeviceBounds().Contains({x, y})) return;
  m_pixels[Index(x, y)] = ToNative(colour);
  Changed(ToLogical({x, y, x + 1, y + 1}));
}

void TBitmap::Changed(const TRect& area) {
  const TRect changed = area.Intersect(Bounds());
  // An area wholly outside the picture, or an empty picture, tells the listener nothing.
  if (!changed.IsEmpty() && OnChange) OnChange(changed);
}

}  // namespace vantorel
