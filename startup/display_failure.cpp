#include "startup/display_failure.h"

#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QLibraryInfo>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <vector>

#include "core/messages/shown_text.h"
#include "core/messages/translation.h"
#include "platform/identity.h"
#include "startup/start_guard.h"
#include "startup/start_output.h"

namespace vantorel {

namespace {

bool IsSet(const char* variable) { return variable != nullptr && *variable != '\0'; }

// Whether Qt starts its Wayland platform: named first in $QT_QPA_PLATFORM,
// or, with none named, when WAYLAND_DISPLAY is set and DISPLAY is not.
bool WaylandChosen(const char* platform, const char* display, const char* wayland) {
  if (IsSet(platform)) return DisplayPlatformName(platform).starts_with("wayland");
  return !IsSet(display) && IsSet(wayland);
}

// What Qt said first, kept while the program starts. Qt's messages come
// from either thread (the second one looks up the fonts).
std::mutex g_wordsMutex;
std::string& FirstWords() {
  static std::string words;
  return words;
}

// The most of Qt's words a line repeats.
constexpr std::size_t kMostCauseCharacters = 120;

// The first thing Qt says of a start that fails is its cause ("could not
// connect to display :7"); what follows are consequences ("Could not load
// the Qt platform plugin"). A word about the runtime folder is no cause.
void KeepWords(const QString& message) {
  const std::lock_guard lock(g_wordsMutex);
  if (StartIsOver() || !FirstWords().empty() ||
      message.startsWith(QStringLiteral("QStandardPaths:")))
    return;
  const QByteArray words = message.toUtf8();
  // Qt's first line says what happened; the rest lists what it tried.
  const std::string_view first(words.constData(), static_cast<std::size_t>(words.size()));
  FirstWords() = first.substr(0, first.find('\n'));
}

std::vector<QByteArray>& HeldMessages() {
  static std::vector<QByteArray> messages;
  return messages;
}

QtMessageHandler g_qtHandler = nullptr;

// After the start, Qt's messages go out as usual, but for the one that says
// the X server went away: Qt then calls exit() with its objects alive.
void PassMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QStringLiteral("The X11 connection broke"))) ExitDisplayLost();
  if (type == QtFatalMsg && !StartIsOver()) {
    if (MemoryIsShort()) ExitOutOfMemory();
    KeepWords(message);
    FailStart(
        // TRANSLATORS: {1} the display platform, quoted ("xcb"), {2} Qt's own words, in English
        // ("could not connect to display").
        Fill(Tr("cannot show the window on the display platform {1} (Qt: {2})"),
             {QuotedWord(DisplayPlatformName(std::getenv("QT_QPA_PLATFORM"))), QtFirstWords()}));
  }
  KeepWords(message);
  if (g_qtHandler != nullptr) g_qtHandler(type, context, message);
}

void WatchMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) {
    // Qt gives up on allocations it cannot make with the same fatal message.
    if (MemoryIsShort()) ExitOutOfMemory();
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    // Qt's fatal line only says that no platform could start; the reason
    // came before it. An X server that is not there at all is reason enough.
    KeepWords(message);
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const bool noServer = !WaylandChosen(platform, display, wayland) &&
                          DisplayPlatformName(platform) == "xcb" &&
                          (!IsSet(display) || DisplayIsGone());
    const std::string words = QtFirstWords();
    const std::string line = NoDisplayMessage(
        platform, display, wayland, noServer ? std::string() : words, FindWaylandPlugin(words));
    const std::string said = line + "\n";
    EndStart(said.data(), said.size());
  }
  KeepWords(message);
  HeldMessages().push_back(qFormatLogMessage(type, context, message).toLocal8Bit());
}

}  // namespace

std::string_view DisplayPlatformName(const char* platform) {
  std::string_view name = platform != nullptr ? platform : "";
  name = name.substr(0, name.find(';'));
  name = name.substr(0, name.find(':'));
  return name.empty() ? "xcb" : name;
}

std::string QtFirstWords() {
  const std::lock_guard lock(g_wordsMutex);
  return ShownWord(FirstWords(), kMostCauseCharacters, TQuotes::None);
}

