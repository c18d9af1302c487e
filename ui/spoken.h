#pragma once
// What screen readers are told of colours, in the user's language.

#include <array>
#include <string>

#include "core/code/window_code.h"

namespace vantorel {

// A swatch's colour by its printed name, and the legend's word beside it
// where the two differ: "violet (legend: Purple)".
std::string SpokenColourName(int row);

// The colours of the bands a resistor has, in order, "brown, blue, red,
// orange, brown", each by its printed name alone, so that five bands are
// heard as five; a slot without a band (-1) is left out.
std::string SpokenBands(const std::array<int, kSlotCount>& rows);

}  // namespace vantorel
