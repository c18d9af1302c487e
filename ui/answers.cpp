// Answers: every action a user takes on the resistor, or on a typed entry,
// gets one answer for screen readers, kept in the window's state and
// counted, so that the view differs after each action even when nothing on
// screen does. A screen reader says the answer once, wherever the focus is.

#include <utility>

#include "core/messages/translation.h"
#include "core/state/resistor.h"
#include "ui/main_form.h"

namespace vantorel {

void TfmRes::Answer(std::string text) {
  m_state.Answer = std::move(text);
  ++m_state.Answers;
}

// Compared with the view drawn before the action: every input refreshes
// after its state operations, so that is the resistor the user knew.
void TfmRes::AnswerWithResult(TCountSaid count) {
  const TView& shown = View();
  const TView next = ViewOf(m_state);
  const bool switched = next.FourBand != shown.FourBand;
  std::string text;
  if (!switched && next.Rows == shown.Rows && next.Result == shown.Result) text = Tr("unchanged, ");
  if (switched || count == TCountSaid::Always)
    text += next.FourBand ? Tr("4 bands: ") : Tr("5 bands: ");
  Answer(text + next.Result);
}

}  // namespace vantorel
