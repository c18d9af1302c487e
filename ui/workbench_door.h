#pragma once
// The calculator's way into the workbench window: a hook the program entry
// sets, so that the window can offer the workbench's pages for the value it
// shows without knowing the workbench. No Qt here.

#include <functional>
#include <string>

namespace vantorel {
enum class TWorkbenchPage { Combination, Divider, Bands, Smd, Series };
// Opens the workbench on a page with a value the command line reads ("162K"; empty: none).
using TWorkbenchDoor = std::function<void(TWorkbenchPage page, const std::string& value)>;
void SetWorkbenchDoor(
    TWorkbenchDoor door);  // set by the program entry; unset: the menu has no workbench entries

// The door set last; empty while none is.
const TWorkbenchDoor& WorkbenchDoor();
}  // namespace vantorel
