// The state operations, one path for every input: the pointer, the keyboard,
// a typed value and a screen reader all point, pick, switch, focus and
// answer through these. They change the core's resistor and the window's
// state and draw nothing; the input calls Refresh() after them.
//
// Answers: every action a user takes on the resistor, or on a typed entry,
// gets one answer for screen readers, kept in the window's state and
// counted, so that the view differs after each action even when nothing on
// screen does. A screen reader says the answer once, wherever the focus is.

#include <string>
#include <utility>

#include "assets/resistor_picture.h"
#include "core/code/resistance_text.h"
#include "core/messages/translation.h"
#include "core/state/resistor.h"
#include "ui/main_form.h"
#include "ui/spoken.h"

namespace vantorel {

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

// The pick answers for itself: a refused row (any row outside 0 to 11
// included) stores nothing, and the refresh draws nothing.
bool TfmRes::Pick(int slot, int row) { return PickBand(slot, row); }

// The refresh then shows the count's template, the third column's swatches,
// the fourth column's visibility and the button icons together.
void TfmRes::ChooseBandCount(TBandCount count) {
  const bool fourBand = count == TBandCount::FourBand;
  if (FourBand == fourBand) return;
  if (fourBand)
    SetFourBandStart();
  else
    SetFiveBandStart();
  FocusFollowsBands();
}

void TfmRes::MoveFocus(const TKeyFocus& to) {
  if (to != m_state.Focus) ++m_state.FocusMoves;
  m_state.Focus = to;
  m_state.FocusShown = true;
  if (to.Place == TFocusPlace::Swatch) {
    Point(to.Slot, to.Row);
    // The focused swatch's hint alone: a digit hint of another column
    // would otherwise stay beside it.
    if (!m_state.Strip.Empty()) m_state.Strip.Show(m_state.Strip.Texts().back());
  } else {
    m_state.Strip.Clear();
  }
}

void TfmRes::FocusFollowsBands() {
  if (m_state.Focus.Place != TFocusPlace::Swatch) return;
  // The fourth column went with the fifth band: its neighbour takes over.
  if (SlotRole(m_state.Focus.Slot) == TBandKind::NoBand) --m_state.Focus.Slot;
  m_state.Focus.Row = SlotRow(m_state.Focus.Slot);
}

void TfmRes::Answer(std::string text) {
  m_state.Answer = std::move(text);
  ++m_state.Answers;
}

// Compared with the view drawn before the action: every input refreshes
// after its state operations, so that is the resistor the user knew.
void TfmRes::AnswerWithResult(TCountSaid count, bool withBands) {
  const TView& shown = View();
  const TView next = ViewOf(m_state);
  const bool switched = next.FourBand != shown.FourBand;
  const bool unchanged = !switched && next.Rows == shown.Rows && next.Result == shown.Result;
  const bool counted = switched || count == TCountSaid::Always;
  std::string text = SpokenResult(ResistanceOhms(), ToleranceText);
  // TRANSLATORS: each of these is spoken by the screen reader after an
  // action: {1} the result ("162 kilohms, plus or minus 1 percent"); "unchanged"
  // when the resistor stayed as it was, the band count when it changed or was
  // asked for.
  const char* const unchangedFour = Tr("unchanged, 4 bands: {1}");
  // TRANSLATORS: as "unchanged, 4 bands: {1}", for a 5-band resistor.
  const char* const unchangedFive = Tr("unchanged, 5 bands: {1}");
  // TRANSLATORS: as "unchanged, 4 bands: {1}", the band count not said.
  const char* const unchangedOnly = Tr("unchanged, {1}");
  // TRANSLATORS: as "unchanged, 4 bands: {1}", for a resistor that changed.
  const char* const four = Tr("4 bands: {1}");
  // TRANSLATORS: as "unchanged, 4 bands: {1}", for a 5-band resistor that
  // changed.
  const char* const five = Tr("5 bands: {1}");
  if (unchanged && counted)
    text = Fill(next.FourBand ? unchangedFour : unchangedFive, {text});
  else if (unchanged)
    text = Fill(unchangedOnly, {text});
  else if (counted)
    text = Fill(next.FourBand ? four : five, {text});
  // TRANSLATORS: spoken by the screen reader: {1} the result ("4 bands: 1
  // kilohm, plus or minus 5 percent"), {2} the colours of its bands ("band 1,
  // brown; band 2, black; ...").
  if (withBands) text = Fill(Tr("{1}: {2}"), {text, SpokenBands(next.Rows)});
  Answer(std::move(text));
}

}  // namespace vantorel
