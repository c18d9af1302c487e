#pragma once
// The legend and the banner as they are drawn at scale 1, prepared at build
// time (tools/prepare_text_pictures) in the face that stands in for "Arial"
// on the build machine. Drawing them takes three font engines (the legend's
// size and the banner's two) and twelve names and three banner lines shaped and rasterised: some
// 15 of the 72 million instructions the program ran to its first frame,
// where a bare Qt window with one line of text runs 56. Where the same face
// draws "Arial" here, the window copies the prepared pixels instead, which
// are the pixels those texts would have; anywhere else, and at every other
// scale, it draws them as before, natively at the device resolution.
//
// The program hands its prepared set over once, before the window is made;
// a program that hands none (the other test programs) always draws.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/bitmap.h"

namespace vantorel {

// A picture at scale 1: its colours, and for each pixel, row by row, the
// index of its colour.
struct TPreparedPicture {
  int Width = 0;
  int Height = 0;
  std::span<const std::uint32_t> Palette;  // TBitmap's native pixels
  std::span<const std::uint8_t> Pixels;
};

struct TPreparedTexts {
  std::string_view Face;    // the family that drew "Arial" ("Liberation Sans")
  TPreparedPicture Legend;  // PaintLegend(1)
  TPreparedPicture Banner;  // the banner control's picture with the banner drawn in "Arial"
};

// The build's prepared set: defined in a source the build draws
// (tools/prepare_text_pictures), which only the program and its test compile.
extern const TPreparedTexts kPreparedTexts;

// Keeps a reference to `texts`, which must live as long as the program.
void UsePreparedTexts(const TPreparedTexts& texts);

// The prepared picture when one was handed over, the scale is 1 and the face
// that drew it draws "Arial" here (for the banner, also when `fontName` is
// "Arial"); otherwise none, and the caller draws.
std::optional<TBitmap> PreparedLegend(int scale);
std::optional<TBitmap> PreparedBanner(std::string_view fontName, int scale);

// The picture's pixels as a prepared picture; none when it has more than 256
// colours. For the tool that prepares them.
struct TPictureColours {
  std::vector<std::uint32_t> Palette;
  std::vector<std::uint8_t> Pixels;
};
std::optional<TPictureColours> PictureColours(const TBitmap& picture);

}  // namespace vantorel
