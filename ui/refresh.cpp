// The one render step. Handlers only change state; Refresh() computes the
// next view and brings the pictures from the view last drawn to it, in the
// order a band-count switch and a pick would draw them, then reports each
// difference to screen readers once:
//
//   band count  the resistor template, the third column's swatches, the
//               fourth column's visibility and the button icons
//   bands       each slot whose colour differs, flood-filled in its colour
//   result box  redrawn when its line differs
//   hint strip  its texts, when they differ
//   focus marks the bars beside the focused swatch or round a button
//
// Fresh pictures (at start, after a change of scale) are drawn from no view
// at all: every band, the result line and the strip's texts.

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "assets/picture_colours.h"
#include "assets/resistor_picture.h"
#include "assets/swatch_column.h"
#include "core/code/code_tables.h"
#include "core/state/resistor.h"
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

}  // namespace

// The frame's brush fills the inside white, wiping the line there was.
void TfmRes::FrameResultBox() {
  TCanvas& box = Image12.Canvas();
  box.Pen.Color = clBlack;
  box.Brush.Color = clWhite;
  box.Rectangle(0, 0, Image12.Width(), Image12.Height());
}

void TfmRes::Refresh() {
  TView next = ViewOf(m_state);
  if (m_drawn && next == *m_drawn) return;
  // The next view is the shown one before anyone hears of it: a screen
  // reader told of a change asks at once what the window shows.
  const std::optional<TView> previous = std::exchange(m_drawn, std::move(next));
  Draw(previous ? &*previous : nullptr, *m_drawn);
  if (previous) Announce(*previous, *m_drawn);
}

const TView& TfmRes::View() const {
  static const TView kNothingDrawn;
  return m_drawn ? *m_drawn : kNothingDrawn;
}

void TfmRes::Draw(const TView* from, const TView& to) {
  if (from != nullptr && from->NamesView != to.NamesView) {
    // The view's shading and marks come and go with fresh pictures.
    LoadPictures();
    Draw(nullptr, to);
    return;
  }
  const bool countDrawn = from == nullptr || from->FourBand != to.FourBand;
  if (countDrawn) DrawBandCount(to.FourBand);
  // A fresh template shows its count's starting bands; every band is
  // painted over it, so what the template shows need not be known.
  TCanvas& resistor = Image1.Canvas();
  for (std::size_t i = 0; i < to.Rows.size(); ++i) {
    const int row = to.Rows[i];
    if (!IsColourRow(row) || (!countDrawn && row == from->Rows[i])) continue;
    resistor.Brush.Color = BandColors[static_cast<std::size_t>(row)];
    // Bounded by the outline and not by the slot's colour, so a slot can be
    // repainted any number of times in any colour.
    resistor.FloodFill(BandX[i], Image1.Height() / 2, kOutline);
    if (to.NamesView) {
      ShadeBand(static_cast<int>(i) + 1, row);
      MarkSwatches(static_cast<int>(i) + 1, row);
    }
  }
  if (to.NamesView && (from == nullptr || from->Rows != to.Rows)) DrawNames(to);
  Image19.SetVisible(to.NamesView);
  if (from == nullptr || from->Result != to.Result) DrawResult(to.Result);
  const TStrip blank;
  const TStrip& stripFrom = from == nullptr ? blank : from->Strip;
  if (stripFrom != to.Strip) DrawStrip(stripFrom, to.Strip, to.NamesView);
  DrawFocusMarks(to);
}

// The pictures of a band count, as its button shows them: the count's
// template, the third column's swatches, the fourth column and the icons.
void TfmRes::DrawBandCount(bool fourBand) {
  if (fourBand) {
    if (!Image17.HasPicture()) LoadFourBandPictures();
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
}

void TfmRes::DrawResult(const std::string& line) {
  FrameResultBox();
  // Whole inside the frame, whose right column the opaque text cell would
  // otherwise wipe.
  Image12.Canvas().TextOutWithin(kResultLeft, kResultTop, Image12.Width() - 1 - kResultLeft, line);
}

// Red text (dark red in the colour-names view) in the strip's own font on opaque white cells: a
// hint centred on its band by whole pixels, an entry or message at the left. A text laid over the
// strip as it is (a digit hint) draws alone, its cell covering the equally wide text it hides;
// anything else starts from white.
void TfmRes::DrawStrip(const TStrip& from, const TStrip& to, bool dark) {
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
  strip.Font.Color = dark ? kDarkHintColour : clRed;
  const auto& texts = to.Texts();
  for (auto text = onlyLast ? texts.end() - 1 : texts.begin(); text != texts.end(); ++text) {
    if (text->Kind == TStripKind::Hint) {
      // Above the band's point on the resistor, wherever the two pictures lie.
      const int centre =
          Image1.Left() + BandX[static_cast<std::size_t>(text->Slot - 1)] - Image10.Left();
      strip.TextOut(centre - strip.TextWidth(text->Text) / 2, kStripTextTop, text->Text);
      continue;
    }
    // Messages are written to fit; on a desktop whose face is wider, the
    // text is drawn smaller rather than cut at the strip's edge.
    strip.TextOutWithin(kStripTextLeft, kStripTextTop, Image10.Width() - kStripTextLeft,
                        text->Text);
  }
}

// Beside a swatch: a bar left and right of its row, outside the column's
// frame. Round a button: a frame outside it. On the window's white, so they
// show next to every colour and hide none.
void TfmRes::DrawFocusMarks(const TView& view) {
  std::vector<TRect> marks;
  const TKeyFocus& focus = view.Focus;
  const int away = kMarkGap + kMarkWidth;
  if (view.FocusShown && focus.Place == TFocusPlace::Swatch) {
    const TImage& column = SwatchColumn(focus.Slot);
    const int top = column.Top() + focus.Row * kSwatchRowHeight;
    const int bottom = top + kSwatchRowHeight;
    marks.push_back({column.Left() - away, top, column.Left() - kMarkGap, bottom});
    const int right = column.BoundsRect().Right;
    marks.push_back({right + kMarkGap, top, right + away, bottom});
  } else if (view.FocusShown && focus.Place != TFocusPlace::Nowhere) {
    const TImage& button = focus.Place == TFocusPlace::FourBandButton ? Image8 : Image9;
    const TRect outer{button.Left() - away, button.Top() - away, button.BoundsRect().Right + away,
                      button.BoundsRect().Bottom + away};
    marks.push_back({outer.Left, outer.Top, outer.Right, outer.Top + kMarkWidth});
    marks.push_back({outer.Left, outer.Bottom - kMarkWidth, outer.Right, outer.Bottom});
    marks.push_back({outer.Left, outer.Top, outer.Left + kMarkWidth, outer.Bottom});
    marks.push_back({outer.Right - kMarkWidth, outer.Top, outer.Right, outer.Bottom});
  }
  SetFocusMarks(std::move(marks));  // repaints only where they differ
}

// A change of scale: the window moved to a screen with another device pixel
// ratio. Every picture is drawn afresh from its geometry at the new scale,
// never stretched, so it stays sharp; the view is then drawn onto the fresh
// pictures from nothing, as at the start. Screen readers hear of nothing:
// only the pixels changed.
void TfmRes::FormScaleChange() {
  LoadPictures();
  m_drawn.reset();
  Refresh();
}

}  // namespace vantorel
