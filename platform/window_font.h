#pragma once
// The faces that stand in for the fonts the layout names, on this desktop.
//
// The window font, "MS Sans Serif" at 8 points, is a narrow face with a
// 13-pixel text cell, and the result box and the hint strip are made for it:
// the widest result line, "1.01M Ohm   ± 0.25%", must end inside the result
// box's frame (10 + width <= 116). Its stand-in is the first of these that is
// installed, drawn at 10 pixels to the em for 8 points, which gives the
// 13-pixel cell the layout expects:
//
//   DejaVu Sans Condensed  widest result line 100 pixels (fonts-dejavu-extra)
//   Liberation Sans         97 pixels (fonts-liberation2), Arimo as wide
//
// With none of them, the desktop's sans-serif face is used at that size; a
// line that is then too wide for its box is the caller's to fit.
//
// Other names ("Arial", a banner face) get their usual size, 8 points being
// 11 pixels; "Arial" is Liberation Sans, then Arimo, then DejaVu Sans.

#include <string>
#include <string_view>

class QFont;

namespace vantorel {

// The name of the layout's window font.
inline constexpr std::string_view kWindowFontName = "MS Sans Serif";

// Qt's font for a font name and point size: the stand-in face, its size set
// in pixels. Needs the application object.
QFont StandInFont(std::string_view name, int points);

// The family drawing the window font here ("DejaVu Sans Condensed"), or ""
// when none of its stand-ins is installed. Needs the application object.
std::string WindowFontFace();

// Looks the stand-in faces up now, which fills Qt's font database; the
// calls above then find them known. May run on any thread once the
// application object exists.
void LookUpStandInFaces();

// The em of the window font's stand-in in pixels: 10 for 8 points, in
// proportion for other sizes (at least 1).
int WindowFontPixels(int points);

}  // namespace vantorel
