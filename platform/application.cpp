#include "platform/application.h"

#include <fontconfig/fontconfig.h>

#include <QApplication>

#include "platform/command_line.h"
#include "platform/display_failure.h"
#include "platform/form.h"
#include "platform/window_font.h"
#include "platform/window_host.h"

namespace vantorel {

TApplication::TApplication(int argc, char** argv) {
  // Every argument only counts: Qt's own options (-title, -geometry,
  // -platform, ...) hide the banner like any other word and are not acted on,
  // so Qt gets the program name alone. Its environment variables still work.
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  SetProgramArguments(std::move(arguments));
  m_programName = argc > 0 && argv[0] != nullptr ? argv[0] : "vantorel";
  m_qtArgv = {m_programName.data(), nullptr};
  // Fontconfig reads its configuration and font caches the first time any
  // text is measured, and Qt then lists the installed faces: a third of the
  // start-up's work, the same for every Qt program that shows text. A second
  // thread does it while this one starts Qt (its display plugin, the talk
  // with the display server) and paints the pictures that have no text.
  std::future<bool> qtStarted = m_qtStarted.get_future();
  m_fontWarmUp = std::thread([this, qtStarted = std::move(qtStarted)]() mutable {
    FcInit();
    m_fontconfigDone.set_value();
    // Qt's font database needs the application object; its functions are thread-safe.
    if (qtStarted.get()) LookUpStandInFaces();
  });
  TDisplayWatch watch;
  m_qt = std::make_unique<QApplication>(m_qtArgc, m_qtArgv.data());
  watch.Release();
  m_qtStarted.set_value(true);
  m_qtStartSignalled = true;
}

void TApplication::WaitForFontconfig() { m_fontconfigReady.wait(); }

TApplication::~TApplication() {
  if (!m_qtStartSignalled) m_qtStarted.set_value(false);
  m_fontWarmUp.join();
  m_host.reset();
  m_mainForm.reset();
}

void TApplication::Initialize() {
  QGuiApplication::setApplicationName("vantorel");
  // The desktop entry's name, without ".desktop": docks match the window to it.
  QGuiApplication::setDesktopFileName("example.mirabent.vantorel");
}

void TApplication::SetTitle(const std::string& title) {
  QGuiApplication::setApplicationDisplayName(QString::fromStdString(title));
}

int TApplication::Run() {
  WaitForFontconfig();
  if (!m_mainForm) return 0;
  m_host = std::make_unique<TWindowHost>(*m_mainForm);
  m_host->ShowForm();
  return QApplication::exec();
}

}  // namespace vantorel
