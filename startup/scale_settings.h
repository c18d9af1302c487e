#pragma once
// The environment settings that scale the window, checked before Qt reads
// them: a scale beyond what a screen holds (QT_FONT_DPI=100000 made a window
// of 32767 x 32767 pixels, 7.3 GB) or below what can be read is said and
// left out, and the window drawn as without it:
//
//   vantorel: QT_SCALE_FACTOR "0" is no scale from 0.5 to 16; the window is drawn at 1
//   vantorel: QT_FONT_DPI "100000" is no DPI from 48 to 1536; it is left out
//   vantorel: QT_SCREEN_SCALE_FACTORS "60" holds no scale from 0.5 to 16; it is left out

#include <optional>
#include <string>

namespace vantorel {

// The scales the window is drawn at: below half its size the text cannot
// be read, and above 16 times no screen holds it.
inline constexpr double kSmallestScaleFactor = 0.5;
inline constexpr double kLargestScaleFactor = 16.0;

// Why $QT_SCALE_FACTOR's value is no scale to draw the window at (zero,
// negative, not a number, infinite, outside the range above, not a number
// at all), as the line to say after the program's prefix; none for a good
// value or none (null, empty).
std::optional<std::string> ScaleFactorProblem(const char* value);

// Why $QT_FONT_DPI's value is no DPI to draw the window at: Qt reads it as
// a whole number and draws at DPI / 96, so from 48 to 1536. None for a good
// value or none.
std::optional<std::string> FontDpiProblem(const char* value);

// Why $QT_SCREEN_SCALE_FACTORS's value holds a scale that is no scale to draw
// at: Qt reads a list split by ';', each a factor or "screen name=factor".
// None for a good list or none.
std::optional<std::string> ScreenScaleFactorsProblem(const char* value);

// Before Qt starts: a bad $QT_SCALE_FACTOR is replaced by 1, a bad
// $QT_FONT_DPI or $QT_SCREEN_SCALE_FACTORS left out, each said in one line
// once the window shows (SayOnceShown).
void UseDrawableScaleFactor();

// After Qt started: a screen whose scale, all settings taken together (the
// X resource Xft.dpi too), is beyond the largest ends the start (FailStart).
void CheckScreenScales();

}  // namespace vantorel
