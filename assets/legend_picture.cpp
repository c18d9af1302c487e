#include "assets/legend_picture.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "assets/picture_colours.h"
#include "assets/prepared_text.h"
#include "assets/swatch_column.h"

namespace vantorel {

namespace {

struct TLegendName {
  std::string_view text;
  int baseline;  // below the top of its row
};

// Violet is called Purple here, as on many printed charts.
constexpr std::array<TLegendName, kColourRowCount> kNames{{
    {"Black", 11},
    {"Brown", 9},
    {"Red", 9},
    {"Orange", 9},
    {"Yellow", 10},
    {"Green", 9},
    {"Blue", 9},
    {"Purple", 9},
    {"Grey", 9},
    {"White", 9},
    {"Gold", 9},
    {"Silver", 10},
}};

// A small sans-serif face whose capitals are 8 pixels high.
const TFont kLegendFont{"Arial", 8, kFrame};

// The rightmost device column holding ink, or -1 for none. Reads the
// pixels row by row, as they lie in memory.
int InkRight(const TBitmap& picture) {
  const std::uint32_t background = TBitmap::ToNative(kBackground);
  const int width = picture.DeviceWidth();
  int right = -1;
  for (int y = 0; y < picture.DeviceHeight(); ++y) {
    const std::uint32_t* row = picture.Bits() + static_cast<std::ptrdiff_t>(y) * width;
    for (int x = width - 1; x > right; --x) {
      if (row[x] != background) {
        right = x;
        break;
      }
    }
  }
  return right;
}

}  // namespace

// Each name is written on a scratch picture and its ink moved into place:
// the ink's right edge to kLegendInkRight, the baseline to its row's. Ink
// that a strange fallback face might put outside the row is left out, so a
// name never strays into its neighbour's row. At scale N the ink is moved
// in device pixels: its right edge to the last device column of
// kLegendInkRight, its baseline N times the logical one down. At 1x the
// legend may come prepared at build time (assets/prepared_text.h).
TBitmap PaintLegend(int scale) {
  if (std::optional<TBitmap> prepared = PreparedLegend(scale)) return *prepared;
  TBitmap legend(kLegendWidth, kLegendHeight, scale);
  TBitmap scratch(2 * kLegendWidth, 2 * kSwatchRowHeight, scale);
  TCanvas& writer = scratch.Canvas();
  writer.Font = kLegendFont;
  constexpr int origin = 4;
  const int scratchBaseline = (origin + writer.FontAscent()) * scale;
  const int inkRightEdge = (kLegendInkRight + 1) * scale - 1;
  for (int row = 0; row < kColourRowCount; ++row) {
    const TLegendName& name = kNames[static_cast<std::size_t>(row)];
    writer.FillRect(scratch.Bounds());
    writer.TextOut(origin, origin, name.text);
    const int inkRight = InkRight(scratch);
    if (inkRight < 0) continue;
    const int dx = inkRightEdge - inkRight;
    const int rowTop = row * kSwatchRowHeight * scale;
    const int rowBottom = rowTop + kSwatchRowHeight * scale;
    const int dy = rowTop + name.baseline * scale - scratchBaseline;
    const std::uint32_t background = TBitmap::ToNative(kBackground);
    for (int y = 0; y < scratch.DeviceHeight(); ++y) {
      const int ty = y + dy;
      if (ty < rowTop || ty >= rowBottom) continue;
      const std::uint32_t* from =
          scratch.Bits() + static_cast<std::ptrdiff_t>(y) * scratch.DeviceWidth();
      std::uint32_t* to = legend.Bits() + static_cast<std::ptrdiff_t>(ty) * legend.DeviceWidth();
      for (int x = std::max(0, -dx); x < scratch.DeviceWidth() && x + dx < legend.DeviceWidth();
           ++x) {
        if (from[x] != background) to[x + dx] = from[x];
      }
    }
  }
  return legend;
}

}  // namespace vantorel
