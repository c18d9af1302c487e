#include "assets/resistor_picture.h"

#include "assets/picture_colours.h"
#include "core/code/window_code.h"

namespace vantorel {

namespace {

// The right cap is the left cap reflected about x = 159 / 2.
constexpr int kCapMirrorAxis = 159;

// The left cap's outline, two pixels wide with rounded corners. Its left
// edge stands at x 24..25 (x 25..26 in rows 2 and 47); its right edge
// steps one pixel a row from x 39..40 in row 2 down into the body outline
// at row 5, and back up from row 44 the same way.
constexpr TBox kLeftCap[] = {
    {27, 0, 38, 0},   {26, 1, 39, 1},                      // top
    {27, 49, 38, 49}, {26, 48, 39, 48},                    // bottom
    {25, 2, 26, 2},   {24, 3, 25, 46},  {25, 47, 26, 47},  // left edge
    {39, 2, 40, 2},   {40, 3, 41, 3},   {41, 4, 42, 4},    // right edge, upper step
    {41, 45, 42, 45}, {40, 46, 41, 46}, {39, 47, 40, 47},  // right edge, lower step
};

// The body's outline between the caps, two pixels thick above and below.
constexpr TBox kBodyOutline[] = {
    {42, 5, 117, 5},
    {43, 6, 116, 6},
    {43, 43, 116, 43},
    {42, 44, 117, 44},
};

// Leads: rows 22 to 26, each with a white line along row 23.
constexpr TBox kLeads[] = {
    {0, 22, 25, 22},    {0, 23, 25, 23},    {1, 24, 25, 24},    {2, 25, 25, 26},
    {134, 22, 161, 22}, {134, 23, 160, 23}, {134, 24, 159, 24}, {134, 25, 158, 26},
};
constexpr TBox kLeadLines[] = {
    {2, 23, 21, 23},
    {137, 23, 159, 23},
};

void PaintSlot(TBitmap& picture, const TBox& inside, TColor colour) {
  const TBox dividers[] = {{inside.x1 - 1, inside.y1, inside.x1 - 1, inside.y2},
                           {inside.x2 + 1, inside.y1, inside.x2 + 1, inside.y2}};
  FillBoxes(picture, dividers, kOutline);
  FillBoxes(picture, {&inside, 1}, colour);
}

}  // namespace

TBitmap PaintResistor(TBandCount bands, int scale) {
  TBitmap picture(kResistorWidth, kResistorHeight, scale);
  FillBoxes(picture, kLeftCap, kOutline);
  for (const TBox& box : kLeftCap) {
    const TBox mirrored = Mirrored(box, kCapMirrorAxis);
    FillBoxes(picture, {&mirrored, 1}, kOutline);
  }
  FillBoxes(picture, kBodyOutline, kOutline);
  FillBoxes(picture, kLeads, kOutline);
  FillBoxes(picture, kLeadLines, kBackground);

  // Caps and body enclose one region: fill it before the slots divide it.
  TCanvas& canvas = picture.Canvas();
  canvas.Brush.Color = kBody;
  canvas.FloodFill(BandX[0], kResistorHeight / 2, kOutline);
  canvas.Brush.Color = kBackground;

  // Each slot in the colour of the starting resistor's band there; a 4-band
  // resistor has no fourth slot and keeps plain body there.
  const TResistorCode& start = StartingCode(bands == TBandCount::FourBand);
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const auto row = CodeSlotRow(start, slot);
    if (!row) continue;
    PaintSlot(picture, kBandSlots[static_cast<std::size_t>(slot - 1)],
              kPaintColors[static_cast<std::size_t>(*row)]);
  }
  return picture;
}

}  // namespace vantorel
