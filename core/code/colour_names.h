#pragma once
// The English names of the twelve colour rows, as a printed code and the
// command line spell them. The legend picture keeps its own words ("Purple");
// these are the canonical names: black, brown, red, orange, yellow, green,
// blue, violet, grey, white, gold, silver, and pink (row 12, printed codes
// only: see core/code/colour_table.h).

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace vantorel {

// The canonical lower-case name of a row; empty for a row outside 0 to 12.
std::string_view ColourName(int row);

// The row a name stands for, without regard to case; "purple" is violet and
// "gray" is grey; the German, French and Spanish names ("braun", "marron",
// "marrón", "café", "or", "oro"...) with or without their accents, whatever
// the user's language. None for any other word.
std::optional<int> ColourRowByName(std::string_view name);

// The known name (canonical or alias) nearest to a word by edit distance,
// without regard to case: "bleu" gives "blue", "purpel" gives "purple".
// The first in row order wins a tie.
std::string_view NearestColourName(std::string_view word);

// The Levenshtein distance between two words without regard to case: the
// measure behind NearestColourName, for other suggestions too.
std::size_t EditDistance(std::string_view a, std::string_view b);

// Whether a name is worth suggesting for a word: one or two letters off,
// and not more than half of the word ("bleu" is blue, "pink" is nothing).
// The one rule behind every "did you mean" of the project.
bool IsNearMiss(std::string_view word, std::string_view name);

// The name nearest to a word, when it is a near miss; else empty. The first
// wins a tie.
std::string_view NearMiss(std::string_view word, std::span<const std::string_view> names);

}  // namespace vantorel
