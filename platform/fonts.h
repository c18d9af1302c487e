#pragma once
// The font families installed on this desktop.

#include <string>
#include <string_view>
#include <vector>

namespace vantorel {

// Every installed family once, as the user knows it: Qt's foundry suffix
// ("Nimbus Sans [urw]") removed. Needs the application object.
std::vector<std::string> InstalledFontFamilies();

// "Nimbus Sans [urw]" -> "Nimbus Sans"; other names stay as they are.
std::string WithoutFoundry(std::string_view family);

// Whether two family names are the same, ignoring case.
bool SameFontName(std::string_view a, std::string_view b);

}  // namespace vantorel
