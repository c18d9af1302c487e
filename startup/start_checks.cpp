#include "startup/start_checks.h"

#include <fcntl.h>
#include <sys/resource.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "core/messages/shown_text.h"
#include "core/messages/translation.h"
#include "platform/identity.h"
#include "platform/window_host.h"
#include "startup/display_failure.h"
#include "startup/start_guard.h"
#include "startup/start_output.h"

namespace vantorel {

namespace {

// The fewest bits per pixel the pictures' colours are told apart in: an
// 8-bit screen has a palette Qt cannot paint a widget on.
constexpr int kFewestScreenBits = 16;

// Platforms that show Vulkan surfaces only: a widget's window is made and
// painted as anywhere, but nothing of it ever reaches the screen.
constexpr std::array<std::string_view, 1> kVulkanOnlyPlatforms{"vkkhrdisplay"};

// The platform Qt started, once it has; before, the one $QT_QPA_PLATFORM names.
std::string Platform() {
  const QString started =
      QGuiApplication::instance() != nullptr ? QGuiApplication::platformName() : QString();
  const std::string name = started.isEmpty()
                               ? std::string(DisplayPlatformName(std::getenv("QT_QPA_PLATFORM")))
                               : started.toStdString();
  return QuotedWord(name);
}

}  // namespace

std::optional<std::string> DescriptorProblem(long free, long limit) {
  if (free >= kDescriptorsNeeded) return std::nullopt;
  // TRANSLATORS: {1} how many file descriptors are free ("3"), {2} the
  // limit ulimit -n sets ("16"), {3} how many the start needs ("15").
  return Fill(TrN("only {1} file descriptor is free under ulimit -n {2}; the start needs {3}",
                  "only {1} file descriptors are free under ulimit -n {2}; the start needs {3}",
                  static_cast<unsigned long>(std::max(free, 0L))),
              {std::to_string(free), std::to_string(limit), std::to_string(kDescriptorsNeeded)});
}

void CheckDescriptors() {
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) return;
  // Descriptors inherited open take numbers a new one cannot have: count
  // the free numbers below the limit, as far as the start needs.
  const auto countFree = [](rlim_t limit) {
    long free = 0;
    for (rlim_t fd = 0; fd < limit && free < kDescriptorsNeeded; ++fd)
      free += fcntl(static_cast<int>(fd), F_GETFD) < 0 && errno == EBADF ? 1 : 0;
    return free;
  };
  long free = countFree(files.rlim_cur);
  if (free < kDescriptorsNeeded && files.rlim_max > files.rlim_cur) {
    const auto missing = static_cast<rlim_t>(kDescriptorsNeeded - free);
    files.rlim_cur = files.rlim_max == RLIM_INFINITY || files.rlim_max - files.rlim_cur > missing
                         ? files.rlim_cur + missing
                         : files.rlim_max;
    if (setrlimit(RLIMIT_NOFILE, &files) == 0) free = countFree(files.rlim_cur);
  }
  if (const std::optional<std::string> problem =
          DescriptorProblem(free, static_cast<long>(files.rlim_cur)))
    FailStart(*problem);
}

void CheckPlatform() {
  const std::string_view name = DisplayPlatformName(std::getenv("QT_QPA_PLATFORM"));
  for (const std::string_view vulkanOnly : kVulkanOnlyPlatforms) {
    if (name == vulkanOnly) {
      // TRANSLATORS: {1} the display platform, quoted ("vkkhrdisplay").
      FailStart(Fill(Tr("the display platform {1} shows Vulkan surfaces only, and the window is "
                        "no Vulkan surface"),
                     {Platform()}));
    }
  }
}

void CheckScreens() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr)
    FailStart(QtFirstWords().empty()
                  // TRANSLATORS: {1} the display platform, quoted ("xcb").
                  ? Fill(Tr("the display platform {1} has no screen"), {Platform()})
                  // TRANSLATORS: {1} the display platform, quoted ("xcb"); {2} Qt's own
                  // words, in English ("Qt: could not connect to display").
                  : Fill(Tr("the display platform {1} has no screen ({2})"),
                         {Platform(), QtSaid(QtFirstWords())}));
  if (screen->depth() < kFewestScreenBits) {
    // TRANSLATORS: {1} the screen's colour depth ("8"), {2} the least the
    // window needs ("16").
    FailStart(Fill(TrN("the screen has {1} bit per pixel; the window needs at least {2}",
                       "the screen has {1} bits per pixel; the window needs at least {2}",
                       static_cast<unsigned long>(std::max(screen->depth(), 0))),
                   {std::to_string(screen->depth()), std::to_string(kFewestScreenBits)}));
  }
}

void CheckWindowMade(const TWindowHost& host) {
  const QWindow* window = host.windowHandle();
  if (window == nullptr || window->handle() == nullptr) {
    FailStart(QtFirstWords().empty()
                  // TRANSLATORS: {1} the display platform, quoted ("xcb").
                  ? Fill(Tr("the display platform {1} cannot make the window"), {Platform()})
                  // TRANSLATORS: {1} the display platform, quoted ("xcb"); {2} Qt's own
                  // words, in English ("Qt: could not connect to display").
                  : Fill(Tr("the display platform {1} cannot make the window ({2})"),
                         {Platform(), QtSaid(QtFirstWords())}));
  }
}

}  // namespace vantorel
