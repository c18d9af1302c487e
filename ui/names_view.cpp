// The colour-names view, for a reader who cannot trust colour: each band of
// the resistor named beside it (Image19), each column's current swatch
// marked with a black ring round a white dot, silver and gold shaded as
// metal (dark edges, a light line down the middle) on the resistor and in
// the columns, so that a grey band is told from a silver one by more than
// its shade, and the strip's text in a red dark enough for 4.5:1 on white.
// Pointing at a band of the resistor says in the strip what it is.
//
// Off by default; Ctrl+N and the menu turn it on and off, and the choice is
// kept in the user's settings, written only then. With the view off the
// window's pixels are exactly those of the window without it.

#include <algorithm>
#include <string>

#include "assets/picture_colours.h"
#include "assets/resistor_picture.h"
#include "assets/swatch_column.h"
#include "core/code/colour_names.h"
#include "core/code/window_code.h"
#include "core/messages/translation.h"
#include "core/state/resistor.h"
#include "platform/settings.h"
#include "ui/main_form.h"
#include "ui/spoken.h"

namespace vantorel {

namespace {

// A line of the names: band slot i at y 15i + kNamesTop.
constexpr int kNamesTop = 1;
constexpr int kNamesLeft = 2;
constexpr int kNameLineHeight = 15;

// The current swatch's mark: a ring 7 pixels across round a white dot 5
// across, in the middle of the swatch.
constexpr int kMarkLeft = 4;
constexpr int kMarkTop = 3;
constexpr int kMarkSize = 7;

bool IsMetal(int row) { return row == rows::Gold || row == rows::Silver; }

// The metal's dark edge and light middle. Neither is the outline grey, at
// which a band fill stops, so a shaded band is painted over like any other.
TColor MetalEdge(int row) {
  return row == rows::Gold ? MakeColor(170, 120, 0) : MakeColor(112, 112, 112);
}
TColor MetalLight(int row) {
  return row == rows::Gold ? MakeColor(255, 240, 180) : MakeColor(255, 255, 255);
}

// Shades the box (edges included) on the canvas as metal of the row.
void ShadeMetal(TCanvas& canvas, const TRect& box, int row) {
  const int stripe = std::max(1, box.Width() / 5);
  const int middle = box.Left + (box.Width() - stripe) / 2;
  canvas.Brush.Color = MetalEdge(row);
  canvas.FillRect({box.Left, box.Top, box.Left + stripe, box.Bottom});
  canvas.FillRect({box.Right - stripe, box.Top, box.Right, box.Bottom});
  canvas.Brush.Color = MetalLight(row);
  canvas.FillRect({middle, box.Top, middle + stripe, box.Bottom});
}

// The inside of a swatch of a column picture, within its frame.
TRect SwatchInside(int row) {
  const int top = row * kSwatchRowHeight;
  return {1, top, kSwatchColumnWidth - 1, top + kSwatchRowHeight - 1};
}

}  // namespace

std::string BandNameLine(const TCanvas& canvas, int room, int band, int row) {
  const std::string number = std::to_string(band);
  // TRANSLATORS: beside the result box in the colour-names view, in a narrow space: {1} the band's
  // number ("3"), {2} its colour's name ("red") or, where that does not fit, its two-letter code
  // ("RD").
  std::string text = Fill(Tr("band {1}: {2}"), {number, ColourWord(row)});
  if (canvas.TextWidth(text) > room) text = Fill(Tr("band {1}: {2}"), {number, ColourCode(row)});
  return text;
}

void TfmRes::ShadeBand(int slot, int row) {
  if (!IsMetal(row)) return;
  const TBox& box = kBandSlots[static_cast<std::size_t>(slot - 1)];
  ShadeMetal(Image1.Canvas(), {box.x1, box.y1, box.x2 + 1, box.y2 + 1}, row);
}

// Every swatch of the column as the view shows it, then the ring on the
// current one: a column copied from another (the third column's pictures
// change with the band count) loses the other's ring.
void TfmRes::MarkSwatches(int slot, int row) {
  TImage& column = SwatchColumn(slot);
  TCanvas& canvas = column.Canvas();
  const TBandKind kind = SlotRole(slot);
  for (int r = 0; r < kColourRowCount; ++r) {
    if (!WindowBandAccepts(kind, r)) continue;
    canvas.Brush.Color = SwatchColor(r);
    canvas.FillRect(SwatchInside(r));
    if (IsMetal(r)) ShadeMetal(canvas, SwatchInside(r), r);
  }
  const TRect inside = SwatchInside(row);
  const TRect ring{inside.Left + kMarkLeft - 1, inside.Top + kMarkTop,
                   inside.Left + kMarkLeft - 1 + kMarkSize, inside.Top + kMarkTop + kMarkSize};
  canvas.Brush.Color = clBlack;
  canvas.FillRect(ring);
  canvas.Brush.Color = clWhite;
  canvas.FillRect({ring.Left + 1, ring.Top + 1, ring.Right - 1, ring.Bottom - 1});
}

// "band 1: brown", a line for each band the resistor has; the colour's
// short code where its word does not fit.
void TfmRes::DrawNames(const TView& view) {
  TCanvas& names = Image19.Canvas();
  names.Brush.Color = clWhite;
  names.FillRect({0, 0, Image19.Width(), Image19.Height()});
  names.Font.Color = clBlack;
  int line = 0;
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const int row = view.Rows[static_cast<std::size_t>(slot - 1)];
    if (!IsColourRow(row)) continue;
    names.TextOut(
        kNamesLeft, kNamesTop + line * kNameLineHeight,
        BandNameLine(names, Image19.Width() - kNamesLeft, BandNumber(view.FourBand, slot), row));
    ++line;
  }
}

