/*
 * BandColors is all zero, hence black, until InitColorTable fills it.
 */
#include "core/colour_table.h"

namespace vantorel {

std::array<TColor, kColourRowCount> BandColors{};

void InitColorTable() { BandColors = kPaintColors; }

}  // namespace vantorel
