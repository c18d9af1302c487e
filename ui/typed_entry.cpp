// Typing a value: digits, "." or ",", and the letters R (or r), K (or k), M
// and G (or g) build an entry shown in the hint strip; Backspace edits it,
// Escape drops it, Enter sets the resistor to it. The core reads the text
// and finds the bands; the window stores them through the picks, after
// switching the band count as its button does when only the other count can
// show the value exactly. The whole value is one change of state: the
// refresh after the key draws and announces the new resistor once.
//
// A key that types a character no value holds (e, -, /, x, a lower-case m)
// is refused: the entry stays as it was and the strip says why, in the
// reader's words. An entry longer than 16 characters is kept whole, the
// strip saying it is too long until Backspace shortens it, and Enter
// refuses it whole. So a value is never read from other keys than the ones
// typed, nor from an entry cut short. Any other key while an entry is
// shown, but a modifier alone or Insert, drops the entry first (a focus
// move draws its own hint in the strip). The copy keys never reach the
// entry.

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

// A key that types text: a character key, or another with text of its own
// (a Greek or accented letter on some layouts).
bool TypesText(const TKeyEvent& key) {
  return !key.Text.empty() && (key.Key == TKey::Character || key.Key == TKey::Other);
}

// Why the entry cannot be read, by its length alone; empty when it can.
std::string TooLong(const std::string& entry) {
  if (entry.size() <= kLongestEntry) return {};
  // TRANSLATORS: in the window's hint strip, one line: {1} the most
  // characters a typed value may have ("16").
  return Fill(TrN("At most {1} character.", "At most {1} characters.", kLongestEntry),
              {std::to_string(kLongestEntry)});
}

TStripText Message(std::string text) { return {0, std::move(text), TStripKind::Message}; }

// What the strip shows of an entry: the entry, or why it is too long.
TStripText EntryText(const std::string& entry) {
  std::string tooLong = TooLong(entry);
  return tooLong.empty() ? TStripText{0, entry, TStripKind::Entry} : Message(std::move(tooLong));
}

// The message whole inside `room` pixels of the strip, the entry typed put in
// its {1}: a long entry is cut short with an ellipsis rather than the message
// cut at the strip's edge.
std::string StripMessage(const TCanvas& strip, int room, std::string typed,
                         const std::string& problem) {
  constexpr std::string_view kEllipsis = "\xE2\x80\xA6";
  std::string text = Fill(problem, {typed});
  while (!typed.empty() && strip.TextWidth(text) > room) {
    typed.pop_back();  // entries are ASCII
    text = Fill(problem, {typed + std::string(kEllipsis)});
  }
  return text;
}

}  // namespace

bool TfmRes::TypeKey(const TKeyEvent& key) {
  std::string& entry = m_state.Entry;
  const bool plain = !Holds(key.Modifiers, TShift::Ctrl) && !Holds(key.Modifiers, TShift::Alt);
  if (plain && TypesText(key)) {
    if (std::string problem = RefusedCharacter(entry, key.Text); !problem.empty()) {
      // The entry stays as it was, behind the message, for the next key.
      m_state.Strip.Show(Message(problem));
      Answer(std::move(problem));
      return true;
    }
    // Kept whole past the longest entry too, so that Enter refuses it whole.
    entry += key.Text;
    m_state.Strip.Show(EntryText(entry));
    if (m_state.Strip.Texts().back().Kind == TStripKind::Message) Answer(m_state.Strip.LastText());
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
        m_state.Strip.Show(EntryText(entry));
      // What is left of it, or why it is still too long.
      // TRANSLATORS: spoken by the screen reader when Backspace took the
      // last character of a value being typed.
      Answer(entry.empty() ? std::string(Tr("entry empty")) : m_state.Strip.LastText());
      return true;
    case TKey::Escape:
      DropEntry();
      // TRANSLATORS: spoken by the screen reader when Escape dropped a value
      // being typed.
      Answer(Tr("entry cleared"));
      return true;
    case TKey::Enter: ApplyEntry(); return true;
    case TKey::Insert:
    case TKey::Copy:
    case TKey::Character: return false;  // the entry stays as it is
    default:
      // The strip shows what the key brings, not the entry: a half-typed
      // value is dropped, and said to be, before the key does what it does.
      // TRANSLATORS: spoken by the screen reader: {1} the value that was
      // being typed ("4k7").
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
  const std::string tooLong = TooLong(typed);
  const TValueReading reading = tooLong.empty() ? ReadValue(typed) : TValueReading{{}, tooLong};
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
  // The colours it set, to look for on the part in hand.
  AnswerWithResult(TCountSaid::WhenChanged, true);
}

}  // namespace vantorel
