#pragma once
// A typed word folded as the colour names are (core/code/known_colour_names.h),
// by the program's own table and not the locale's, which may be C: case and
// accents go ("GRÜN" and "grun" are "grun", "SARI" and "sarı" are "sari"),
// Cyrillic and full-width letters lowered, katakana read as hiragana.

#include <string>
#include <string_view>

namespace vantorel {

// The word's characters folded one by one; a byte that starts no character
// of UTF-8 is kept as U+DC00 plus its value, which no name holds.
std::u32string FoldedName(std::string_view word);

}  // namespace vantorel
