#pragma once
// What the program says when it cannot open a graphical display, and the
// watch over Qt's start that says it instead of aborting.
//
// Qt ends a program whose display platform fails to start with an abort
// (SIGABRT, a core dump) after several lines of plugin talk. A user only
// needs to know that the calculator needs a graphical display and which one
// it tried, so the watch holds Qt's messages back while the application
// object is made, and if Qt gives up, prints that one line and exits with
// status 1.

#include <string>
#include <string_view>

namespace vantorel {

// The platform Qt starts: the first of $QT_QPA_PLATFORM's choices, without
// its options ("xcb:foo=1;wayland" -> "xcb"), or Qt's default on Linux, "xcb".
std::string_view DisplayPlatformName(const char* platform);

// The first thing Qt said while the program started ("could not connect to
// display :7"), as the cause of a failed start; empty if it said nothing.
std::string QtFirstWords();

// Whether Qt's Wayland platform plugin (Debian's qt6-wayland) is where Qt looks.
enum class TWaylandPlugin { Installed, Missing };

// Whether Qt finds its Wayland plugin: a libqwayland-*.so in the platform
// plugin folders it reads ($QT_QPA_PLATFORM_PLUGIN_PATH, $QT_PLUGIN_PATH,
// its own), or Qt's words that it found none.
TWaylandPlugin FindWaylandPlugin(std::string_view qtWords);

// The one line (without the newline) for a display platform that did not
// start, after the program's message prefix. `platform` is $QT_QPA_PLATFORM,
// `display` $DISPLAY and `waylandDisplay` $WAYLAND_DISPLAY; each may be null (unset).
// `cause`, when not empty, is what Qt said, shown after the display; the
// names from the environment are shown escaped. With no platform chosen, Qt
// starts Wayland's when only WAYLAND_DISPLAY is set, else X's; a Wayland
// start without the plugin names the plugin, not the display.
//   NoDisplayMessage(nullptr, ":79", nullptr)
//     -> vantorel: cannot open the graphical display ":79"; a graphical display is needed
//   NoDisplayMessage("bogus", ":0", nullptr, "Could not find the Qt platform plugin")
//     -> vantorel: cannot start the display platform "bogus" (Qt: Could not find the Qt
//        platform plugin); a graphical display is needed
//   NoDisplayMessage(nullptr, nullptr, nullptr)
//     -> vantorel: cannot open a graphical display: neither DISPLAY nor WAYLAND_DISPLAY is
//        set; a graphical display is needed
//   NoDisplayMessage(nullptr, nullptr, "wayland-0", "", TWaylandPlugin::Missing)
//     -> vantorel: no Qt platform plugin for Wayland: install qt6-wayland
std::string NoDisplayMessage(const char* platform, const char* display, const char* waylandDisplay,
                             std::string_view cause = {},
                             TWaylandPlugin plugin = TWaylandPlugin::Installed);

// The one line for an X display that went away while the program ran:
//   vantorel: lost the graphical display ":79"; a graphical display is needed
std::string LostDisplayMessage(const char* display);

// Qt's own words as a message puts them in brackets ("Qt: could not connect
// to display"); empty for none.
std::string QtSaid(std::string_view words);

// The X display that cannot be opened, and why in brackets when `why` is not
// empty (Qt's words, or that the server did not answer).
std::string XDisplayMessage(const char* display, std::string_view why);

// Watches Qt's start: from construction to Release(), Qt's messages are held
// back, and a fatal one ends the program with NoDisplayMessage() on standard
// error and exit status 1 (or, when memory ran out, the out-of-memory line).
// Release() (or the destructor) hands the held messages to standard error
// and gives Qt its usual message output back, but for Qt's word that the X
// connection broke, which ends the program with LostDisplayMessage(), and a
// fatal message before the window shows, which ends the start with one line
// naming it.
class TDisplayWatch {
 public:
  TDisplayWatch();
  ~TDisplayWatch();
  TDisplayWatch(const TDisplayWatch&) = delete;
  TDisplayWatch& operator=(const TDisplayWatch&) = delete;

  void Release();

 private:
  bool m_watching = true;
};

}  // namespace vantorel
