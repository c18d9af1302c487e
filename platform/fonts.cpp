/*
 * Lists Qt's font families as plain names, cutting each foundry suffix first so that duplicates
 * can be recognised afterwards.
 */
#include "platform/fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <algorithm>

#include "core/messages/ascii.h"

namespace vantorel {

std::string WithoutFoundry(std::string_view family) {
  if (family.size() > 3 && family.back() == ']') {
    // The search runs from the end, so only the last bracket goes: "A [b] [c]" becomes "A [b]".
    const std::size_t open = family.rfind(" [");
    if (open != std::string_view::npos) family = family.substr(0, open);
  }
  return std::string(family);
}

bool SameFontName(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

std::vector<std::string> InstalledFontFamilies() {
  std::vector<std::string> families;
  if (qGuiApp == nullptr) return families;
  for (const QString& family : QFontDatabase::families()) {
    std::string name = WithoutFoundry(family.toStdString());
    // Families differing only in foundry are equal by now; the first keeps its place.
    if (std::ranges::find(families, name) == families.end()) families.push_back(std::move(name));
  }
  return families;
}

}  // namespace vantorel
