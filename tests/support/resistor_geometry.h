#pragma once
// The band slots of the resistor picture, each an inclusive box of pixels
// (first and last column and row), and the band centres, written out once
// from the picture's geometry for every test that checks a painted band.

#include <array>

namespace vantorel::test {

struct TSlotArea {
  int x1, x2, y1, y2;  // inclusive
  bool Contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

// Slots 1 to 5 at indices 0 to 4.
inline constexpr std::array<TSlotArea, 5> kSlotAreas{
    {{32, 36, 2, 47}, {52, 56, 7, 42}, {72, 76, 7, 42}, {92, 96, 7, 42}, {123, 128, 2, 47}}};
inline constexpr std::array<int, 5> kBandX{34, 54, 74, 94, 126};

}  // namespace vantorel::test
