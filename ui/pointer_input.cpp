// The pointer. Moving over a swatch column records the row under the
// pointer and shows what that swatch means above its band; moving over the
// resistor, the legend or the bare window clears the hint strip. A click on
// a swatch picks the row the pointer last reported for its band; a click on
// a band-count button switches to that count. Each handler calls a state
// operation (ui/state_operations.cpp) and then Refresh().

#include "assets/resistor_picture.h"
#include "assets/swatch_column.h"
#include "core/state/resistor.h"
#include "ui/main_form.h"

namespace vantorel {

// Truncates towards zero: y -14 to -1 above the column is still row 0.
void TfmRes::SwatchMouseMove(const TImage& column, int y) {
  Point(SlotOfColumn(column), y / kSwatchRowHeight);
  Refresh();
}

void TfmRes::Image2MouseMove(int, int y) { SwatchMouseMove(Image2, y); }
void TfmRes::Image3MouseMove(int, int y) { SwatchMouseMove(Image3, y); }
void TfmRes::Image4MouseMove(int, int y) { SwatchMouseMove(Image4, y); }
void TfmRes::Image5MouseMove(int, int y) { SwatchMouseMove(Image5, y); }
void TfmRes::Image6MouseMove(int, int y) { SwatchMouseMove(Image6, y); }

void TfmRes::FormMouseMove(int, int) {
  m_state.Strip.Clear();
  Refresh();
}
void TfmRes::Image1MouseMove(int x, int y) {
  PointAtResistor(x, y);
  Refresh();
}
void TfmRes::Image7MouseMove(int x, int y) { FormMouseMove(x, y); }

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

void TfmRes::Image8Click() {
  ChooseBandCount(TBandCount::FourBand);
  AnswerWithResult(TCountSaid::Always);
  Refresh();
}

void TfmRes::Image9Click() {
  ChooseBandCount(TBandCount::FiveBand);
  AnswerWithResult(TCountSaid::Always);
  Refresh();
}

}  // namespace vantorel
