// render_icons DIR: draws the application icon from its geometry at every
// size the hicolor icon theme gets, as DIR/<N>x<N>/apps/vantorel.png.
// The build runs it; `cmake --install` puts the files under share/icons.
//
// render_icons --source FILE: writes the window icon's sizes as a C++ source
// defining kWindowIconImages, so the program starts without drawing them.

#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "assets/app_icon.h"

namespace {

struct TFileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

bool WriteSource(const char* path) {
  const std::unique_ptr<std::FILE, TFileCloser> out(std::fopen(path, "w"));
  if (!out) return false;
  std::FILE* const f = out.get();
  std::fprintf(f,
               "// Drawn by tools/render_icons --source from the icon's geometry. Do not edit.\n"
               "#include \"assets/app_icon.h\"\n\nnamespace vantorel {\nnamespace {\n");
  for (const int size : vantorel::kWindowIconSizes) {
    std::fprintf(f, "constexpr std::uint32_t kIcon%d[] = {", size);
    int column = 0;
    for (const std::uint32_t pixel : vantorel::IconPixels(vantorel::ApplicationIcon(), size)) {
      std::fprintf(f, "%s0x%08" PRIx32 ",", column++ % 8 == 0 ? "\n    " : " ", pixel);
    }
    std::fprintf(f, "\n};\n");
  }
  std::fprintf(f,
               "}  // namespace\n\nconst std::array<TIconImage, kWindowIconSizes.size()> "
               "kWindowIconImages{{\n");
  for (const int size : vantorel::kWindowIconSizes)
    std::fprintf(f, "    {%d, kIcon%d},\n", size, size);
  std::fprintf(f, "}};\n\n}  // namespace vantorel\n");
  return std::ferror(f) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string_view(argv[1]) == "--source") {
    if (WriteSource(argv[2])) return 0;
    std::fprintf(stderr, "render_icons: cannot write %s\n", argv[2]);
    return 1;
  }
  if (argc != 2) {
    std::fprintf(stderr, "usage: render_icons DIR | render_icons --source FILE\n");
    return 2;
  }
  for (const int size : vantorel::kThemeIconSizes) {
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / name / "apps";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "vantorel.png").string();
    if (!vantorel::SaveIconPng(vantorel::ApplicationIcon(), size, path)) {
      std::fprintf(stderr, "render_icons: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
