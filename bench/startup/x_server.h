#pragma once
// The start-up benchmark's connection to the X server: what happens to the
// root window's children (a window mapped, a window destroyed) and what an
// area of a window looks like.

#include <X11/Xlib.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "bench/startup/launch.h"

namespace vantorel::bench {

// An area of a window, in the window's own pixels.
struct TArea {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// The pixels of an area, row by row, as 0xRRGGBB.
using TPixels = std::vector<std::uint32_t>;

class XServer {
 public:
  enum class Wake { kEvent, kOtherFd, kTimeout };

  // Opens $DISPLAY and listens for the root window's children.
  XServer();

  Window root() const { return m_root; }
  // Drops every queued event, after a round trip so that nothing already sent slips through.
  void DiscardEvents();
  // Waits for the next event. Returns early if other_fd (ignored when -1) becomes readable
  // while no event is waiting, or when the deadline passes.
  Wake NextEvent(XEvent& event, int other_fd, Clock::time_point deadline);
  // The area of the window as it is on the screen now; none if the window cannot be read
  // (not viewable yet, or gone).
  std::optional<TPixels> Grab(Window window, const TArea& area);

 private:
  struct Closer {
    void operator()(::Display* display) const { XCloseDisplay(display); }
  };
  std::unique_ptr<::Display, Closer> m_display;
  Window m_root = 0;
};

}  // namespace vantorel::bench
