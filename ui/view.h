#pragma once
// What the window shows and says, as a plain value: the band count, the
// colour of each band slot, the result line, the hint strip's texts with
// their kinds and the focus marks. ViewOf() computes it from the state;
// TfmRes::Refresh() draws the difference between the view last drawn and
// the next one, and tells screen readers of the same difference. Nothing
// else is remembered about the screen, and no picture is read back.
//
// One new thing on screen is one field here, one line in ViewOf(), one
// step in the draw and one in the announcement.

#include <array>
#include <string>

#include "core/code/window_code.h"
#include "ui/window_state.h"

namespace vantorel {

struct TView {
  bool FourBand = false;
  // The colour row band slot 1 to 5 is painted in (index 0 to 4); -1 for
  // the fourth slot of a 4-band resistor, which has no band.
  std::array<int, kSlotCount> Rows{};
  // The result box's line, and the result as screen readers say it.
  std::string Result;
  std::string SpokenResult;
  TStrip Strip;
  TKeyFocus Focus;
  bool FocusShown = false;
  // Moves of the focus by the user so far: a change is a move to announce.
  int FocusMoves = 0;
  // The answer to the user's last action and the count of answers so far:
  // a change of count is an answer to say, once.
  std::string Answer;
  int Answers = 0;
  // The colour-names view (ui/names_view.cpp).
  bool NamesView = false;

  bool operator==(const TView&) const = default;
};

// The view of the core's resistor (its module state: band count, bands,
// tolerance) and the window's own state. Reads them, changes nothing.
TView ViewOf(const TWindowState& state);

}  // namespace vantorel
