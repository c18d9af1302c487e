// The program entry: tell the platform whom it serves, start the
// application, make the window, run until the window is closed.

#include "assets/app_icon.h"
#include "assets/fonts/window_face.h"
#include "assets/prepared_text.h"
#include "core/messages/translation.h"
#include "startup/application.h"
#include "ui/main_form.h"

int main(int argc, char* argv[]) {
  vantorel::TApplication application(
      argc, argv,
      {.Name = "vantorel", .DesktopId = VANTOREL_DESKTOP_ID, .MessagePrefix = "vantorel"},
      vantorel::kWindowFace);
  // After Qt's application, which takes the whole locale from the
  // environment: numbers keep their point.
  vantorel::StartTranslation();
  application.Initialize();
  application.SetTitle("Vantorel");
  vantorel::SetApplicationIcon(vantorel::kWindowIconImages);
  vantorel::UsePreparedTexts(vantorel::kPreparedTexts);
  application.CreateForm(vantorel::fmRes);
  return application.Run();
}