TWaylandPlugin FindWaylandPlugin(std::string_view qtWords) {
  if (qtWords.find("Could not find the Qt platform plugin \"wayland") != std::string_view::npos)
    return TWaylandPlugin::Missing;
  QStringList folders =
      qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH").split(':', Qt::SkipEmptyParts);
  for (const QString& path : qEnvironmentVariable("QT_PLUGIN_PATH").split(':', Qt::SkipEmptyParts))
    folders.append(path + QStringLiteral("/platforms"));
  folders.append(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
  for (const QString& folder : folders) {
    if (!QDir(folder).entryList({QStringLiteral("libqwayland-*.so")}, QDir::Files).isEmpty())
      return TWaylandPlugin::Installed;
  }
  return TWaylandPlugin::Missing;
}

std::string NoDisplayMessage(const char* platform, const char* display, const char* waylandDisplay,
                             std::string_view cause, TWaylandPlugin plugin) {
  const bool chosen = IsSet(platform);
  const std::string_view name = chosen ? DisplayPlatformName(platform) : "";
  if (!chosen && !IsSet(display) && !IsSet(waylandDisplay)) {
    return PrefixedMessage(
        Tr("cannot open a graphical display: neither DISPLAY nor WAYLAND_DISPLAY is set; "
           "a graphical display is needed"));
  }
  const bool wayland = chosen ? name.starts_with("wayland") : !IsSet(display);
  if (wayland && plugin == TWaylandPlugin::Missing) {
    return PrefixedMessage(Tr("no Qt platform plugin for Wayland: install qt6-wayland"));
  }
  // Each sentence twice: without Qt's words, and with them in brackets.
  const std::string said = QtSaid(cause);
  if (wayland) {
    const std::string socket = QuotedWord(IsSet(waylandDisplay) ? waylandDisplay : "wayland-0");
    return PrefixedMessage(
        said.empty()
            // TRANSLATORS: {1} the Wayland display, quoted ("wayland-0").
            ? Fill(Tr("cannot open the Wayland display {1}; a graphical display is needed"),
                   {socket})
            // TRANSLATORS: {1} the Wayland display, quoted ("wayland-0"); {2} Qt's own words, in
            // English ("Qt: could not connect to display").
            : Fill(Tr("cannot open the Wayland display {1} ({2}); a graphical display is needed"),
                   {socket, said}));
  }
  if (!chosen || name == "xcb") {
    if (!IsSet(display)) {
      return PrefixedMessage(
          said.empty()
              ? std::string(Tr("cannot open a graphical display: DISPLAY is not set; a graphical "
                               "display is needed"))
              // TRANSLATORS: {1} Qt's own words, in English ("Qt: could not connect to
              // display").
              : Fill(Tr("cannot open a graphical display: DISPLAY is not set ({1}); a graphical "
                        "display is needed"),
                     {said}));
    }
    return PrefixedMessage(XDisplayMessage(display, said));
  }
  return PrefixedMessage(
      said.empty()
          // TRANSLATORS: {1} the display platform, quoted ("eglfs").
          ? Fill(Tr("cannot start the display platform {1}; a graphical display is needed"),
                 {QuotedWord(name)})
          // TRANSLATORS: {1} the display platform, quoted ("eglfs"); {2} Qt's own words, in
          // English ("Qt: could not connect to display").
          : Fill(Tr("cannot start the display platform {1} ({2}); a graphical display is needed"),
                 {QuotedWord(name), said}));
}

std::string QtSaid(std::string_view words) {
  // TRANSLATORS: Qt's own words, in English, as a message puts them in
  // brackets ("Qt: could not connect to display").
  return words.empty() ? std::string() : Fill(TrC("Qt's words in a message", "Qt: {1}"), {words});
}

std::string XDisplayMessage(const char* display, std::string_view why) {
  if (why.empty()) {
    // TRANSLATORS: {1} the X display, quoted (":0").
    return Fill(Tr("cannot open the graphical display {1}; a graphical display is needed"),
                {QuotedWord(display)});
  }
  // TRANSLATORS: {1} the X display, quoted (":0"); {2} why, in brackets: Qt's
  // own words ("Qt: could not connect to display") or "it did not answer
  // within 3 seconds".
  return Fill(Tr("cannot open the graphical display {1} ({2}); a graphical display is needed"),
              {QuotedWord(display), why});
}

std::string LostDisplayMessage(const char* display) {
  // TRANSLATORS: {1} the display, quoted (":0").
  return PrefixedMessage(Fill(Tr("lost the graphical display {1}; a graphical display is needed"),
                              {QuotedWord(IsSet(display) ? display : "")}));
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
