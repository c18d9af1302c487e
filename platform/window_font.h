#pragma once
// The faces that stand in for the fonts the layout names, on this desktop.
//
// The window font, "MS Sans Serif" at 8 points, is a narrow face with a
// 13-pixel text cell. The program carries its stand-in, a cut of DejaVu Sans
// Condensed (UseWindowFace), so every machine draws the window font's texts
// alike, with or without fonts installed; it is drawn at 10 pixels to the em
// for 8 points, which gives the 13-pixel cell. Without a carried face (test
// programs that give none), the first installed of DejaVu Sans Condensed,
// Liberation Sans and Arimo stands in, else the desktop's sans-serif face.
//
// Other names ("Arial", a banner face) are looked up among the installed
// faces at their usual size, 8 points being 11 pixels; "Arial" is Liberation
// Sans, then Arimo, then DejaVu Sans.

#include <span>
#include <string>
#include <string_view>

class QFont;
class QString;

namespace vantorel {

// The name of the layout's window font.
inline constexpr std::string_view kWindowFontName = "MS Sans Serif";

// Qt's font for a font name and point size: the stand-in face, its size set
// in pixels, drawing from that face alone (Qt's NoFontMerging). Needs the
// application object.
QFont StandInFont(std::string_view name, int points);

// `font`, a stand-in, ready to draw `text`: unchanged where its face has
// every character of the text; otherwise merged with the installed faces,
// which draw the characters it lacks (Chinese, Japanese ...). A character no
// installed face has is drawn as the face's missing glyph.
QFont FontForText(QFont font, const QString& text);

// Gives the window font's face: a TrueType face's bytes, alive until the
// program ends. Called before any text is measured; the face is handed to
// Qt the first time the window font is needed.
void UseWindowFace(std::span<const unsigned char> face);

// The family drawing the window font here: the carried face's, else the
// first installed stand-in ("DejaVu Sans Condensed"), or "" when there is
// none of them. Needs the application object.
std::string WindowFontFace();

// Whether "Arial" is drawn here in the installed family `family` ("Liberation
// Sans"): no face named Arial is installed and `family` is the first
// installed of its stand-ins (Liberation Sans, Arimo, DejaVu Sans). Reads
// fontconfig's list of installed faces, without loading a font or resolving
// an alias; fontconfig must be initialised.
bool ArialIsDrawnIn(std::string_view family);

// Looks the window font's face up now, which fills Qt's font database; the
// calls above then find it known. ("Arial" is looked up when it is first
// drawn: at 1x the legend and banner usually come prepared.) When no face at
// all is installed, says so in one line on standard error. May run on any
// thread once the application object exists.
void LookUpStandInFaces();

}  // namespace vantorel
