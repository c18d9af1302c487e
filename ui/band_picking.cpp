// Band picking: a click on a swatch paints its band on the resistor, stores
// the value and redraws the result. A row the band does not take changes
// nothing at all.

#include "assets/picture_colours.h"
#include "assets/resistor_picture.h"
#include "core/colour_code.h"
#include "ui/main_form.h"

namespace vantorel {

void TfmRes::SwatchClick(int slot) {
  if (!AcceptsRow(slot, CurrentRow)) return;
  TCanvas& resistor = Image1.Canvas();
  resistor.Brush.Color = BandColors[static_cast<std::size_t>(CurrentRow)];
  // Bounded by the outline and not by the slot's colour, so a slot can be
  // repainted any number of times in any colour.
  resistor.FloodFill(BandX[static_cast<std::size_t>(slot - 1)], Image1.Height() / 2, kOutline);
  PickBand(slot, CurrentRow);
  ShowResult();
}

void TfmRes::Image2Click() { SwatchClick(1); }
void TfmRes::Image3Click() { SwatchClick(2); }
void TfmRes::Image4Click() { SwatchClick(3); }
void TfmRes::Image5Click() { SwatchClick(4); }
void TfmRes::Image6Click() { SwatchClick(5); }

}  // namespace vantorel
