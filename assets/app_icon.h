#pragma once
// The application icon as geometry: a resistor lying diagonally from the
// upper left to the lower right, yellow body, grey outline and leads, bands
// red, red, blue and dark red. The same design as assets/icon/vantorel.svg
// (same numbers) and the 32-pixel master assets/icon/vantorel.xpm.

#include <array>

#include "platform/vector_icon.h"

namespace vantorel {

const TVectorIcon& ApplicationIcon();

// The sizes the window icon carries, and those the hicolor theme gets as
// PNG files beside the SVG.
inline constexpr std::array<int, 5> kWindowIconSizes{16, 32, 48, 64, 128};
inline constexpr std::array<int, 8> kThemeIconSizes{16, 22, 24, 32, 48, 64, 128, 256};

// The window icon's sizes as the build drew them (render_icons --source), in
// the order of kWindowIconSizes. Defined in a generated source that only the
// program and its icon test compile.
extern const std::array<TIconImage, kWindowIconSizes.size()> kWindowIconImages;

}  // namespace vantorel
