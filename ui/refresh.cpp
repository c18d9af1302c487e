// The one render step. Handlers only change state; Refresh() then brings the
// pictures in line with it, in the order a band-count switch and a pick
// would draw them, and reports each change to screen readers once:
//
//   band count  the resistor template, the third column's swatches, the
//               fourth column's visibility and the button icons
//   bands       each slot whose colour differs, flood-filled in its colour
//   result box  redrawn when its line differs
//   hint strip  its texts, when they differ
//   focus marks the bars beside the focused swatch or round a button
//
// What is shown is remembered as the state it was drawn from (m_shown), so
// nothing is ever read back from a picture.

#include <algorithm>
#include <array>

#include "assets/picture_colours.h"
#include "assets/resistor_picture.h"
#include "assets/swatch_column.h"
#include "core/colour_code.h"
#include "ui/main_form.h"

namespace vantorel {

namespace {

// The result line's cell starts here in the result box. The box is made for
// the window face: the widest result line, "1.01M Ohm   ± 0.25%", must end
// inside the box's frame (10 + width <= 116), and the window face (a cut of
// DejaVu Sans Condensed at 10 pixels to the em) draws it 100 pixels wide.
constexpr int kResultLeft = 10;
constexpr int kResultTop = 4;

constexpr int kMarkWidth = 2;
constexpr int kMarkGap = 1;  // white between a mark and what it marks

// The colour row each band slot of a resistor template shows: its band
// count's starting resistor; -1 where it has no band.
std::array<int, 5> TemplateRows(bool fourBand) {
  std::array<int, 5> rows{};
  for (int slot = 1; slot <= 5; ++slot)
    rows[static_cast<std::size_t>(slot - 1)] =
        CodeSlotRow(StartingCode(fourBand), slot).value_or(-1);
  return rows;
}

}  // namespace

void TfmRes::ForgetShown() {
  m_shown = {};
  m_shown.Rows = TemplateRows(false);
}

void TfmRes::Refresh() { Announce(Draw()); }

TfmRes::TChanges TfmRes::Draw() {
  TChanges changes;
  ShowBandCount(changes);
  PaintBands(changes);

  if (ResultLine() != m_shown.Result) {
    ShowResult();
    changes.Result = true;
  }

  if (m_state.Strip != m_shown.Strip) {
    DrawStrip(m_shown.Strip, m_state.Strip);
    m_shown.Strip = m_state.Strip;
    changes.Strip = true;
  }

  ShowFocusMarks();
  if (m_state.Focus != m_shown.Focus) {
    changes.Focus = !m_focusFollowed;
    m_shown.Focus = m_state.Focus;
  }
  m_focusFollowed = false;
  return changes;
}

// The pictures of a band count, as its button shows them: a fresh template
// whose bands are the count's starting resistor.
void TfmRes::ShowBandCount(TChanges& changes) {
  if (FourBand == m_shown.FourBand) return;
  if (FourBand) {
    Image8.AssignPicture(Image13);  // grey 4-band: now shown
    Image9.AssignPicture(Image16);  // coloured 5-band: now selectable
    Image4.AssignPicture(Image5);   // the third band is the multiplier
    Image1.AssignPicture(Image17);
    Image5.SetVisible(false);
  } else {
    Image8.AssignPicture(Image14);  // coloured 4-band
    Image9.AssignPicture(Image15);  // grey 5-band
    Image1.AssignPicture(Image18);
    Image5.SetVisible(true);
    Image4.AssignPicture(Image3);  // the third band is a digit again
  }
  m_shown.FourBand = FourBand;
  m_shown.Rows = TemplateRows(FourBand);
  changes.BandCount = true;
}

void TfmRes::PaintBands(TChanges& changes) {
  TCanvas& resistor = Image1.Canvas();
  for (int slot = 1; slot <= 5; ++slot) {
    const std::size_t i = static_cast<std::size_t>(slot - 1);
    const int row = SlotRow(slot);
    if (row == m_shown.Rows[i] || !IsColourRow(row)) continue;
    resistor.Brush.Color = BandColors[static_cast<std::size_t>(row)];
    // Bounded by the outline and not by the slot's colour, so a slot can be
    // repainted any number of times in any colour.
    resistor.FloodFill(BandX[i], Image1.Height() / 2, kOutline);
    m_shown.Rows[i] = row;
    changes.Slots[i] = true;
  }
}

void TfmRes::ShowResult() {
  const std::string line = ResultLine();
  TCanvas& box = Image12.Canvas();
  // The frame's brush fills the inside white, wiping the previous line.
  box.Pen.Color = clBlack;
  box.Brush.Color = clWhite;
  box.Rectangle(0, 0, Image12.Width(), Image12.Height());
  // The window font's stand-ins fit every line; a desktop with none of them
  // gets the line in a smaller size rather than cut by the frame, whose
  // right column the opaque text cell would otherwise wipe.
  const int room = Image12.Width() - 1 - kResultLeft;
  const int size = box.Font.Size;
  while (box.Font.Size > 1 && box.TextWidth(line) > room) --box.Font.Size;
  box.TextOut(kResultLeft, kResultTop, line);
  box.Font.Size = size;
  m_shown.Result = line;
}

// Red text in the strip's own font on opaque white cells: a hint centred on
// its band by whole pixels, an entry or message at the left. A text laid
// over the strip as it is (a digit hint) draws alone, its cell covering the
// equally wide text it hides; anything else starts from white.
void TfmRes::DrawStrip(const TStrip& from, const TStrip& to) {
  TCanvas& strip = Image10.Canvas();
  bool onlyLast = false;
  if (!to.Empty()) {
    const TStripText& last = to.Texts().back();
    TStrip overlaid = from;
    overlaid.Overlay(last);
    const auto& shown = from.Texts();
    const auto hidden = std::find_if(
        shown.begin(), shown.end(), [&](const TStripText& text) { return text.Slot == last.Slot; });
    onlyLast = overlaid == to && (hidden == shown.end() ||
                                  strip.TextWidth(hidden->Text) == strip.TextWidth(last.Text));
  }
  strip.Brush.Color = clWhite;
  if (!onlyLast) strip.FillRect({0, 0, Image10.Width(), Image10.Height()});
  strip.Font.Color = clRed;
  const auto& texts = to.Texts();
  for (auto text = onlyLast ? texts.end() - 1 : texts.begin(); text != texts.end(); ++text) {
    if (text->Slot != 0) {
      const int centre = BandX[static_cast<std::size_t>(text->Slot - 1)];
      strip.TextOut(centre - strip.TextWidth(text->Text) / 2, kStripTextTop, text->Text);
      continue;
    }
    // Messages are written to fit; on a desktop whose face is wider, the
    // text is drawn smaller rather than cut at the strip's edge.
    const int room = Image10.Width() - kStripTextLeft;
    const int size = strip.Font.Size;
    while (strip.Font.Size > 1 && strip.TextWidth(text->Text) > room) --strip.Font.Size;
    strip.TextOut(kStripTextLeft, kStripTextTop, text->Text);
    strip.Font.Size = size;
  }
}

// Beside a swatch: a bar left and right of its row, outside the column's
// frame. Round a button: a frame outside it. On the window's white, so they
// show next to every colour and hide none.
void TfmRes::ShowFocusMarks() {
  std::vector<TRect> marks;
  const TKeyFocus& focus = m_state.Focus;
  const int away = kMarkGap + kMarkWidth;
  if (m_state.FocusShown && focus.Place == TFocusPlace::Swatch) {
    const TImage& column = SwatchColumn(focus.Slot);
    const int top = column.Top() + focus.Row * kSwatchRowHeight;
    const int bottom = top + kSwatchRowHeight;
    marks.push_back({column.Left() - away, top, column.Left() - kMarkGap, bottom});
    const int right = column.BoundsRect().Right;
    marks.push_back({right + kMarkGap, top, right + away, bottom});
  } else if (m_state.FocusShown && focus.Place != TFocusPlace::Nowhere) {
    const TImage& button = focus.Place == TFocusPlace::FourBandButton ? Image8 : Image9;
    const TRect outer{button.Left() - away, button.Top() - away, button.BoundsRect().Right + away,
                      button.BoundsRect().Bottom + away};
    marks.push_back({outer.Left, outer.Top, outer.Right, outer.Top + kMarkWidth});
    marks.push_back({outer.Left, outer.Bottom - kMarkWidth, outer.Right, outer.Bottom});
    marks.push_back({outer.Left, outer.Top, outer.Left + kMarkWidth, outer.Bottom});
    marks.push_back({outer.Right - kMarkWidth, outer.Top, outer.Right, outer.Bottom});
  }
  if (marks != FocusMarks()) SetFocusMarks(std::move(marks));
}

}  // namespace vantorel
