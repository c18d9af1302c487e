#pragma once
// A colour as the code pages show it: its swatch, and its name in the
// user's language.

#include <QIcon>
#include <QString>

namespace vantorel::pages {

// A colour row's name in the user's language ("braun" in German), and its
// swatch: the colour the calculator paints it in (pink, printed codes only,
// in a pink of its own), outlined in the palette's text colour so white and
// silver show on a light window.
QString ColourText(int row);
QIcon SwatchIcon(int row);
// The swatch of a band that cannot be read: a box with a question mark, so
// that its name lines up with the colours' names.
QIcon UnreadSwatchIcon();

}  // namespace vantorel::pages
