#pragma once
// The platform's small vocabulary for pictures: colour values, points and
// rectangles. No Qt here, so the window's code and the tests can speak it
// without pulling Qt in.

#include <algorithm>

#include "core/code/colour.h"

namespace vantorel {

// Colours by name; TColor itself is the core's (core/code/colour.h).
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clNavy = 0x800000;
// The desktop's text colour; this platform's desktop writes black.
inline constexpr TColor clWindowText = clBlack;
// No colour: what a picture answers for a pixel outside it.
inline constexpr TColor clNone = 0x1FFFFFFF;

struct TPoint {
  int X = 0;
  int Y = 0;
  bool operator==(const TPoint&) const = default;
};

struct TSize {
  int Width = 0;
  int Height = 0;
  bool operator==(const TSize&) const = default;
};

// A rectangle whose right and bottom edges lie outside it: {0, 0, 2, 2}
// holds the four pixels (0, 0) to (1, 1).
struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  bool Contains(TPoint p) const { return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom; }
  TRect Offset(int dx, int dy) const { return {Left + dx, Top + dy, Right + dx, Bottom + dy}; }
  TRect Intersect(const TRect& o) const {
    return {std::max(Left, o.Left), std::max(Top, o.Top), std::min(Right, o.Right),
            std::min(Bottom, o.Bottom)};
  }
  TRect Union(const TRect& o) const {
    if (IsEmpty()) return o;
    if (o.IsEmpty()) return *this;
    return {std::min(Left, o.Left), std::min(Top, o.Top), std::max(Right, o.Right),
            std::max(Bottom, o.Bottom)};
  }
  bool operator==(const TRect&) const = default;
};

}  // namespace vantorel
