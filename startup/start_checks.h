#pragma once
// What the start checks before the window is made, so that a start the
// window cannot come out of ends at once with one line naming why, rather
// than with an invisible window idling or a crash:
//
//   vantorel: QT_SCALE_FACTOR "0" is no scale from 0.5 to 16; the window is drawn at 1
//             (startup/scale_settings.h)
//   vantorel: the display platform "linuxfb" has no screen (Qt: linuxfb: Failed to ...)
//   vantorel: the screen has 8 bits per pixel; the window needs at least 16
//   vantorel: the display platform "vkkhrdisplay" shows Vulkan surfaces only, and
//             the window is no Vulkan surface

#include <optional>
#include <string>

#include "startup/scale_settings.h"

namespace vantorel {

class TWindowHost;

// The file descriptors a start needs free once the guard holds standard
// error: it was seen to start with 5 free and to hang (GLib waiting for a
// wakeup pipe it could not make) or abort with fewer; three times that, for
// the screen reader's bus and the clipboard.
inline constexpr long kDescriptorsNeeded = 15;

// Why `free` descriptors under a limit of `limit` (ulimit -n) are too few
// for the start, as the line to say after the program's prefix; none when enough.
//   DescriptorProblem(4, 9) -> "only 4 file descriptors are free under ulimit -n 9;
//                               the start needs 15"
std::optional<std::string> DescriptorProblem(long free, long limit);

// Before Qt starts: too few free descriptors end the start (FailStart),
// after the soft limit was raised as far as the start needs where the hard
// one allows.
void CheckDescriptors();

// Before Qt starts: a platform that cannot show a widget's window ends the
// start (FailStart).
void CheckPlatform();

// After Qt started: a platform without a screen, or a screen too shallow to
// draw the pictures' colours, ends the start (FailStart).
void CheckScreens();

// After the window was shown: a platform that could not make it ends the start.
void CheckWindowMade(const TWindowHost& host);

}  // namespace vantorel
