#pragma once
// What a window needs to know of the screens it is shown on: how many device
// pixels its pictures get per logical pixel, and where it fits.
//
// The window's pictures are pixel art, drawn in whole device pixels: at a
// whole-number device pixel ratio N each logical pixel is an N x N block. At
// a fractional ratio (1.25, 1.5, 1.75) they are drawn at the next whole
// number and the window is scaled down once, smoothly, so every line keeps
// the same weight and the text keeps its shape.

#include "platform/graphics.h"

namespace vantorel {

// The device scale of the pictures for a screen's device pixel ratio: the
// ratio rounded up to a whole number, from 1 to 16 (1.0 -> 1, 1.5 -> 2, 2 -> 2).
int DeviceScaleFor(double devicePixelRatio);

// The device scale for a window about to be shown on the primary screen;
// 1 without a desktop (no application object).
int PrimaryScreenScale();

// Where a window of `outerSize` goes: its designed top-left corner where the
// window fits inside `available` (the screen without panels), else moved
// just enough to fit; a window larger than the area keeps its top-left
// corner at the area's.
TPoint FitOnScreen(TPoint designed, TSize outerSize, const TRect& available);

}  // namespace vantorel
