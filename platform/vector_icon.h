#pragma once
// An icon drawn from geometry, so every size is drawn for that size rather
// than scaled from another: rectangles in a square design space, some of
// them clipped to a rounded body, an outline round the body, and the whole
// turned about the centre.
//
// Rendered onto a transparent square, with smoothed edges from 48 pixels up
// (smaller sizes are pixel art); nothing here knows what the icon shows.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/graphics.h"

namespace vantorel {

// A rectangle in design units: x, y from the design's top-left corner.
struct TIconRect {
  double X, Y, Width, Height;
  TColor Colour;
};

struct TVectorIcon {
  double DesignSize = 32;            // the design space is DesignSize units square
  double TurnDegrees = 0;            // clockwise, about the centre
  std::span<const TIconRect> Under;  // drawn first, not clipped (leads)
  TIconRect Body{};                  // a rounded rectangle; Colour is its fill
  double BodyRadius = 0;
  std::span<const TIconRect> OnBody;  // drawn clipped to the body
  TColor OutlineColour = clBlack;
  double OutlineWidth = 0;  // round the body, in design units
};

// Writes the icon as a size x size PNG with transparency; false if the file
// could not be written.
bool SaveIconPng(const TVectorIcon& icon, int size, const std::string& path);

// The icon drawn at size x size: premultiplied 0xAARRGGBB pixels, row by row.
std::vector<std::uint32_t> IconPixels(const TVectorIcon& icon, int size);

// An icon drawn ahead of time (the build draws the window icon's sizes, so
// that starting the program draws none): Size x Size pixels as IconPixels
// gives them.
struct TIconImage {
  int Size = 0;
  const std::uint32_t* Pixels = nullptr;
};

// Gives the program and its windows the icon, from images drawn ahead of time.
void SetApplicationIcon(std::span<const TIconImage> images);

}  // namespace vantorel
