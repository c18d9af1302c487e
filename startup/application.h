#pragma once
// The running program: initialise, title, main window, message loop. The
// program entry reads like the desktop's, after telling the platform whom it
// serves and the face its window font is drawn in:
//
//   TApplication application(argc, argv, {"vantorel", "example.mirabent.vantorel", "vantorel"},
//                             kWindowFace);
//   application.Initialize();
//   application.SetTitle("Vantorel");
//   application.CreateForm(fmRes);
//   return application.Run();

#include <array>
#include <functional>
#include <future>
#include <memory>
#include <span>
#include <string>
#include <thread>

#include "platform/identity.h"

class QApplication;

namespace vantorel {

class TForm;
class TWindowHost;

class TApplication {
 public:
  // Records the identity and the command-line arguments and starts Qt with
  // none of them. `windowFace` is the window font's TrueType face (see
  // UseWindowFace). Without a graphical display, or without the memory to
  // start, it says so in one line on standard error and ends the program
  // with exit status 1; so it does whenever the display goes away later.
  TApplication(int argc, char** argv, TProgramIdentity identity,
               std::span<const unsigned char> windowFace = {});
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // Gives Qt the program's name and desktop id.
  void Initialize();
  // The name the task bar shows.
  void SetTitle(const std::string& title);

  // Creates the main window, which runs its create handler, and keeps it
  // until the program ends.
  template <class TMainForm>
  void CreateForm(TMainForm*& reference) {
    WaitForFontconfig();  // the window draws text as it is made
    auto form = std::make_unique<TMainForm>();
    reference = form.get();
    m_mainForm = std::move(form);
  }

  // Shows the main window and runs the message loop until it is closed.
  int Run();
  // Instead of a main window: runs `open`, which makes and shows a window of
  // standard controls (the workbench alone), and the message loop until it
  // is closed. The start is over at its first paint.
  int RunWindow(const std::function<void()>& open);

 private:
  // Until this returns, fontconfig may still be reading its configuration on
  // the second thread; nothing may measure or draw text before. (Qt's font
  // database may still be filling after it: Qt makes its users wait.)
  void WaitForFontconfig();
  // The second thread's work: fontconfig, then the faces, once Qt has started.
  void WarmUpFonts(std::future<bool> qtStarted);

  std::promise<void> m_fontconfigDone;
  std::future<void> m_fontconfigReady = m_fontconfigDone.get_future();
  std::promise<bool> m_qtStarted;
  bool m_qtStartSignalled = false;
  std::thread m_fontWarmUp;
  // What Qt is given: the program name only. Qt keeps referring to both.
  std::string m_programName;
  int m_qtArgc = 1;
  std::array<char*, 2> m_qtArgv{};
  std::unique_ptr<QApplication> m_qt;
  std::unique_ptr<TForm> m_mainForm;
  std::unique_ptr<TWindowHost> m_host;
};

}  // namespace vantorel
