// Typing a value: digits, ".", and the letters R, K (or k), M and G build an
// entry shown in the hint strip; Backspace edits it, Escape drops it, Enter
// sets the resistor to it. The core reads the text and finds the bands; the
// window stores them through the picks, after switching the band count as
// its button does when only the other count can show the value exactly. The
// whole value is one change of state: the refresh after the key draws and
// announces the new resistor once.
//
// Any other key while an entry is shown drops the entry first (a focus move
// draws its own hint in the strip).

#include <array>
#include <string>
#include <utility>

#include "core/code_search.h"
#include "core/colour_code.h"
#include "core/typed_value.h"
#include "ui/main_form.h"

namespace vantorel {

namespace {

constexpr std::size_t kLongestEntry = 16;

bool IsEntryCharacter(const std::string& text) {
  return text.size() == 1 &&
         std::string_view("0123456789.,RrKkMG").find(text[0]) != std::string_view::npos;
}

// Why no band count can show the value: the entry as typed, then what is
// wrong with it.
struct TFitMessage {
  std::string Typed;
  std::string Problem;
};

TFitMessage FitMessage(const std::string& typed, const TFit& fit) {
  switch (fit.Failure) {
    case TFitFailure::Zero: return {"", "A zero-ohm link is one black band"};
    case TFitFailure::TooManyDigits:
      return {typed, " needs " + std::to_string(fit.DigitsNeeded) + " digits (3 at most)"};
    case TFitFailure::TooLarge: return {typed, " is beyond 999M"};
    case TFitFailure::TooSmall: return {typed, " needs a multiplier below \xC3\xB7 100"};
    case TFitFailure::None: break;
  }
  return {};
}

// The message whole inside `room` pixels of the strip: a long entry is cut
// short with an ellipsis rather than the message cut at the strip's edge.
std::string StripMessage(const TCanvas& strip, int room, const TFitMessage& message) {
  constexpr std::string_view kEllipsis = "\xE2\x80\xA6";
  std::string typed = message.Typed;
  std::string suffix = message.Problem;
  while (!typed.empty() && strip.TextWidth(typed + suffix) > room) {
    typed.pop_back();  // entries are ASCII
    suffix = std::string(kEllipsis) + message.Problem;
  }
  return typed + suffix;
}

}  // namespace

bool TfmRes::TypeKey(const TKeyEvent& key) {
  std::string& entry = m_state.Entry;
  const bool plain = !Holds(key.Modifiers, TShift::Ctrl) && !Holds(key.Modifiers, TShift::Alt);
  if (plain && key.Key == TKey::Character && key.Text == "m") {
    // Lower-case m would mean milli: say so, and keep the entry as it was.
    m_state.Strip.Show({0, std::string(kMilliRefusal)});
    return true;
  }
  if (plain && key.Key == TKey::Character && IsEntryCharacter(key.Text)) {
    if (entry.size() < kLongestEntry) entry += key.Text;
    m_state.Strip.Show({0, entry});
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
        m_state.Strip.Show({0, entry});
      return true;
    case TKey::Escape:
      entry.clear();
      m_state.Strip.Clear();
      return true;
    case TKey::Enter: ApplyEntry(); return true;
    case TKey::Insert:
    case TKey::Copy:
    case TKey::Character: return false;  // copying keeps the entry
    default:
      entry.clear();
      m_state.Strip.Clear();
      return false;  // and the key does what it does
  }
}

void TfmRes::ApplyEntry() {
  const std::string typed = std::exchange(m_state.Entry, {});
  const TValueReading reading = ReadValue(typed);
  if (!reading.Value) {
    m_state.Strip.Show({0, reading.Error});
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
      const TFitMessage message = FitMessage(typed, digitsThere == 3 ? there : fit);
      m_state.Strip.Show(
          {0, StripMessage(Image10.Canvas(), Image10.Width() - kStripTextLeft, message)});
      return;
    }
    // As the band-count button does: the other count's starting resistor,
    // whose tolerance the value keeps.
    SwitchBandCount(!FourBand);
    fit = there;
  }
  const TValueBands& rows = *fit.Rows;
  for (int i = 0; i < rows.DigitCount; ++i)
    PickBand(i + 1, rows.Digits[static_cast<std::size_t>(i)]);
  PickBand(rows.DigitCount + 1, rows.MultiplierRow);
  m_state.Strip.Clear();
  FocusFollowsBands();
}

}  // namespace vantorel
