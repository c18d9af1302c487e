#pragma once
// An icon drawn from geometry, so every size is drawn for that size rather
// than scaled from another: rectangles in a square design space, some of
// them clipped to a rounded body, an outline round the body, and the whole
// turned about the centre.
//
// Rendered with smoothed edges onto a transparent square; nothing here
// knows what the icon shows.

#include <span>
#include <string>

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

// Gives the program and its windows the icon, drawn at each of the sizes.
void SetApplicationIcon(const TVectorIcon& icon, std::span<const int> sizes);

}  // namespace vantorel
