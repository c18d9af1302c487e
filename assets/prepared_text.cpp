/*
 * Supplies stored pixels in place of drawn text. The set handed over at start-up is kept by
 * pointer, and both lookups expand their picture from palette indices only when scale and face
 * fit; otherwise they return none. The reverse conversion, from bitmap to palette and indices,
 * uses none of that state.
 */
#include "assets/prepared_text.h"

#include <algorithm>

#include "platform/fonts.h"
#include "platform/window_font.h"

namespace vantorel {

namespace {

const TPreparedTexts*& Given() {
  static const TPreparedTexts* texts = nullptr;
  return texts;
}

// Whether the prepared pictures are this machine's: asked once, of the
// installed faces alone (no font is loaded, no alias looked up).
bool FaceMatches() {
  if (Given() == nullptr) return false;
  // Settled at the first call that finds a set, so the null test must come first: a call before
  // the hand-over leaves the answer open.
  static const bool matches = ArialIsDrawnIn(Given()->Face);
  return matches;
}

std::optional<TBitmap> Unpack(const TPreparedPicture& prepared) {
  const auto count =
      static_cast<std::size_t>(prepared.Width) * static_cast<std::size_t>(prepared.Height);
  // Equal counts keep the writes below inside the bitmap; a default 0 x 0 picture gives none.
  if (count == 0 || prepared.Pixels.size() != count) return std::nullopt;
  TBitmap picture(prepared.Width, prepared.Height);
  std::uint32_t* to = picture.Bits();
  for (const std::uint8_t index : prepared.Pixels) {
    if (index >= prepared.Palette.size()) return std::nullopt;
    *to++ = prepared.Palette[index];
  }
  return picture;
}

}  // namespace

void UsePreparedTexts(const TPreparedTexts& texts) { Given() = &texts; }

std::optional<TBitmap> PreparedLegend(int scale) {
  if (scale != 1 || !FaceMatches()) return std::nullopt;
  return Unpack(Given()->Legend);
}

std::optional<TBitmap> PreparedBanner(std::string_view fontName, int scale) {
  if (scale != 1 || !SameFontName(fontName, "Arial") || !FaceMatches()) return std::nullopt;
  return Unpack(Given()->Banner);
}

std::optional<TPictureColours> PictureColours(const TBitmap& picture) {
  TPictureColours colours;
  const std::uint32_t* pixel = picture.Bits();
  const auto count = static_cast<std::size_t>(picture.DeviceWidth()) *
                     static_cast<std::size_t>(picture.DeviceHeight());
  colours.Pixels.reserve(count);
  for (std::size_t i = 0; i < count; ++i, ++pixel) {
    auto found = std::ranges::find(colours.Palette, *pixel);
    if (found == colours.Palette.end()) {
      // Indices 0 to 255 fill a byte, so a 257th distinct colour gives none.
      if (colours.Palette.size() == 256) return std::nullopt;
      colours.Palette.push_back(*pixel);
      found = colours.Palette.end() - 1;
    }
    colours.Pixels.push_back(static_cast<std::uint8_t>(found - colours.Palette.begin()));
  }
  return colours;
}

}  // namespace vantorel
