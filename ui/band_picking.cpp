// Band picking: a click on a swatch stores the value of its band; the
// refresh paints the band on the resistor and redraws the result. A row the
// band does not take changes nothing at all.

#include "assets/resistor_picture.h"
#include "core/state/resistor.h"
#include "ui/main_form.h"

namespace vantorel {

// The pick answers for itself: a refused row (any row outside 0 to 11
// included) stores nothing, and the refresh draws nothing.
bool TfmRes::Pick(int slot, int row) { return PickBand(slot, row); }

// A click carries no position: the row is the one the last pointer move over
// the column recorded.
void TfmRes::SwatchClick(const TImage& column) {
  if (Pick(SlotOfColumn(column), CurrentRow)) AnswerWithResult(TCountSaid::WhenChanged);
  Refresh();
}

void TfmRes::Image2Click() { SwatchClick(Image2); }
void TfmRes::Image3Click() { SwatchClick(Image3); }
void TfmRes::Image4Click() { SwatchClick(Image4); }
void TfmRes::Image5Click() { SwatchClick(Image5); }
void TfmRes::Image6Click() { SwatchClick(Image6); }

}  // namespace vantorel
