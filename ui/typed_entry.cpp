// Typing a value: digits, ".", and the letters R, K (or k), M and G build an
// entry shown in the hint strip; Backspace edits it, Escape drops it, Enter
// sets the resistor to it. The core reads the text and finds the bands; the
// window paints them through the pick path, switching the band count through
// its button when only the other count can show the value exactly.
//
// Any other key while an entry is shown drops the entry first (a focus move
// draws its own hint in the strip).

#include <array>
#include <string>

#include "core/code_search.h"
#include "core/colour_code.h"
#include "core/typed_value.h"
#include "ui/main_form.h"

namespace vantorel {

namespace {

constexpr int kEntryLeft = 4;
constexpr int kEntryTop = 10;
constexpr std::size_t kLongestEntry = 16;

bool IsEntryCharacter(const std::string& text) {
  return text.size() == 1 &&
         std::string_view("0123456789.RKkMG").find(text[0]) != std::string_view::npos;
}

// Why no band count can show the value, in a few words that fit the strip.
std::string FitMessage(const std::string& typed, const TFit& fit) {
  switch (fit.Failure) {
    case TFitFailure::Zero: return typed + " Ohm has no colour code";
    case TFitFailure::TooManyDigits:
      return typed + " needs " + std::to_string(fit.DigitsNeeded) + " digits (3 at most)";
    case TFitFailure::TooLarge: return typed + " is beyond 999M";
    case TFitFailure::TooSmall: return typed + " needs a multiplier below " + "\xC3\xB7 100";
    case TFitFailure::None: break;
  }
  return {};
}

}  // namespace

bool TfmRes::TypeKey(const TKeyEvent& key) {
  const bool plain = !Holds(key.Modifiers, TShift::Ctrl) && !Holds(key.Modifiers, TShift::Alt);
  if (plain && key.Key == TKey::Character && key.Text == "m") {
    // Lower-case m would mean milli: say so, and keep the entry as it was.
    ShowStripMessage("m is milli: type M for mega");
    AnnounceStripNews();
    return true;
  }
  if (plain && key.Key == TKey::Character && IsEntryCharacter(key.Text)) {
    if (m_entry.size() < kLongestEntry) m_entry += key.Text;
    ShowEntry();
    return true;
  }
  if (m_entry.empty()) return false;
  switch (key.Key) {
    case TKey::Backspace:
      m_entry.pop_back();
      if (m_entry.empty())
        ClearHint();
      else
        ShowEntry();
      return true;
    case TKey::Escape:
      m_entry.clear();
      ClearHint();
      return true;
    case TKey::Enter: ApplyEntry(); return true;
    case TKey::Insert:
    case TKey::Copy:
    case TKey::Character: return false;  // copying keeps the entry
    default:
      m_entry.clear();
      ClearHint();
      return false;  // and the key does what it does
  }
}

void TfmRes::ShowEntry() { ShowStripMessage(m_entry); }

// Red, in the strip's font, on a cleared strip.
void TfmRes::ShowStripMessage(std::string_view text) {
  ClearHint();
  TCanvas& strip = Image10.Canvas();
  strip.Font.Color = clRed;
  strip.TextOut(kEntryLeft, kEntryTop, text);
  m_stripText = text;
  AnnounceStrip();
}

void TfmRes::ApplyEntry() {
  const std::string typed = m_entry;
  m_entry.clear();
  const TValueReading reading = ReadValue(typed);
  if (!reading.Value) {
    ShowStripMessage(reading.Error);
    AnnounceStripNews();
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
      ShowStripMessage(FitMessage(typed, digitsThere == 3 ? there : fit));
      AnnounceStripNews();
      return;
    }
    // The band-count button's own path: fresh template, starting tolerance.
    if (FourBand)
      Image9Click();
    else
      Image8Click();
    fit = there;
  }
  const TBandRows& rows = *fit.Rows;
  for (int i = 0; i < rows.DigitCount; ++i) {
    PickSwatch(i + 1, rows.Digits[static_cast<std::size_t>(i)]);
  }
  PickSwatch(rows.DigitCount + 1, rows.MultiplierRow);
  ClearHint();
  FocusAfterSwitch();
}

}  // namespace vantorel
