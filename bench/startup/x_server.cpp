#include "bench/startup/x_server.h"

#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>

#include <array>
#include <cerrno>

namespace vantorel::bench {

namespace {

// A window that is not viewable yet, or already gone, answers XGetImage with an error; that
// only means "not yet" here, never the end of the benchmark.
bool g_xError = false;
int NoteError(::Display*, XErrorEvent*) {
  g_xError = true;
  return 0;
}

}  // namespace

XServer::XServer() : m_display(XOpenDisplay(nullptr)) {
  if (!m_display) throw Failure("cannot open the X display (is DISPLAY set?)");
  // The launched programs must not inherit our connection.
  const int fd = XConnectionNumber(m_display.get());
  const int flags = fcntl(fd, F_GETFD);
  if (flags < 0 || fcntl(fd, F_SETFD, flags | FD_CLOEXEC) < 0) ThrowErrno("fcntl");
  XSetErrorHandler(NoteError);
  m_root = XDefaultRootWindow(m_display.get());
  XSelectInput(m_display.get(), m_root, SubstructureNotifyMask);
  XSync(m_display.get(), False);
}

void XServer::DiscardEvents() { XSync(m_display.get(), True); }

XServer::Wake XServer::NextEvent(XEvent& event, int other_fd, Clock::time_point deadline) {
  for (;;) {
    // XPending flushes, then reads whatever has arrived without blocking.
    if (XPending(m_display.get()) > 0) {
      XNextEvent(m_display.get(), &event);
      return Wake::kEvent;
    }
    // poll() skips entries whose fd is negative.
    std::array<pollfd, 2> fds{
        {{XConnectionNumber(m_display.get()), POLLIN, 0}, {other_fd, POLLIN, 0}}};
    const int ready = poll(fds.data(), fds.size(), PollTimeoutMs(deadline));
    if (ready < 0 && errno != EINTR) ThrowErrno("poll");
    // Events that were already on the wire take precedence: go round and read them first.
    if (ready > 0 && fds[0].revents == 0 && fds[1].revents != 0) return Wake::kOtherFd;
    if (ready == 0 && Clock::now() >= deadline) return Wake::kTimeout;
  }
}

std::optional<TPixels> XServer::Grab(Window window, const TArea& area) {
  g_xError = false;
  XImage* image =
      XGetImage(m_display.get(), window, area.x, area.y, static_cast<unsigned>(area.width),
                static_cast<unsigned>(area.height), AllPlanes, ZPixmap);
  XSync(m_display.get(), False);
  if (image == nullptr || g_xError) {
    if (image != nullptr) XDestroyImage(image);
    return std::nullopt;
  }
  TPixels pixels;
  pixels.reserve(static_cast<std::size_t>(area.width) * static_cast<std::size_t>(area.height));
  for (int y = 0; y < area.height; ++y) {
    for (int x = 0; x < area.width; ++x) {
      pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y) & 0xFFFFFF));
    }
  }
  XDestroyImage(image);
  return pixels;
}

}  // namespace vantorel::bench
