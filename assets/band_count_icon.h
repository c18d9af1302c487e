#pragma once
// The pictures of the two band-count buttons, 90 x 25: a small resistor with
// four or five bands. The grey one marks the band count shown; the coloured
// one, the count the user can switch to.

#include "assets/resistor_picture.h"
#include "platform/bitmap.h"

namespace vantorel {

inline constexpr int kIconWidth = 90;
inline constexpr int kIconHeight = 25;

enum class TIconStyle { Grey, Coloured };

// At scale N each pixel is an N x N block.
TBitmap PaintBandCountIcon(TBandCount bands, TIconStyle style, int scale = 1);

}  // namespace vantorel
