#pragma once
// Pictures written as text, one character a pixel, for tests that compare
// bitmaps pixel by pixel:
//
//   const TPalette palette{{'.', clWhite}, {'#', clBlack}};
//   EXPECT_PIXELS(bitmap, palette, {"....",
//                                   ".##.",
//                                   "...."});

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bitmap.h"

namespace vantorel::test {

using TPalette = std::map<char, TColor>;
using TArt = std::vector<std::string_view>;

inline TBitmap FromArt(const TArt& art, const TPalette& palette) {
  TBitmap bitmap(static_cast<int>(art.at(0).size()), static_cast<int>(art.size()));
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      bitmap.SetPixel(x, y,
                      palette.at(art[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]));
    }
  }
  return bitmap;
}

// The bitmap as art; a colour missing from the palette shows as '?'.
inline std::string ToArt(const TBitmap& bitmap, const TPalette& palette) {
  std::ostringstream out;
  for (int y = 0; y < bitmap.Height(); ++y) {
    out << '\n';
    for (int x = 0; x < bitmap.Width(); ++x) {
      char c = '?';
      for (const auto& [key, colour] : palette) {
        if (colour == bitmap.Pixel(x, y)) c = key;
      }
      out << c;
    }
  }
  return out.str();
}

inline std::string JoinArt(const TArt& art) {
  std::string text;
  for (const std::string_view row : art) (text += '\n') += row;
  return text;
}

#define EXPECT_PIXELS(bitmap, palette, ...) \
  EXPECT_EQ(::vantorel::test::ToArt(bitmap, palette), ::vantorel::test::JoinArt(__VA_ARGS__))

}  // namespace vantorel::test
