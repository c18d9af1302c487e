// The keyboard: Tab and Shift+Tab walk the visible swatch columns and then
// the two band-count buttons; the arrows, Home and End move within and
// between columns; Enter or Space picks the focused swatch or presses the
// focused button; Ctrl+C, Ctrl+Insert and the Copy key copy the result line;
// the Menu key and Shift+F10 open the window's menu beside the focus, and
// the other command keys are ui/commands.cpp's.
//
// Every move onto a swatch points at it as the pointer does, so CurrentRow
// and the hint are the same; the strip then shows that swatch's hint alone,
// and nothing while a button has the focus. The focus indicator (two black
// bars beside the focused swatch, a frame round the focused button) appears
// once a key moved the focus and hides at the next pointer press.
//
// Keys change state only; one Refresh() after each key draws and announces
// what changed, so a key that moves nothing (Down at a column's end) draws
// and announces nothing.

#include "assets/resistor_picture.h"
#include "assets/swatch_column.h"
#include "core/code/colour_table.h"
#include "core/messages/translation.h"
#include "core/state/resistor.h"
#include "ui/main_form.h"

namespace vantorel {

namespace {

// The nearest row after `from` in the step's direction (1 down, -1 up) that
// the slot's band takes; `from` itself if none.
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
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    if (SlotRole(slot) != TBandKind::NoBand) stops.push_back({TFocusPlace::Swatch, slot, 0});
  }
  stops.push_back({TFocusPlace::FourBandButton, 0, 0});
  stops.push_back({TFocusPlace::FiveBandButton, 0, 0});
  return stops;
}

void TfmRes::FormKeyDown(const TKeyEvent& key) {
  const bool ctrl = Holds(key.Modifiers, TShift::Ctrl);
  if ((ctrl && key.Key == TKey::Insert) || key.Key == TKey::Copy) {
    CopyResult();
    Refresh();
    return;
  }
  if (key.Key == TKey::Menu || (key.Key == TKey::F10 && key.Modifiers == TShift::Shift)) {
    OpenMenu(MenuPlace(), true);
    return;
  }
  if (RunCommandKey(key)) {
    Refresh();
    return;
  }
  if (!TypeKey(key)) {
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
  Refresh();
}

void TfmRes::FormPointerDown() {
  m_state.FocusShown = false;
  Refresh();
}

// A column reached by Tab starts on the swatch of its band's colour.
void TfmRes::TabFocus(int step) {
  const std::vector<TKeyFocus> stops = FocusStops();
  const int count = static_cast<int>(stops.size());
  int at = -1;
  for (int i = 0; i < count; ++i) {
    const TKeyFocus& stop = stops[static_cast<std::size_t>(i)];
    if (stop.Place == m_state.Focus.Place && stop.Slot == m_state.Focus.Slot) at = i;
  }
  // From nowhere, Tab goes to the first stop and Shift+Tab to the last.
  const int next = at < 0 ? (step > 0 ? 0 : count - 1) : (at + step + count) % count;
  TKeyFocus to = stops[static_cast<std::size_t>(next)];
  if (to.Place == TFocusPlace::Swatch) to.Row = SlotRow(to.Slot);
  MoveFocus(to);
}

void TfmRes::MoveInColumn(TKey key) {
  if (m_state.Focus.Place == TFocusPlace::Nowhere) {
    TabFocus(1);  // any move key starts where Tab does
    return;
  }
  if (m_state.Focus.Place != TFocusPlace::Swatch) return;
  TKeyFocus to = m_state.Focus;
  switch (key) {
    case TKey::Up: to.Row = NextOfferedRow(to.Slot, to.Row, -1); break;
    case TKey::Down: to.Row = NextOfferedRow(to.Slot, to.Row, 1); break;
    case TKey::Home: to.Row = FirstOfferedRow(to.Slot); break;
    case TKey::End: to.Row = LastOfferedRow(to.Slot); break;
    case TKey::Left:
    case TKey::Right: {
      const int step = key == TKey::Left ? -1 : 1;
      int slot = to.Slot + step;
      if (slot >= 1 && slot <= kSlotCount && SlotRole(slot) == TBandKind::NoBand) slot += step;
      if (slot < 1 || slot > kSlotCount) return;  // no column beyond the ends
      to = {TFocusPlace::Swatch, slot, SlotRow(slot)};
      break;
    }
    default: return;
  }
  MoveFocus(to);
}

void TfmRes::PressFocused() {
  switch (m_state.Focus.Place) {
    case TFocusPlace::Swatch:
      if (Pick(m_state.Focus.Slot, m_state.Focus.Row)) AnswerWithResult(TCountSaid::WhenChanged);
      break;
    case TFocusPlace::FourBandButton:
      ChooseBandCount(TBandCount::FourBand);
      AnswerWithResult(TCountSaid::Always);
      break;
    case TFocusPlace::FiveBandButton:
      ChooseBandCount(TBandCount::FiveBand);
      AnswerWithResult(TCountSaid::Always);
      break;
    case TFocusPlace::Nowhere: break;
  }
}

}  // namespace vantorel
