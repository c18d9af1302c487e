// render_icons DIR: draws the application icon from its geometry at every
// size the hicolor icon theme gets, as DIR/<N>x<N>/apps/vantorel.png.
// The build runs it; `cmake --install` puts the files under share/icons.

#include <cstdio>
#include <filesystem>
#include <string>

#include "assets/app_icon.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: render_icons DIR\n");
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
