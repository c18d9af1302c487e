#pragma once
// How a window describes its windowless controls to screen readers, without
// Qt: elements (a graphic, lists, buttons, groups, labels, a status) and the
// items of a list, each named by stable ids, with their role, name, states
// and action. The platform turns this into Qt's accessibility interfaces
// when, and only when, an assistive technology asks
// (platform/accessibility.cpp).

#include <optional>
#include <string>
#include <vector>

#include "platform/graphics.h"

namespace vantorel {

// RadioButton: one of a group of which exactly one is on (its Checked).
// Group: a named element holding others (the elements that give it as
// their Within), which screen readers name as the focus enters it.
// Status: the window's status line, a label that screen readers find as
// the window's status bar and that speaks the window's answers (its Status).
enum class TAccessibleRole {
  Graphic,
  List,
  ListItem,
  PushButton,
  RadioButton,
  Group,
  Label,
  Status
};

// An element, or an item of a list element (Item >= 0). Ids are the
// window's own and stay the same while the window lives; the default id
// ({-1, -1}) is the window itself.
struct TAccessibleId {
  int Element = -1;
  int Item = -1;
  bool operator==(const TAccessibleId&) const = default;
};

struct TAccessibleNode {
  TAccessibleRole Role = TAccessibleRole::Label;
  std::string Name;         // UTF-8
  std::string Description;  // UTF-8; for the window, how to use it
  // UTF-8. For the window: its status line, read after how to use it. For
  // a status: the window's answer to the user's last action, to be spoken
  // when announced.
  std::string Status;
  // UTF-8. For a status: the line it shows, read through its text, while
  // its name says what it is ("result"). A label's text is its name.
  std::string Text;
  TRect Bounds;  // in the window's client coordinates
  // For an element: the group element it is inside; -1 for the window.
  int Within = -1;
  bool Focusable = false;
  bool Focused = false;
  bool Selectable = false;
  bool Selected = false;
  bool Checkable = false;
  bool Checked = false;
  bool HasPress = false;  // a press (button) or pick (item) action
};

class TAccessibleModel {
 public:
  virtual ~TAccessibleModel() = default;
  // The elements shown now, in reading order, those inside a group too.
  virtual std::vector<int> Elements() const = 0;
  // The items of a list element now, in order; empty for other elements.
  virtual std::vector<int> Items(int element) const = 0;
  virtual TAccessibleNode Describe(TAccessibleId id) const = 0;
  // Presses a button or picks an item, as a click would.
  virtual void Press(TAccessibleId id) = 0;
  // Moves the keyboard focus to an item or a button.
  virtual void Focus(TAccessibleId id) = 0;
};

// What changed, for the screen reader to hear about.
enum class TAccessibleChange {
  Focus,      // the keyboard focus moved to the id
  Name,       // the id's name changed (for a label, its text too)
  Selection,  // the selected item of a list changed
  Checked,    // a button's or an item's checked (and selected) state changed
  Children,   // an element's items, or the window's elements, changed
  // A status's answer (its node's Status) is news to be spoken now,
  // wherever the focus is: a new result, a refused value, the same result
  // again. Several in one handler are spoken once, the last one, after the
  // handler's other changes.
  Announcement,
};

}  // namespace vantorel
