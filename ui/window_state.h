#pragma once
// The window's own state, beside the resistor state the core keeps: what the
// hint strip shows, where the keyboard focus is and the value being typed.
// Handlers change it; TfmRes::Refresh() draws it. It draws nothing itself and
// holds no picture.

#include <string>
#include <vector>

namespace vantorel {

// Where the keyboard focus is: nowhere (at start), on a swatch (band slot
// 1 to 5, colour row), or on one of the band-count buttons.
enum class TFocusPlace { Nowhere, Swatch, FourBandButton, FiveBandButton };
struct TKeyFocus {
  TFocusPlace Place = TFocusPlace::Nowhere;
  int Slot = 0;
  int Row = 0;
  bool operator==(const TKeyFocus&) const = default;
};

// What a text of the hint strip is: what a swatch means (centred above its
// band), the value being typed, or a message (why a value or a key was
// refused), both at the strip's left, or in the colour-names view what a
// band of the resistor pointed at is, at the left too. A message is news to
// a screen reader; the others are not.
enum class TStripKind { Hint, Entry, Message, Band };

// One text of the hint strip: a hint above band slot 1 to 5, or (slot 0) an
// entry or a message.
struct TStripText {
  int Slot = 0;
  std::string Text;
  TStripKind Kind = TStripKind::Hint;
  bool operator==(const TStripText&) const = default;
};

// What the hint strip shows: its texts, drawn in this order on a white strip.
// A digit hint is drawn over what is there, so a pointer that goes straight
// from one digit column to the next leaves both digits; every digit is as
// wide as the others, so a digit hides the one before it above the same band.
class TStrip {
 public:
  const std::vector<TStripText>& Texts() const { return m_texts; }
  bool Empty() const { return m_texts.empty(); }
  // The text drawn last, which is what the user pointed at or typed; empty
  // when the strip is blank.
  std::string LastText() const { return m_texts.empty() ? std::string() : m_texts.back().Text; }

  void Clear() { m_texts.clear(); }
  // The text alone on a white strip.
  void Show(TStripText text) { m_texts = {std::move(text)}; }
  // The text over what the strip shows; it hides a text above the same band.
  void Overlay(TStripText text);

  bool operator==(const TStrip&) const = default;

 private:
  std::vector<TStripText> m_texts;
};

inline void TStrip::Overlay(TStripText text) {
  std::erase_if(m_texts, [&](const TStripText& shown) { return shown.Slot == text.Slot; });
  m_texts.push_back(std::move(text));
}

struct TWindowState {
  TStrip Strip;
  TKeyFocus Focus;
  // Whether the focus indicator shows: only after a key or a screen reader
  // moved the focus, until the next pointer press.
  bool FocusShown = false;
  // How often the user moved the focus (a key, a screen reader's focus
  // action). A focus that follows the bands (after a band-count switch or
  // a typed value) moves without counting, so it is drawn but not announced.
  int FocusMoves = 0;
  // The value being typed, as typed and kept whole, however long; shown in
  // the strip (or why it is too long) until Enter or Escape.
  std::string Entry;
  // What the window answered the user's last action with, for a screen
  // reader to say (the result, "unchanged, " and the result, why a value
  // was refused, what is left of an entry), and how many actions it has
  // answered: an answer is said even when it is the one before.
  std::string Answer;
  int Answers = 0;
  // The colour-names view: each band named beside the resistor, the
  // columns' current swatches marked, silver and gold shaded, the strip's
  // text darker. Off until the user turns it on; remembered.
  bool NamesView = false;
};

}  // namespace vantorel
