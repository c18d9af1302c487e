// prepare_text_pictures FILE: writes the legend and the banner as the window
// draws them at scale 1 into a C++ source defining kPreparedTexts
// (assets/prepared_text.h), so the program starts without drawing them where
// the same face draws "Arial". It makes the window on Qt's offscreen
// platform, as the test programs do, and takes the two controls' pictures.

#include <QApplication>
#include <QFontInfo>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "assets/fonts/window_face.h"
#include "assets/prepared_text.h"
#include "platform/command_line.h"
#include "platform/window_font.h"
#include "ui/main_form.h"

namespace {

struct TFileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

bool WritePicture(std::FILE* f, const char* name, const vantorel::TBitmap& picture) {
  const std::optional<vantorel::TPictureColours> colours = vantorel::PictureColours(picture);
  if (!colours) return false;
  std::fprintf(f, "constexpr std::uint32_t k%sPalette[] = {", name);
  for (const std::uint32_t colour : colours->Palette) std::fprintf(f, "0x%08x, ", colour);
  std::fprintf(f, "};\nconstexpr std::uint8_t k%sPixels[] = {", name);
  int column = 0;
  for (const std::uint8_t index : colours->Pixels) {
    std::fprintf(f, "%s%u,", column++ % 40 == 0 ? "\n    " : "", static_cast<unsigned>(index));
  }
  std::fprintf(f, "\n};\n");
  return true;
}

bool WriteSource(const char* path, const std::string& face, const vantorel::TfmRes& form) {
  const std::unique_ptr<std::FILE, TFileCloser> out(std::fopen(path, "w"));
  if (!out) return false;
  std::FILE* const f = out.get();
  std::fprintf(f,
               "// Drawn by tools/prepare_text_pictures in %s. Do not edit.\n"
               "#include \"assets/prepared_text.h\"\n\nnamespace vantorel {\nnamespace {\n",
               face.c_str());
  const vantorel::TBitmap& legend = form.Image7.Picture();
  const vantorel::TBitmap& banner = form.Image11.Picture();
  if (!WritePicture(f, "Legend", legend) || !WritePicture(f, "Banner", banner)) return false;
  std::fprintf(f,
               "}  // namespace\n\nconst TPreparedTexts kPreparedTexts{\n"
               "    \"%s\",\n    {%d, %d, kLegendPalette, kLegendPixels},\n"
               "    {%d, %d, kBannerPalette, kBannerPixels}};\n\n}  // namespace vantorel\n",
               face.c_str(), legend.Width(), legend.Height(), banner.Width(), banner.Height());
  return std::ferror(f) == 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: prepare_text_pictures FILE\n");
    return 2;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  vantorel::UseWindowFace(vantorel::kWindowFace);
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  vantorel::SetProgramArguments({});  // the banner is drawn
  const vantorel::TfmRes form;
  const std::string face = QFontInfo(vantorel::StandInFont("Arial", 8)).family().toStdString();
  if (vantorel::BannerFontName != "Arial" || face.empty() || face.find('"') != std::string::npos) {
    std::fprintf(stderr,
                 "prepare_text_pictures: the banner is not drawn in a stand-in for Arial\n");
    return 1;
  }
  if (!WriteSource(argv[1], face, form)) {
    std::fprintf(stderr, "prepare_text_pictures: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
