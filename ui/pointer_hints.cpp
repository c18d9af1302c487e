// Pointer hints: moving over a swatch column records the row under the
// pointer and shows what that swatch means above its band; moving over the
// resistor, the legend or the bare window clears the hint strip.

#include "assets/resistor_picture.h"
#include "assets/swatch_column.h"
#include "core/code/resistance_text.h"
#include "core/state/resistor.h"
#include "ui/main_form.h"

namespace vantorel {

// Truncates towards zero: y -14 to -1 above the column is still row 0.
void TfmRes::SwatchMouseMove(const TImage& column, int y) {
  Point(SlotOfColumn(column), y / kSwatchRowHeight);
  Refresh();
}

// A digit is drawn over the strip as it is; the wider multiplier and
// tolerance hints start from a blank strip, and so does a row the band
// does not take.
void TfmRes::Point(int slot, int row) {
  CurrentRow = row;
  if (!AcceptsRow(slot, row)) {
    m_state.Strip.Clear();
    return;
  }
  switch (SlotRole(slot)) {
    case TBandKind::FirstDigitBand:
    case TBandKind::DigitBand:
      m_state.Strip.Overlay({slot, DigitHint(row), TStripKind::Hint});
      break;
    case TBandKind::MultiplierBand:
      m_state.Strip.Show({slot, MultiplierHint(row), TStripKind::Hint});
      break;
    case TBandKind::ToleranceBand:
      m_state.Strip.Show({slot, ToleranceHint(row), TStripKind::Hint});
      break;
    case TBandKind::NoBand:
    case TBandKind::TempcoBand: m_state.Strip.Clear(); break;
  }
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
void TfmRes::Image1MouseMove(int x, int y) { FormMouseMove(x, y); }
void TfmRes::Image7MouseMove(int x, int y) { FormMouseMove(x, y); }

}  // namespace vantorel
