#pragma once
// The window font's face, carried by the program: DejaVu Sans Condensed cut
// to the scripts the catalogues' languages are written in (Latin with
// Latin-1 and Extended-A, Cyrillic, General Punctuation, the ohm sign: the
// list is in embed_face.py) and renamed "Vantorel Window Sans", with its
// hinting and kerning, so it draws as the installed face does. Characters it
// lacks are drawn from the installed faces (FontForText). Its licence
// (Bitstream Vera, with DejaVu's changes in the public domain) is in the
// package's copyright file.

#include <span>

namespace vantorel {

// The TrueType face's bytes, for UseWindowFace(); alive while the program runs.
extern const std::span<const unsigned char> kWindowFace;

}  // namespace vantorel
