// Band picking: a click on a swatch paints its band on the resistor, stores
// the value and redraws the result. A row the band does not take changes
// nothing at all.

#include "assets/picture_colours.h"
#include "assets/resistor_picture.h"
#include "core/colour_code.h"
#include "ui/main_form.h"

namespace vantorel {

bool TfmRes::PickSwatch(int slot, int row) {
  // The pick answers for itself: a refused row (any row outside 0 to 11
  // included) stores nothing, and nothing is painted.
  if (!PickBand(slot, row)) return false;
  TCanvas& resistor = Image1.Canvas();
  resistor.Brush.Color = BandColors[static_cast<std::size_t>(row)];
  // Bounded by the outline and not by the slot's colour, so a slot can be
  // repainted any number of times in any colour.
  resistor.FloodFill(BandX[static_cast<std::size_t>(slot - 1)], Image1.Height() / 2, kOutline);
  ShowResult();
  return true;
}

// A click carries no position: the row is the one the last pointer move over
// the column recorded.
void TfmRes::SwatchClick(const TImage& column) { PickSwatch(SlotOfColumn(column), CurrentRow); }

void TfmRes::Image2Click() { SwatchClick(Image2); }
void TfmRes::Image3Click() { SwatchClick(Image3); }
void TfmRes::Image4Click() { SwatchClick(Image4); }
void TfmRes::Image5Click() { SwatchClick(Image5); }
void TfmRes::Image6Click() { SwatchClick(Image6); }

}  // namespace vantorel
