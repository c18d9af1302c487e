#pragma once
// The one colour type of the program, shared by the core's paint colours and
// the platform's pictures: red in the low byte, green in the next, blue in
// the third, as the window platform packs a colour value.

#include <cstdint>

namespace vantorel {

using TColor = std::uint32_t;

constexpr TColor MakeColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return TColor{red} | (TColor{green} << 8) | (TColor{blue} << 16);
}

}  // namespace vantorel
