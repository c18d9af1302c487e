#include "platform/display_failure.h"

#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/identity.h"
#include "platform/start_guard.h"

namespace vantorel {

namespace {

// The platform Qt starts: the first of $QT_QPA_PLATFORM's choices, without
// its options ("xcb:foo=1;wayland" -> "xcb"), or Qt's default on Linux.
std::string_view PlatformName(const char* platform) {
  std::string_view name = platform != nullptr ? platform : "";
  name = name.substr(0, name.find(';'));
  name = name.substr(0, name.find(':'));
  return name.empty() ? "xcb" : name;
}

bool IsSet(const char* variable) { return variable != nullptr && *variable != '\0'; }

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::vector<QByteArray>& HeldMessages() {
  static std::vector<QByteArray> messages;
  return messages;
}

QtMessageHandler g_qtHandler = nullptr;

// After the start, Qt's messages go out as usual, but for the one that says
// the X server went away: Qt then calls exit() with its objects alive.
void PassMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QStringLiteral("The X11 connection broke"))) ExitDisplayLost();
  if (g_qtHandler != nullptr) g_qtHandler(type, context, message);
}

void WatchMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) {
    // Qt gives up on allocations it cannot make with the same fatal message.
    if (MemoryIsShort()) ExitOutOfMemory();
    const std::string line = NoDisplayMessage(
        std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    // Not exit(): Qt is half made, and its objects must not be destroyed now.
    _exit(1);
  }
  HeldMessages().push_back(qFormatLogMessage(type, context, message).toLocal8Bit());
}

}  // namespace

std::string NoDisplayMessage(const char* platform, const char* display,
                             const char* waylandDisplay) {
  const std::string_view name = PlatformName(platform);
  const std::string needed = "; a graphical display is needed";
  if (name == "xcb") {
    if (!IsSet(display)) {
      return PrefixedMessage("cannot open a graphical display: DISPLAY is not set" + needed);
    }
    return PrefixedMessage("cannot open the graphical display " + Quoted(display) + needed);
  }
  if (name.starts_with("wayland")) {
    const std::string_view socket = IsSet(waylandDisplay) ? waylandDisplay : "wayland-0";
    return PrefixedMessage("cannot open the Wayland display " + Quoted(socket) + needed);
  }
  return PrefixedMessage("cannot start the display platform " + Quoted(name) + needed);
}

std::string LostDisplayMessage(const char* display) {
  return PrefixedMessage("lost the graphical display " + Quoted(IsSet(display) ? display : "") +
                         "; a graphical display is needed");
}

TDisplayWatch::TDisplayWatch() {
  QtMessageHandler previous = qInstallMessageHandler(WatchMessages);
  if (g_qtHandler == nullptr) g_qtHandler = previous;
}

TDisplayWatch::~TDisplayWatch() { Release(); }

void TDisplayWatch::Release() {
  if (!m_watching) return;
  m_watching = false;
  qInstallMessageHandler(PassMessages);
  for (const QByteArray& message : HeldMessages())
    std::fprintf(stderr, "%s\n", message.constData());
  HeldMessages().clear();
}

}  // namespace vantorel
