#pragma once
// The twelve colours of the resistor colour code and the colour each is
// painted in. A colour row (0 to 11) is at once the swatch row on screen, the
// digit value (rows 0 to 9) and the index into the paint colours.

#include <array>

#include "core/code/colour.h"

namespace vantorel {

inline constexpr int kColourRowCount = 12;

// Printed codes have one colour more since IEC 60062:2016: pink, row 12, the
// multiplier x0.001. The window has no swatch for it and never shows it;
// the command line reads and writes it.
inline constexpr int kCodeColourRowCount = 13;

// The rows by name, in the order of the code.
namespace rows {
inline constexpr int Black = 0, Brown = 1, Red = 2, Orange = 3, Yellow = 4, Green = 5, Blue = 6,
                     Violet = 7, Grey = 8, White = 9, Gold = 10, Silver = 11, Pink = 12;
}

constexpr bool IsColourRow(int row) { return row >= 0 && row < kColourRowCount; }
constexpr bool IsCodeColourRow(int row) { return row >= 0 && row < kCodeColourRowCount; }

// The paint colour of each row. Grey paints as 191, 191, 191 and not as the
// 153, 153, 153 of the swatches: that grey outlines every band slot of the
// resistor picture, and a band fill stops at it, so no paint colour may be it.
inline constexpr std::array<TColor, kColourRowCount> kPaintColors{
    MakeColor(0, 0, 0),       MakeColor(153, 102, 51), MakeColor(255, 0, 0),
    MakeColor(255, 102, 0),   MakeColor(255, 255, 0),  MakeColor(51, 204, 51),
    MakeColor(0, 0, 255),     MakeColor(204, 0, 204),  MakeColor(191, 191, 191),
    MakeColor(255, 255, 255), MakeColor(255, 204, 51), MakeColor(204, 204, 204),
};

}  // namespace vantorel
