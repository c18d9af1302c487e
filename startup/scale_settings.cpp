#include "startup/scale_settings.h"

#include <QGuiApplication>
#include <QScreen>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string_view>

#include "core/messages/shown_text.h"
#include "core/messages/translation.h"
#include "platform/identity.h"
#include "startup/start_guard.h"
#include "startup/start_output.h"

namespace vantorel {

namespace {

// The DPI Qt draws at 1x.
constexpr long kDpiAtOne = 96;

constexpr std::string_view kSpaces = " \t\n\r\v\f";

// Whether `text` is a number from the smallest to the largest scale, with
// spaces around it at most, as Qt reads a scale.
bool IsDrawableScale(const std::string& text) {
  const char* start = text.c_str();
  char* end = nullptr;
  errno = 0;
  const double scale = std::strtod(start, &end);
  const std::string_view after = end;
  return end != start && errno == 0 && after.find_first_not_of(kSpaces) == std::string_view::npos &&
         std::isfinite(scale) && scale >= kSmallestScaleFactor && scale <= kLargestScaleFactor;
}

// Says the problem once the window shows and gives the variable `replacement`
// (null: unsets it).
void Replace(const char* name, const std::optional<std::string>& problem, const char* replacement) {
  if (!problem) return;
  // Said once the window shows: a start that fails says its own line alone.
  SayOnceShown(PrefixedMessage(*problem) + "\n");
  if (replacement != nullptr) {
    setenv(name, replacement, 1);
  } else {
    unsetenv(name);
  }
}

}  // namespace

std::optional<std::string> ScaleFactorProblem(const char* value) {
  if (value == nullptr || *value == '\0' || IsDrawableScale(value)) return std::nullopt;
  // TRANSLATORS: {1} the variable's value, quoted ("abc"); the variable's name stays as it is.
  return Fill(Tr("QT_SCALE_FACTOR {1} is no scale from 0.5 to 16; the window is drawn at 1"),
              {QuotedWord(value)});
}

std::optional<std::string> FontDpiProblem(const char* value) {
  if (value == nullptr || *value == '\0') return std::nullopt;
  char* end = nullptr;
  errno = 0;
  // Qt reads a whole number, in decimal, hexadecimal (0x) or octal (0).
  const long dpi = std::strtol(value, &end, 0);
  const std::string_view after = end;
  const bool number =
      end != value && errno == 0 && after.find_first_not_of(kSpaces) == std::string_view::npos;
  const auto smallest = static_cast<long>(kSmallestScaleFactor * kDpiAtOne);
  const auto largest = static_cast<long>(kLargestScaleFactor * kDpiAtOne);
  if (number && dpi >= smallest && dpi <= largest) return std::nullopt;
  // TRANSLATORS: {1} the variable's value, quoted ("2000"), {2} and {3} the smallest and largest
  // DPI taken ("48", "1536").
  return Fill(Tr("QT_FONT_DPI {1} is no DPI from {2} to {3}; it is left out"),
              {QuotedWord(value), std::to_string(smallest), std::to_string(largest)});
}

std::optional<std::string> ScreenScaleFactorsProblem(const char* value) {
  if (value == nullptr || *value == '\0') return std::nullopt;
  std::istringstream list{std::string(value)};
  bool good = true;
  for (std::string entry; good && std::getline(list, entry, ';');) {
    if (entry.find_first_not_of(kSpaces) == std::string::npos) continue;
    // "name=factor": the factor is after the last '=', as a screen's name
    // holds none.
    const std::size_t equals = entry.rfind('=');
    good = IsDrawableScale(equals == std::string::npos ? entry : entry.substr(equals + 1));
  }
  if (good) return std::nullopt;
  // TRANSLATORS: {1} the variable's value, quoted ("x;y").
  return Fill(Tr("QT_SCREEN_SCALE_FACTORS {1} holds no scale from 0.5 to 16; it is left out"),
              {QuotedWord(value)});
}

void UseDrawableScaleFactor() {
  Replace("QT_SCALE_FACTOR", ScaleFactorProblem(std::getenv("QT_SCALE_FACTOR")), "1");
  Replace("QT_FONT_DPI", FontDpiProblem(std::getenv("QT_FONT_DPI")), nullptr);
  Replace("QT_SCREEN_SCALE_FACTORS",
          ScreenScaleFactorsProblem(std::getenv("QT_SCREEN_SCALE_FACTORS")), nullptr);
}

void CheckScreenScales() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const double scale = screen->devicePixelRatio();
  if (scale <= kLargestScaleFactor) return;
  std::ostringstream shown;
  shown << scale;
  // TRANSLATORS: {1} the scale the settings give together ("24"), {2} the largest the window takes
  // ("16"); the names in brackets stay as they are.
  FailStart(Fill(Tr("the window would be drawn at {1} times its size, beyond {2} (QT_SCALE_FACTOR, "
                    "QT_SCREEN_SCALE_FACTORS, QT_FONT_DPI and Xft.dpi taken together)"),
                 {shown.str(), "16"}));
}

}  // namespace vantorel