void TfmRes::ToggleNamesView() {
  m_state.NamesView = !m_state.NamesView;
  const std::string problem = WriteChoice(kNamesViewChoice, m_state.NamesView);
  // TRANSLATORS: spoken by the screen reader and shown in the hint strip
  // when Ctrl+N turns the colour-names view on.
  const char* const on = Tr("colour names on");
  // TRANSLATORS: as "colour names on", when the view is turned off.
  const char* const off = Tr("colour names off");
  std::string said = m_state.NamesView ? on : off;
  if (!problem.empty()) {
    // TRANSLATORS: in the hint strip and spoken: {1} "colour names on" or "colour names off", {2}
    // why it was not saved ("cannot write '/home/ann/.config/vantorel/vantorel.conf'").
    said = Fill(Tr("{1}; not remembered: {2}"), {said, problem});
    m_state.Strip.Show({0, said, TStripKind::Message});
  }
  Answer(std::move(said));
}

// A band slot's inside and the dividers either side of it count as the band.
void TfmRes::PointAtResistor(int x, int y) {
  m_state.Strip.Clear();
  if (!m_state.NamesView) return;
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const TBox& box = kBandSlots[static_cast<std::size_t>(slot - 1)];
    const TBandKind kind = SlotRole(slot);
    if (kind == TBandKind::NoBand || x < box.x1 - 1 || x > box.x2 + 1 || y < box.y1 || y > box.y2)
      continue;
    const int row = SlotRow(slot);
    m_state.Strip.Show({0,
                        // TRANSLATORS: in the hint strip, pointing at a band of the resistor: {1}
                        // the band's number ("3"), {2} its colour ("red"), {3} what it means there
                        // ("2", "× 1K", "± 1%").
                        Fill(Tr("band {1}: {2}, {3}"), {std::to_string(BandNumber(FourBand, slot)),
                                                        ColourWord(row), SwatchMeaning(kind, row)}),
                        TStripKind::Band});
    return;
  }
}

}  // namespace vantorel
