#pragma once
// A key press as the window's code sees it: which key, the modifiers held
// and the text it types. The window host makes one from the desktop's key
// event; tests make them directly. No Qt here.

#include <cstdint>
#include <string>

namespace vantorel {

enum class TKey {
  Other,      // a key the window has no use for
  Character,  // a letter, digit or sign: see Code and Text
  Tab,
  Backtab,  // Shift+Tab, as the desktop reports it
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  Enter,  // Return or the keypad's Enter
  Space,
  Escape,
  Backspace,
  Insert,
  Copy,  // the keyboard's own Copy key
  Menu,  // the keyboard's Menu key
  F10,
  Modifier,  // Shift, Ctrl, Alt, AltGr, Meta, Super, Hyper, Mode switch, Caps or Num Lock alone
};

// The modifiers held, as bits.
enum class TShift : std::uint8_t { None = 0, Shift = 1, Ctrl = 2, Alt = 4 };

constexpr TShift operator|(TShift a, TShift b) {
  return static_cast<TShift>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool Holds(TShift held, TShift modifier) {
  return (static_cast<std::uint8_t>(held) & static_cast<std::uint8_t>(modifier)) != 0;
}

struct TKeyEvent {
  TKey Key = TKey::Other;
  // For TKey::Character: the key's own character, letters in upper case
  // ('C' for the C key with or without Shift or Ctrl); 0 otherwise.
  char32_t Code = 0;
  TShift Modifiers = TShift::None;
  // What the key types, in UTF-8 ("k", "K", "4"); empty when it types
  // nothing, as with Ctrl held.
  std::string Text;
};

}  // namespace vantorel
