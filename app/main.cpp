// The program entry: tell the platform whom it serves, start the
// application, make the window, run until the window is closed. Started as
// `vantorel --workbench[=PAGE]`, it opens the workbench alone instead.

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "assets/app_icon.h"
#include "assets/fonts/window_face.h"
#include "assets/prepared_text.h"
#include "core/messages/shown_text.h"
#include "core/messages/standard_files.h"
#include "core/messages/translation.h"
#include "startup/application.h"
#include "ui/main_form.h"
#include "ui/workbench_door.h"
#include "workbench/workbench.h"

namespace {

constexpr std::string_view kWorkbenchOption = "--workbench";

// The page the first argument asks for (--workbench alone: the first), or
// none when it is no workbench option. A page that does not exist ends the
// program with one line and status 2.
std::optional<vantorel::TBenchPage> WorkbenchAsked(int argc, char* argv[]) {
  if (argc < 2 || argv[1] == nullptr) return std::nullopt;
  const std::string_view word = argv[1];
  if (word == kWorkbenchOption) return vantorel::TBenchPage::Combination;
  if (!word.starts_with(kWorkbenchOption) || word[kWorkbenchOption.size()] != '=')
    return std::nullopt;
  const std::string_view name = word.substr(kWorkbenchOption.size() + 1);
  if (const auto page = vantorel::BenchPageNamed(name)) return page;
  vantorel::MakeStandardFilesValid();
  vantorel::StartTranslation();
  const std::string line =
      "vantorel: " +
      // TRANSLATORS: {1} the page asked for, quoted as typed ("tabs"); the page names after it are
      // the option's values and stay as they are.
      vantorel::Fill(vantorel::Tr("--workbench: '{1}' is no page; the pages are combination, "
                                  "divider, bands, smd and series"),
                     {vantorel::ShownWord(name)}) +
      "\n";
  // Status 2 whether or not the line could be written.
  (void)std::fputs(line.c_str(), stderr);
  std::exit(2);
}

// The calculator's menu names the workbench's pages in its own terms, so
// that neither side knows the other.
vantorel::TBenchPage BenchPageOf(vantorel::TWorkbenchPage page) {
  switch (page) {
    case vantorel::TWorkbenchPage::Combination: return vantorel::TBenchPage::Combination;
    case vantorel::TWorkbenchPage::Divider: return vantorel::TBenchPage::Divider;
    case vantorel::TWorkbenchPage::Bands: return vantorel::TBenchPage::Bands;
    case vantorel::TWorkbenchPage::Smd: return vantorel::TBenchPage::Smd;
    case vantorel::TWorkbenchPage::Series: return vantorel::TBenchPage::Series;
  }
  return vantorel::TBenchPage::Combination;
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::optional<vantorel::TBenchPage> workbench = WorkbenchAsked(argc, argv);
  // The workbench alone is told to the desktop as its own entry in the menu.
  vantorel::TApplication application(
      argc, argv,
      {.Name = "vantorel",
       .DesktopId = workbench ? VANTOREL_DESKTOP_ID ".workbench" : VANTOREL_DESKTOP_ID,
       .MessagePrefix = "vantorel"},
      vantorel::kWindowFace);
  // After Qt's application, which takes the whole locale from the
  // environment: numbers keep their point.
  vantorel::StartTranslation();
  application.Initialize();
  application.SetTitle("Vantorel");
  vantorel::SetApplicationIcon(vantorel::kWindowIconImages);
  if (workbench) {
    // `vantorel --workbench=bands 4k7`: the page shows the value's answers.
    const std::string value = argc > 2 && argv[2] != nullptr ? argv[2] : "";
    return application.RunWindow([&] { vantorel::OpenWorkbench(*workbench, value); });
  }
  vantorel::UsePreparedTexts(vantorel::kPreparedTexts);
  // The workbench is made only when the menu first asks for it.
  vantorel::SetWorkbenchDoor([](vantorel::TWorkbenchPage page, const std::string& value) {
    vantorel::OpenWorkbench(BenchPageOf(page), value);
  });
  application.CreateForm(vantorel::fmRes);
  return application.Run();
}
