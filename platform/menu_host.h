#pragma once
// The desktop's popup menu for a TMenu (platform/popup_menu.h): a QMenu
// owned by the window, deleted when it closes.

#include "platform/popup_menu.h"

class QPoint;
class QWidget;

namespace vantorel {

// Shows the menu at a point of the screen; `first` starts it on its first
// entry, as a menu opened by a key does.
void ShowPopupMenu(QWidget& owner, const TMenu& menu, const QPoint& at, bool first);

}  // namespace vantorel
