#pragma once
// A popup menu as plain data: the window describes its entries, the window
// host shows them as a real desktop menu (accessible, and walked with the
// arrows, Enter and Escape), and calls an entry's action once the menu has
// closed. No Qt here.

#include <functional>
#include <string>
#include <vector>

namespace vantorel {

struct TMenuEntry {
  // What the entry says; an empty text is a separator line.
  std::string Text;
  // The key that does the same outside the menu, shown beside the text, in
  // the desktop's portable form ("Ctrl+B", "Alt+1"); empty: none.
  std::string Shortcut;
  bool Checkable = false;
  bool Checked = false;
  std::function<void()> Action;
  // Not empty: the entry opens this submenu and has no action of its own.
  std::vector<TMenuEntry> Submenu;
};

using TMenu = std::vector<TMenuEntry>;

}  // namespace vantorel
