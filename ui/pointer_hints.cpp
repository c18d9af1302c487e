// Pointer hints: moving over a swatch column records the row under the
// pointer and shows what that swatch means above its band; moving over the
// resistor, the legend or the bare window clears the hint strip.

#include "assets/resistor_picture.h"
#include "assets/swatch_column.h"
#include "core/colour_code.h"
#include "ui/main_form.h"

namespace vantorel {

namespace {

constexpr int kHintTop = 10;

}  // namespace

// Truncates towards zero: y -14 to -1 above the column is still row 0.
void TfmRes::SwatchMouseMove(const TImage& column, int y) {
  PointAtSwatch(SlotOfColumn(column), y / kSwatchRowHeight);
}

void TfmRes::PointAtSwatch(int slot, int row) {
  CurrentRow = row;
  if (!AcceptsRow(slot, CurrentRow)) {
    ClearHint();
    return;
  }
  switch (SlotRole(slot)) {
    case TBandRole::FirstDigitBand:
    case TBandRole::DigitBand:
      // All digits are equally wide, so each covers the one before it.
      ShowHint(slot, DigitHint(CurrentRow));
      break;
    case TBandRole::MultiplierBand:
      ClearHint();
      ShowHint(slot, MultiplierHint(CurrentRow));
      break;
    case TBandRole::ToleranceBand:
      ClearHint();
      ShowHint(slot, ToleranceHint(CurrentRow));
      break;
    case TBandRole::NoBand: ClearHint(); break;
  }
}

// Red text in the strip's own font, centred on the band by whole pixels,
// on an opaque white cell.
void TfmRes::ShowHint(int slot, std::string_view text) {
  TCanvas& strip = Image10.Canvas();
  strip.Font.Color = clRed;
  const int width = strip.TextWidth(text);
  m_hintSlot = slot;
  strip.TextOut(BandX[static_cast<std::size_t>(slot - 1)] - width / 2, kHintTop, text);
  m_stripText = text;
  AnnounceStrip();
}

void TfmRes::ClearHint() {
  TCanvas& strip = Image10.Canvas();
  strip.FillRect({0, 0, Image10.Width(), Image10.Height()});
  m_hintSlot = 0;
  if (m_stripText.empty()) return;
  m_stripText.clear();
  AnnounceStrip();
}

void TfmRes::Image2MouseMove(int, int y) { SwatchMouseMove(Image2, y); }
void TfmRes::Image3MouseMove(int, int y) { SwatchMouseMove(Image3, y); }
void TfmRes::Image4MouseMove(int, int y) { SwatchMouseMove(Image4, y); }
void TfmRes::Image5MouseMove(int, int y) { SwatchMouseMove(Image5, y); }
void TfmRes::Image6MouseMove(int, int y) { SwatchMouseMove(Image6, y); }

void TfmRes::Image1MouseMove(int, int) { ClearHint(); }
void TfmRes::Image7MouseMove(int, int) { ClearHint(); }
void TfmRes::FormMouseMove(int, int) { ClearHint(); }

}  // namespace vantorel
