/*
 * Copies the core's resistor and the window's state into one value, so views from before and after
 * an action compare.
 */
#include "ui/view.h"

#include "assets/resistor_picture.h"
#include "core/state/resistor.h"
#include "ui/spoken.h"

namespace vantorel {

TView ViewOf(const TWindowState& state) {
  TView view;
  view.FourBand = FourBand;
  // Slots count from 1, Rows from 0: slot 5 fills index 4.
  for (int slot = 1; slot <= kSlotCount; ++slot)
    view.Rows[static_cast<std::size_t>(slot - 1)] = SlotRow(slot);
  view.Result = ResultLine();
  view.SpokenResult = SpokenResult(ResistanceOhms(), ToleranceText);
  view.Strip = state.Strip;
  view.Focus = state.Focus;
  view.FocusShown = state.FocusShown;
  view.FocusMoves = state.FocusMoves;
  view.Answer = state.Answer;
  // Makes two views differ even when the same answer text is given twice.
  view.Answers = state.Answers;
  view.NamesView = state.NamesView;
  return view;
}

}  // namespace vantorel
