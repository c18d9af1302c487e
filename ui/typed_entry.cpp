// Typing a value: digits, "." or ",", and the letters R (or r), K (or k), M
// and G (or g) build an entry shown in the hint strip; Backspace edits it,
// Escape drops it, Enter sets the resistor to it. The core reads the text
// and finds the bands; the window stores them through the picks, after
// switching the band count as its button does when only the other count can
// show the value exactly. The whole value is one change of state: the
// refresh after the key draws and announces the new resistor once.
//
// Any other key while an entry is shown, but a modifier alone, Insert or a
// character that is no part of a value, drops the entry first (a focus move
// draws its own hint in the strip). The copy keys never reach the entry.

#include <string>
#include <utility>

#include "assets/resistor_picture.h"
#include "core/code/code_search.h"
#include "core/code/typed_value.h"
#include "core/messages/translation.h"
#include "core/state/resistor.h"
#include "ui/main_form.h"

namespace vantorel {

namespace {

constexpr std::size_t kLongestEntry = 16;

bool IsEntryKey(const TKeyEvent& key) {
  return key.Key == TKey::Character && key.Text.size() == 1 && IsCompactValueCharacter(key.Text[0]);
}

// The message whole inside `room` pixels of the strip: a long entry is cut
// short with an ellipsis rather than the message cut at the strip's edge.
std::string StripMessage(const TCanvas& strip, int room, std::string typed,
                         const std::string& problem) {
  constexpr std::string_view kEllipsis = "\xE2\x80\xA6";
  std::string suffix = problem;
  while (!typed.empty() && strip.TextWidth(typed + suffix) > room) {
    typed.pop_back();  // entries are ASCII
    suffix = std::string(kEllipsis) + problem;
  }
  return typed + suffix;
}

TStripText Message(std::string text) { return {0, std::move(text), TStripKind::Message}; }

}  // namespace

bool TfmRes::TypeKey(const TKeyEvent& key) {
  std::string& entry = m_state.Entry;
  const bool plain = !Holds(key.Modifiers, TShift::Ctrl) && !Holds(key.Modifiers, TShift::Alt);
  if (plain && key.Key == TKey::Character && key.Text == "m") {
    // Lower-case m would mean milli: say so, and keep the entry as it was.
    m_state.Strip.Show(Message(Tr(kMilliRefusal)));
    Answer(Tr(kMilliRefusal));
    return true;
  }
  if (plain && IsEntryKey(key)) {
    if (entry.size() < kLongestEntry) entry += key.Text;
    m_state.Strip.Show({0, entry, TStripKind::Entry});
    return true;
  }
  if (entry.empty()) return false;
  switch (key.Key) {
    case TKey::Modifier: return true;  // pressed on its own it types nothing
    case TKey::Backspace:
      entry.pop_back();
      if (entry.empty())
        m_state.Strip.Clear();
      else
        m_state.Strip.Show({0, entry, TStripKind::Entry});
      Answer(entry.empty() ? std::string(Tr("entry empty")) : entry);  // what is left of it
      return true;
    case TKey::Escape:
      DropEntry();
      Answer(Tr("entry cleared"));
      return true;
    case TKey::Enter: ApplyEntry(); return true;
    case TKey::Insert:
    case TKey::Copy:
    case TKey::Character: return false;  // the entry stays as it is
    default:
      // The strip shows what the key brings, not the entry: a half-typed
      // value is dropped, and said to be, before the key does what it does.
      Answer(Fill(Tr("entry {1} dropped"), {entry}));
      DropEntry();
      return false;
  }
}

void TfmRes::DropEntry() {
  m_state.Entry.clear();
  m_state.Strip.Clear();
}

void TfmRes::ApplyEntry() {
  const std::string typed = std::exchange(m_state.Entry, {});
  const TValueReading reading = ReadValue(typed);
  if (!reading.Value) {
    m_state.Strip.Show(Message(reading.Error));
    Answer(reading.Error);
    return;
  }
  const int digitsHere = FourBand ? 2 : 3;
  const int digitsThere = FourBand ? 3 : 2;
  TFit fit = FitWindowCode(*reading.Value, digitsHere);
  if (!fit.Rows) {
    const TFit there = FitWindowCode(*reading.Value, digitsThere);
    if (!there.Rows) {
      // The 3-digit answer says most: too many digits, too large; a value
      // too fine for 3 digits may still be too fine for 2.
      const TFitProblem problem = WindowFitProblem(digitsThere == 3 ? there : fit);
      m_state.Strip.Show(
          Message(StripMessage(Image10.Canvas(), Image10.Width() - kStripTextLeft,
                               problem.AfterValue ? typed : std::string(), problem.Text)));
      Answer(m_state.Strip.LastText());
      return;
    }
    // As the band-count button does: the other count's starting resistor,
    // whose tolerance the value keeps.
    ChooseBandCount(FourBand ? TBandCount::FiveBand : TBandCount::FourBand);
    fit = there;
  }
  const TValueBands& rows = *fit.Rows;
  for (int i = 0; i < rows.DigitCount; ++i) Pick(i + 1, rows.Digits[static_cast<std::size_t>(i)]);
  Pick(rows.DigitCount + 1, rows.MultiplierRow);
  m_state.Strip.Clear();
  FocusFollowsBands();
  AnswerWithResult(TCountSaid::WhenChanged);
}

}  // namespace vantorel
