#include "platform/canvas.h"

#include <cstdint>
#include <vector>

#include "platform/bitmap.h"

namespace vantorel {

int PointsToPixels(int points) { return (points * 96 + 36) / 72; }

void TCanvas::FillRect(const TRect& area) {
  const TRect clipped = area.Intersect(m_bitmap.Bounds());
  if (clipped.IsEmpty()) return;
  const TRect device = m_bitmap.ToDevice(clipped);
  const std::uint32_t colour = TBitmap::ToNative(Brush.Color);
  std::uint32_t* const bits = m_bitmap.Bits();
  for (int y = device.Top; y < device.Bottom; ++y) {
    std::uint32_t* row = bits + static_cast<std::ptrdiff_t>(y) * m_bitmap.DeviceWidth();
    std::fill(row + device.Left, row + device.Right, colour);
  }
  m_bitmap.Changed(clipped);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  if (x2 <= x1 || y2 <= y1) return;
  FillRect({x1 + 1, y1 + 1, x2 - 1, y2 - 1});
  const TBrush brush = Brush;
  Brush.Color = Pen.Color;
  FillRect({x1, y1, x2, y1 + 1});
  FillRect({x1, y2 - 1, x2, y2});
  FillRect({x1, y1, x1 + 1, y2});
  FillRect({x2 - 1, y1, x2, y2});
  Brush = brush;
}

// A scan-line fill over device pixels: each seed grows into the widest span
// of open pixels on its row, and every run of open pixels above and below
// that span gets a seed. The visited mask, not the colours, decides what is
// open, so the fill ends whatever colour it paints with. A picture drawn in
// whole logical pixels has the same regions at every scale, and the seed is
// the top-left device pixel of the logical one.
void TCanvas::FloodFill(int logicalX, int logicalY, TColor border) {
  if (!m_bitmap.Bounds().Contains({logicalX, logicalY})) return;
  const int x = logicalX * m_bitmap.Scale();
  const int y = logicalY * m_bitmap.Scale();
  const int width = m_bitmap.DeviceWidth();
  const int height = m_bitmap.DeviceHeight();
  const std::uint32_t stop = TBitmap::ToNative(border);
  const std::uint32_t paint = TBitmap::ToNative(Brush.Color);
  std::uint32_t* const bits = m_bitmap.Bits();
  // Bytes rather than bits: a byte is read without shifting and masking.
  std::vector<std::uint8_t> visited(static_cast<std::size_t>(width) *
                                    static_cast<std::size_t>(height));
  const auto index = [width](int px, int py) {
    return static_cast<std::size_t>(py) * static_cast<std::size_t>(width) +
           static_cast<std::size_t>(px);
  };
  const auto open = [&](int px, int py) {
    const std::size_t i = index(px, py);
    return visited[i] == 0 && bits[i] != stop;
  };
  if (!open(x, y)) return;

  std::vector<TPoint> seeds{{x, y}};
  TRect changed;
  while (!seeds.empty()) {
    const TPoint seed = seeds.back();
    seeds.pop_back();
    if (!open(seed.X, seed.Y)) continue;
    int left = seed.X;
    int right = seed.X;
    while (left > 0 && open(left - 1, seed.Y)) --left;
    while (right + 1 < width && open(right + 1, seed.Y)) ++right;
    for (int px = left; px <= right; ++px) {
      bits[index(px, seed.Y)] = paint;
      visited[index(px, seed.Y)] = 1;
    }
    changed = changed.Union({left, seed.Y, right + 1, seed.Y + 1});
    for (const int row : {seed.Y - 1, seed.Y + 1}) {
      if (row < 0 || row >= height) continue;
      bool inRun = false;
      for (int px = left; px <= right; ++px) {
        const bool isOpen = open(px, row);
        if (isOpen && !inRun) seeds.push_back({px, row});
        inRun = isOpen;
      }
    }
  }
  m_bitmap.Changed(m_bitmap.ToLogical(changed));
}

}  // namespace vantorel
