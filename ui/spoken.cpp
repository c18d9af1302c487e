#include "ui/spoken.h"

#include "core/code/colour_names.h"
#include "core/code/colour_table.h"
#include "core/messages/translation.h"

namespace vantorel {

namespace {

std::string PrintedName(int row) { return Tr(std::string(ColourName(row)).c_str()); }

}  // namespace

// The legend says "Purple" (assets/legend_picture.cpp), the code and the
// command line say violet; both words come from the user's catalogue.
std::string SpokenColourName(int row) {
  if (ColourRowByName("purple") == row)
    return Fill(Tr("{1} (legend: {2})"), {PrintedName(row), Tr("Purple")});
  return PrintedName(row);
}

std::string SpokenBands(const std::array<int, kSlotCount>& rows) {
  std::string said;
  for (const int row : rows) {
    if (!IsColourRow(row)) continue;  // the slot a 4-band resistor lacks
    said += (said.empty() ? "" : ", ") + PrintedName(row);
  }
  return said;
}

}  // namespace vantorel
