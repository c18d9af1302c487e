#pragma once
// Drawing on a bitmap, with the pens, brushes and fonts the window's code
// sets before each operation. Every colour is stored exactly. Rectangles
// and fills never blend, so each pixel they touch holds exactly the colour
// drawn; at scale 1 text does not blend either (a text pixel is the font
// colour or the brush colour).
//
// Positions and sizes are the bitmap's logical pixels. On a bitmap of scale
// N, rectangles and fills cover whole N x N blocks of device pixels, so a
// picture drawn with them is its scale-1 picture with each pixel an N x N
// block; text alone is drawn at the device resolution (N times the pixel
// size, smoothed: its edges blend the font colour into the brush colour),
// so it is sharp rather than blocky.
//
// Does not own pixels (its bitmap does) and does not repaint anything on
// screen: each operation reports the rectangle it changed to the bitmap,
// whose owner decides what to repaint.

#include <string>
#include <string_view>

#include "platform/graphics.h"

namespace vantorel {

class TBitmap;

struct TFont {
  std::string Name = "MS Sans Serif";
  int Size = 8;  // points, at 96 pixels per inch: 8 points are 11 pixels
  TColor Color = clWindowText;
};

struct TPen {
  TColor Color = clBlack;  // always one pixel wide and solid
};

struct TBrush {
  TColor Color = clWhite;  // always solid
};

class TCanvas {
 public:
  explicit TCanvas(TBitmap& bitmap);
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TFont Font;
  TPen Pen;
  TBrush Brush;

  // Fills the rectangle (right and bottom excluded) with the brush.
  void FillRect(const TRect& area);
  // Fills with the brush and frames with the pen; the frame lies on columns
  // x1 and x2 - 1 and rows y1 and y2 - 1.
  void Rectangle(int x1, int y1, int x2, int y2);
  // Paints with the brush every pixel 4-connected to (x, y) through pixels
  // not of the border colour. Nothing happens when (x, y) lies outside the
  // bitmap or is itself of the border colour. Ends for every brush colour,
  // the border colour and the colour already there included. Works on
  // device pixels, from the top-left device pixel of (x, y).
  void FloodFill(int x, int y, TColor border);

  // Writes text in the font with the top-left corner of its cell at (x, y).
  // The cell, the font's full height by the text's advance width, is first
  // filled with the brush. Text is UTF-8. At scale 1 each text pixel is the
  // font colour or the brush colour; at larger scales edges are blended.
  void TextOut(int x, int y, std::string_view text);
  // The same, whole inside `room` pixels from x: a text wider than that in
  // the font's size is written in the largest smaller size that fits (a
  // desktop whose face is wider than the layout's). The font keeps its size.
  void TextOutWithin(int x, int y, int room, std::string_view text);
  // In logical pixels: at scale N, the device text's width divided by N and
  // rounded up, so the cell always holds the text.
  int TextWidth(std::string_view text) const;
  int TextHeight(std::string_view text) const;
  // The distance from the top of a text cell down to the baseline, on which
  // the letters stand: a capital's lowest pixels lie in the row above it.
  int FontAscent() const;

 private:
  void Write(int x, int y, std::string_view text);

  TBitmap& m_bitmap;
};

// The pixel size of a font of `points` at 96 pixels per inch, rounded to
// nearest as the desktop does: 8 points give 11 pixels, 18 give 24.
int PointsToPixels(int points);

}  // namespace vantorel
