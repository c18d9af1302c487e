#include "startup/application.h"

#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <system_error>

#include "core/messages/standard_files.h"
#include "core/messages/translation.h"
#include "platform/command_line.h"
#include "platform/form.h"
#include "platform/window_font.h"
#include "platform/window_host.h"
#include "startup/display_failure.h"
#include "startup/display_probe.h"
#include "startup/qt_translations.h"
#include "startup/start_checks.h"
#include "startup/start_guard.h"
#include "startup/start_stack.h"

namespace vantorel {

namespace {

// The start is over when the window is first painted: it is on the screen
// then, and working.
class TFirstPaint : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      MarkStarted();
      parent()->removeEventFilter(this);  // installed on its parent
    }
    return false;
  }
};

}  // namespace

TApplication::TApplication(int argc, char** argv, TProgramIdentity identity,
                           std::span<const unsigned char> windowFace) {
  // First of all, before a file or a socket is opened: one of them given a
  // closed standard file's number would receive what is meant for it.
  MakeStandardFilesValid();
  SetProgramIdentity(std::move(identity));
  InstallStartGuard();
  // The user's language from here on, the guard's lines made again in it.
  // Not before the guard: opened first, a start at the edge of its address
  // space was seen to hang after its out-of-memory line.
  StartTranslation();
  // Before any thread is made: they take their stacks' size from here.
  PrepareStacks();
  PrepareStartLines();
  UseDrawableScaleFactor();
  CheckDescriptors();
  CheckPlatform();
  CheckDisplayAnswers();
  UseWindowFace(windowFace);
  // Every argument only counts: Qt's own options (-title, -geometry,
  // -platform, ...) hide the banner like any other word and are not acted on,
  // so Qt gets the program name alone. Its environment variables still work.
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  SetProgramArguments(std::move(arguments));
  m_programName = argc > 0 && argv[0] != nullptr ? argv[0] : ProgramIdentity().Name;
  m_qtArgv = {m_programName.data(), nullptr};
  // Fontconfig reads its configuration and font caches the first time any
  // text is measured, and Qt then lists the installed faces: a third of the
  // start-up's work, the same for every Qt program that shows text. A second
  // thread does it while this one starts Qt (its display plugin, the talk
  // with the display server) and paints the pictures that have no text.
  // Under a memory limit the thread may not be made (no room for its
  // stack); this thread then does the work itself, later.
  try {
    m_fontWarmUp = std::thread(&TApplication::WarmUpFonts, this, m_qtStarted.get_future());
  } catch (const std::system_error&) {
    FcInit();
    m_fontconfigDone.set_value();
  }
  TDisplayWatch watch;
  m_qt = std::make_unique<QApplication>(m_qtArgc, m_qtArgv.data());
  UseQtTranslations(*m_qt, CatalogueLanguage());
  GuardXlibConnection();
  watch.Release();
  CheckScreens();
  CheckScreenScales();
  m_qtStarted.set_value(true);
  m_qtStartSignalled = true;
}

void TApplication::WarmUpFonts(std::future<bool> qtStarted) {
  UseAlternateSignalStack();
  FcInit();
  m_fontconfigDone.set_value();
  // Qt's font database needs the application object; its functions are thread-safe.
  if (qtStarted.get()) LookUpStandInFaces();
}

void TApplication::WaitForFontconfig() { m_fontconfigReady.wait(); }

TApplication::~TApplication() {
  if (!m_qtStartSignalled) m_qtStarted.set_value(false);
  if (m_fontWarmUp.joinable()) m_fontWarmUp.join();
  m_host.reset();
  m_mainForm.reset();
}

void TApplication::Initialize() {
  QGuiApplication::setApplicationName(QString::fromStdString(ProgramIdentity().Name));
  QGuiApplication::setDesktopFileName(QString::fromStdString(ProgramIdentity().DesktopId));
}

void TApplication::SetTitle(const std::string& title) {
  QGuiApplication::setApplicationDisplayName(QString::fromStdString(title));
}

int TApplication::Run() {
  WaitForFontconfig();
  if (!m_mainForm) return 0;
  if (!m_fontWarmUp.joinable()) LookUpStandInFaces();
  m_host = std::make_unique<TWindowHost>(*m_mainForm);
  // Showing the window starts Qt's accessibility bridge, whose D-Bus
  // connection waits forever for a thread that could not be made.
  EnsureThreadsCanStart();
  // The window's pixels at its scale, 4 bytes each, as the X server's shared
  // segment that shows them takes them at the first paint. (Asked for twice
  // as much, starts that draw were refused.)
  const double scale = m_host->devicePixelRatioF();
  EnsureRoomForWindow(4 * static_cast<std::size_t>(m_mainForm->ClientSize.Width * scale + 1) *
                      static_cast<std::size_t>(m_mainForm->ClientSize.Height * scale + 1));
  m_host->installEventFilter(new TFirstPaint(m_host.get()));
  m_host->ShowForm();
  CheckWindowMade(*m_host);
  return QApplication::exec();
}

int TApplication::RunWindow(const std::function<void()>& open) {
  WaitForFontconfig();
  if (!m_fontWarmUp.joinable()) LookUpStandInFaces();
  EnsureThreadsCanStart();
  // The first paint of any of its widgets.
  m_qt->installEventFilter(new TFirstPaint(m_qt.get()));
  open();
  return QApplication::exec();
}

}  // namespace vantorel
