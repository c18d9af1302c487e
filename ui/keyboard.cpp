// The keyboard: Tab and Shift+Tab walk the visible swatch columns and then
// the two band-count buttons; the arrows, Home and End move within and
// between columns; Enter or Space picks the focused swatch or presses the
// focused button; Ctrl+C, Ctrl+Insert and the Copy key copy the result line.
//
// Every move onto a swatch points at it through the same path as the
// pointer, so the strip shows the same hint. The focus indicator, two black
// bars beside the focused swatch (or a frame round the focused button),
// lies on the window's white and never over a swatch, so it shows next to
// every colour and hides none. It appears once a key moved the focus and
// hides at the next pointer press.

#include "assets/swatch_column.h"
#include "core/colour_code.h"
#include "platform/clipboard.h"
#include "ui/main_form.h"

namespace vantorel {

namespace {

constexpr int kMarkWidth = 2;
constexpr int kMarkGap = 1;  // white between a mark and what it marks

// The first (step 1) or last (step -1) row the slot's band takes, counting
// from `from` onwards in the step's direction; `from` itself if none.
int NextOfferedRow(int slot, int from, int step) {
  for (int row = from + step; IsColourRow(row); row += step) {
    if (AcceptsRow(slot, row)) return row;
  }
  return from;
}

int FirstOfferedRow(int slot) { return NextOfferedRow(slot, -1, 1); }
int LastOfferedRow(int slot) { return NextOfferedRow(slot, kColourRowCount, -1); }

}  // namespace

std::vector<TKeyFocus> TfmRes::FocusStops() const {
  std::vector<TKeyFocus> stops;
  for (int slot = 1; slot <= 5; ++slot) {
    if (SlotRole(slot) != TBandRole::NoBand) stops.push_back({TFocusPlace::Swatch, slot, 0});
  }
  stops.push_back({TFocusPlace::FourBandButton, 0, 0});
  stops.push_back({TFocusPlace::FiveBandButton, 0, 0});
  return stops;
}

void TfmRes::FormKeyDown(const TKeyEvent& key) {
  const bool ctrl = Holds(key.Modifiers, TShift::Ctrl);
  if ((ctrl && key.Key == TKey::Character && key.Code == U'C') ||
      (ctrl && key.Key == TKey::Insert) || key.Key == TKey::Copy) {
    SetClipboardText(ResultLine());
    return;
  }
  if (TypeKey(key)) return;
  switch (key.Key) {
    case TKey::Tab: TabFocus(Holds(key.Modifiers, TShift::Shift) ? -1 : 1); break;
    case TKey::Backtab: TabFocus(-1); break;
    case TKey::Left:
    case TKey::Right:
    case TKey::Up:
    case TKey::Down:
    case TKey::Home:
    case TKey::End: MoveInColumn(key.Key); break;
    case TKey::Enter:
    case TKey::Space: PressFocused(); break;
    default: break;
  }
}

void TfmRes::FormPointerDown() {
  if (!m_focusShown) return;
  m_focusShown = false;
  ShowFocusMarks();
}

// A column reached by Tab starts on the swatch of its band's colour.
void TfmRes::TabFocus(int step) {
  const std::vector<TKeyFocus> stops = FocusStops();
  const int count = static_cast<int>(stops.size());
  int at = -1;
  for (int i = 0; i < count; ++i) {
    const TKeyFocus& stop = stops[static_cast<std::size_t>(i)];
    if (stop.Place == m_keyFocus.Place && stop.Slot == m_keyFocus.Slot) at = i;
  }
  // From nowhere, Tab goes to the first stop and Shift+Tab to the last.
  const int next = at < 0 ? (step > 0 ? 0 : count - 1) : (at + step + count) % count;
  TKeyFocus to = stops[static_cast<std::size_t>(next)];
  if (to.Place == TFocusPlace::Swatch) to.Row = SlotRow(to.Slot);
  MoveFocus(to);
}

void TfmRes::MoveInColumn(TKey key) {
  if (m_keyFocus.Place == TFocusPlace::Nowhere) {
    TabFocus(1);  // any move key starts where Tab does
    return;
  }
  if (m_keyFocus.Place != TFocusPlace::Swatch) return;
  TKeyFocus to = m_keyFocus;
  switch (key) {
    case TKey::Up: to.Row = NextOfferedRow(to.Slot, to.Row, -1); break;
    case TKey::Down: to.Row = NextOfferedRow(to.Slot, to.Row, 1); break;
    case TKey::Home: to.Row = FirstOfferedRow(to.Slot); break;
    case TKey::End: to.Row = LastOfferedRow(to.Slot); break;
    case TKey::Left:
    case TKey::Right: {
      const int step = key == TKey::Left ? -1 : 1;
      int slot = to.Slot + step;
      if (slot >= 1 && slot <= 5 && SlotRole(slot) == TBandRole::NoBand) slot += step;
      if (slot < 1 || slot > 5) return;  // no column beyond the ends
      to = {TFocusPlace::Swatch, slot, SlotRow(slot)};
      break;
    }
    default: return;
  }
  MoveFocus(to);
}

void TfmRes::PressFocused() {
  switch (m_keyFocus.Place) {
    case TFocusPlace::Swatch: PickSwatch(m_keyFocus.Slot, m_keyFocus.Row); break;
    case TFocusPlace::FourBandButton: Image8Click(); break;
    case TFocusPlace::FiveBandButton: Image9Click(); break;
    case TFocusPlace::Nowhere: break;
  }
}

void TfmRes::MoveFocus(const TKeyFocus& to) {
  // A move key held at a column's end moves nothing and must tell nothing.
  if (m_focusShown && to == m_keyFocus) return;
  m_keyFocus = to;
  m_focusShown = true;
  if (to.Place == TFocusPlace::Swatch) PointAtSwatch(to.Slot, to.Row);
  ShowFocusMarks();
  AnnounceFocus();
}

void TfmRes::FocusAfterSwitch() {
  if (m_keyFocus.Place != TFocusPlace::Swatch) return;
  if (SlotRole(m_keyFocus.Slot) == TBandRole::NoBand) m_keyFocus.Slot = 3;
  m_keyFocus.Row = SlotRow(m_keyFocus.Slot);
  ShowFocusMarks();
}

// Beside a swatch: a bar left and right of its row, outside the column's
// frame. Round a button: a frame outside it.
void TfmRes::ShowFocusMarks() {
  std::vector<TRect> marks;
  const int away = kMarkGap + kMarkWidth;
  if (m_focusShown && m_keyFocus.Place == TFocusPlace::Swatch) {
    const TImage& column = SwatchColumn(m_keyFocus.Slot);
    const int top = column.Top() + m_keyFocus.Row * kSwatchRowHeight;
    const int bottom = top + kSwatchRowHeight;
    marks.push_back({column.Left() - away, top, column.Left() - kMarkGap, bottom});
    const int right = column.BoundsRect().Right;
    marks.push_back({right + kMarkGap, top, right + away, bottom});
  } else if (m_focusShown && m_keyFocus.Place != TFocusPlace::Nowhere) {
    const TImage& button = m_keyFocus.Place == TFocusPlace::FourBandButton ? Image8 : Image9;
    const TRect outer{button.Left() - away, button.Top() - away, button.BoundsRect().Right + away,
                      button.BoundsRect().Bottom + away};
    marks.push_back({outer.Left, outer.Top, outer.Right, outer.Top + kMarkWidth});
    marks.push_back({outer.Left, outer.Bottom - kMarkWidth, outer.Right, outer.Bottom});
    marks.push_back({outer.Left, outer.Top, outer.Left + kMarkWidth, outer.Bottom});
    marks.push_back({outer.Right - kMarkWidth, outer.Top, outer.Right, outer.Bottom});
  }
  SetFocusMarks(std::move(marks));
}

}  // namespace vantorel
