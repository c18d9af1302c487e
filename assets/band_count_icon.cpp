#include "assets/band_count_icon.h"

#include <span>
#include <vector>

#include "assets/picture_colours.h"
#include "assets/pixel_runs.h"

namespace vantorel {

namespace {

// The icon is symmetric about x = 89 / 2: the right half reflects the left.
constexpr int kMirrorAxis = kIconWidth - 1;

// The left half's outline: lead, cap and the body outline (which spans both
// halves and is its own reflection).
constexpr TBox kLeftHalf[] = {
    {0, 11, 14, 11}, {1, 12, 14, 12},  {2, 13, 14, 13},  // lead
    {16, 0, 21, 0},  {16, 24, 21, 24},                   // cap top and bottom
    {15, 1, 15, 1},  {15, 23, 15, 23},                   // rounded corners
    {21, 1, 22, 1},  {21, 23, 22, 23},                   // where cap meets body
    {14, 2, 14, 22},                                     // cap's outer edge
    {21, 2, 68, 2},  {21, 22, 68, 22},                   // body outline
};

// Band places, three pixels wide: in the caps rows 1 to 23, in the body rows
// 3 to 21. Each has a one-pixel divider on either side.
constexpr TBox kCapPlace{18, 1, 20, 23};
constexpr TBox kBodyPlaces[] = {{29, 3, 31, 21}, {40, 3, 42, 21}, {51, 3, 53, 21}};

// Band colours, left to right.
constexpr int kFourBandRows[] = {rows::Yellow, rows::Violet, rows::Orange, rows::Gold};
constexpr int kFiveBandRows[] = {rows::Yellow, rows::Violet, rows::Green, rows::Red, rows::Brown};

TBox Widened(const TBox& place) { return {place.x1 - 1, place.y1, place.x2 + 1, place.y2}; }

// The places of an icon, left to right.
std::vector<TBox> BandPlaces(TBandCount bands) {
  std::vector<TBox> places{kCapPlace, kBodyPlaces[0], kBodyPlaces[1]};
  if (bands == TBandCount::FiveBand) places.push_back(kBodyPlaces[2]);
  places.push_back(Mirrored(kCapPlace, kMirrorAxis));
  return places;
}

}  // namespace

TBitmap PaintBandCountIcon(TBandCount bands, TIconStyle style, int scale) {
  TBitmap picture(kIconWidth, kIconHeight, scale);
  FillBoxes(picture, kLeftHalf, kOutline);
  for (const TBox& box : kLeftHalf) {
    const TBox mirrored = Mirrored(box, kMirrorAxis);
    FillBoxes(picture, {&mirrored, 1}, kOutline);
  }
  const bool coloured = style == TIconStyle::Coloured;
  if (coloured) {
    // Caps and body are one region until the band dividers divide it.
    TCanvas& canvas = picture.Canvas();
    canvas.Brush.Color = kBody;
    canvas.FloodFill(kIconWidth / 2, kIconHeight / 2, kOutline);
    canvas.Brush.Color = kBackground;
  }
  const std::span<const int> colourRows = bands == TBandCount::FiveBand
                                              ? std::span<const int>(kFiveBandRows)
                                              : std::span<const int>(kFourBandRows);
  const std::vector<TBox> places = BandPlaces(bands);
  for (std::size_t i = 0; i < places.size(); ++i) {
    // A grey band and its two dividers make one 5-pixel bar.
    const TBox bar = Widened(places[i]);
    FillBoxes(picture, {&bar, 1}, kOutline);
    if (coloured) {
      FillBoxes(picture, {&places[i], 1}, kPaintColors[static_cast<std::size_t>(colourRows[i])]);
    }
  }
  return picture;
}

}  // namespace vantorel
