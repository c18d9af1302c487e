// The first input of each kind after the start: pointing, picking, a typed
// value. Each draws texts in the window font (hints, messages, the result
// line), fills band slots and reads a value; the first time each runs, the
// program faults in its code and rasterises the glyphs it needs. Without
// this, the first pointer move on an X server cost 1.1 to 1.4 times a bare
// Qt window's first move (pointer_bench --first-actions); with it, 0.9 to 1.0.
// Once the first frame is out, the same work is done on scratch pictures of
// the same fonts, so that nothing of it is left for the user's first
// action. What the window shows and its state are untouched.

#include <string>

#include "assets/picture_colours.h"
#include "core/code/code_search.h"
#include "core/code/colour_table.h"
#include "core/code/resistance_text.h"
#include "core/code/typed_value.h"
#include "core/state/resistor.h"
#include "ui/main_form.h"

namespace vantorel {

void TfmRes::FormFirstFrame() {
  // Every hint, in the strip's red, and the characters of entries, result
  // lines and messages in the result box's black, each at the size the
  // window writes it.
  TBitmap scratch(Image10.Width(), Image10.Height(), Scale());
  TCanvas& canvas = scratch.Canvas();
  canvas.Font.Color = clRed;
  for (int row = 0; row < kColourRowCount; ++row) {
    for (const std::string& hint : {DigitHint(row), MultiplierHint(row), ToleranceHint(row)}) {
      if (hint.empty()) continue;
      canvas.TextOut(0, kStripTextTop, hint);
    }
  }
  canvas.Font.Color = clBlack;
  canvas.TextOut(0, 0, "0123456789.,RrKkMGg Ohm " + std::string(kPlusMinus) + "%");
  canvas.TextOut(0, 0, "abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ()-:;\xE2\x80\xA6");

  // A slot filled as a band is: a small box in the outline's colour.
  TBitmap slot(8, 8, Scale());
  slot.Canvas().Pen.Color = kOutline;
  slot.Canvas().Rectangle(0, 0, 8, 8);
  slot.Canvas().Brush.Color = BandColors[rows::Green];
  slot.Canvas().FloodFill(4, 4, kOutline);
  // A value read and fitted.
  if (const TValueReading reading = ReadValue("4k7"); reading.Value)
    (void)WindowFitProblem(FitWindowCode(*reading.Value, kMostWindowDigits));
}

}  // namespace vantorel
