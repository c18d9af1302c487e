// The program entry: start the application, make the window, run until the
// window is closed.

#include "assets/icon/vantorel.xpm"
#include "platform/application.h"
#include "ui/main_form.h"

int main(int argc, char* argv[]) {
  vantorel::TApplication application(argc, argv);
  application.Initialize();
  application.SetTitle("Vantorel");
  application.SetIcon(vantorel_xpm);
  application.CreateForm(vantorel::fmRes);
  return application.Run();
}
