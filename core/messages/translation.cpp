#include "core/messages/translation.h"

#include <libintl.h>
#include <unistd.h>

#include <array>
#include <clocale>
#include <cstddef>
#include <string>

namespace vantorel {

namespace {

constexpr const char* kDomain = "vantorel";

// <exe dir>/../share/locale, from the executable's own path; empty when the
// kernel does not tell it.
std::string CatalogueFolder() {
  std::array<char, 4096> path{};
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
  if (length <= 0) return {};
  std::string exe(path.data(), static_cast<std::size_t>(length));
  const std::size_t slash = exe.rfind('/');
  if (slash == std::string::npos) return {};
  return exe.substr(0, slash) + "/../share/locale";
}

}  // namespace

void StartTranslation() {
  std::setlocale(LC_ALL, "");
  KeepNumbersPlain();
  const std::string folder = CatalogueFolder();
  if (!folder.empty()) bindtextdomain(kDomain, folder.c_str());
  // The catalogues are UTF-8 and so is everything the programs write.
  bind_textdomain_codeset(kDomain, "UTF-8");
}

void KeepNumbersPlain() { std::setlocale(LC_NUMERIC, "C"); }

const char* Tr(const char* text) { return dgettext(kDomain, text); }

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> words) {
  std::string out;
  out.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' &&
        pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
      if (index < words.size()) {
        out += *(words.begin() + index);
        i += 2;
        continue;
      }
    }
    out += pattern[i];
  }
  return out;
}

}  // namespace vantorel
