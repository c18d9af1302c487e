/*
 * Translates a Qt key event into a TKeyEvent in three independent parts: the key with its code,
 * the modifiers and the typed text. ToKeyEvent fills a default event, so whatever a part does not
 * recognise keeps its empty value.
 */
#include "platform/key_input.h"

#include <QKeyEvent>

namespace vantorel {

namespace {

TKey ToKey(int key) {
  switch (key) {
    case Qt::Key_Tab: return TKey::Tab;
    case Qt::Key_Backtab: return TKey::Backtab;
    case Qt::Key_Left: return TKey::Left;
    case Qt::Key_Right: return TKey::Right;
    case Qt::Key_Up: return TKey::Up;
    case Qt::Key_Down: return TKey::Down;
    case Qt::Key_Home: return TKey::Home;
    case Qt::Key_End: return TKey::End;
    case Qt::Key_Return:
    case Qt::Key_Enter: return TKey::Enter;
    case Qt::Key_Space: return TKey::Space;
    case Qt::Key_Escape: return TKey::Escape;
    case Qt::Key_Backspace: return TKey::Backspace;
    case Qt::Key_Insert: return TKey::Insert;
    case Qt::Key_Copy: return TKey::Copy;
    case Qt::Key_Menu: return TKey::Menu;
    case Qt::Key_F10: return TKey::F10;
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_Mode_switch:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock: return TKey::Modifier;
    default: break;
  }
  // Qt's codes for printable keys are their Latin-1 characters, letters in
  // upper case.
  if (key > Qt::Key_Space && key <= Qt::Key_ydiaeresis) return TKey::Character;
  // Letters beyond Latin-1, such as Cyrillic ones, end here too: they get no Code, but ToKeyEvent
  // still passes on their Text.
  return TKey::Other;
}

// Bits add up, so Shift with Ctrl gives 1 | 2 = 3; modifiers without a TShift bit, such as Meta,
// are dropped.
TShift ToShift(Qt::KeyboardModifiers modifiers) {
  TShift held = TShift::None;
  if (modifiers & Qt::ShiftModifier) held = held | TShift::Shift;
  if (modifiers & Qt::ControlModifier) held = held | TShift::Ctrl;
  if (modifiers & Qt::AltModifier) held = held | TShift::Alt;
  return held;
}

}  // namespace

TKeyEvent ToKeyEvent(const QKeyEvent& event) {
  TKeyEvent key;
  key.Key = ToKey(event.key());
  if (key.Key == TKey::Character) key.Code = static_cast<char32_t>(event.key());
  key.Modifiers = ToShift(event.modifiers());
  // Control characters (Ctrl+C types 0x03) are no text.
  const QString text = event.text();
  // Only the first character is tested. A space counts as printable, so the Space key carries " "
  // as Text, while Tab and Enter carry none.
  if (!text.isEmpty() && text.front().isPrint()) key.Text = text.toStdString();
  return key;
}

}  // namespace vantorel
