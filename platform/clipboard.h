#pragma once
// The desktop's clipboard, for text. On X11 the program keeps offering the
// text until another program takes the clipboard or the program ends.

#include <string>
#include <string_view>

namespace vantorel {

// Puts UTF-8 text on the clipboard.
void SetClipboardText(std::string_view text);

}  // namespace vantorel
