#include "platform/display_failure.h"

#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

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

void WatchMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) {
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
      return "vantorel: cannot open a graphical display: DISPLAY is not set" + needed;
    }
    return "vantorel: cannot open the graphical display " + Quoted(display) + needed;
  }
  if (name.starts_with("wayland")) {
    const std::string_view socket = IsSet(waylandDisplay) ? waylandDisplay : "wayland-0";
    return "vantorel: cannot open the Wayland display " + Quoted(socket) + needed;
  }
  return "vantorel: cannot start the display platform " + Quoted(name) + needed;
}

TDisplayWatch::TDisplayWatch() { qInstallMessageHandler(WatchMessages); }

TDisplayWatch::~TDisplayWatch() { Release(); }

void TDisplayWatch::Release() {
  if (!m_watching) return;
  m_watching = false;
  qInstallMessageHandler(nullptr);
  for (const QByteArray& message : HeldMessages())
    std::fprintf(stderr, "%s\n", message.constData());
  HeldMessages().clear();
}

}  // namespace vantorel
