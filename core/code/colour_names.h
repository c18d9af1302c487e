#pragma once
// The English names of the twelve colour rows, as a printed code and the
// command line spell them. The legend picture keeps its own words ("Purple");
// these are the canonical names: black, brown, red, orange, yellow, green,
// blue, violet, grey, white, gold, silver, and pink (row 12, printed codes
// only: see core/code/colour_table.h).

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vantorel {

// The canonical lower-case name of a row; empty for a row outside 0 to 12.
std::string_view ColourName(int row);

// The name of a row in the user's language, for a sentence in that language
// ("gold", German "gold", French "or"); empty for a row outside 0 to 12.
std::string TranslatedColourName(int row);

// The row a name stands for, in any language that ships a catalogue (its
// translations of the names above) or a synonym (core/code/colour_synonyms.txt:
// "purple" is violet, "gray" grey, German "lila" violet), whatever the user's
// language; without regard to case or accents ("GRÜN", "grun", "sarı",
// "SARI", "Красный"). None for any other word.
std::optional<int> ColourRowByName(std::string_view name);

// The name of the user's language (the catalogue in use; English without
// one) nearest to a word by edit distance over folded characters, as the
// catalogue or the synonyms write it: "bleu" gives "blue" in English,
// "silbern" "silber" in German. The first in row order, then the synonyms,
// wins a tie.
std::string_view NearestColourName(std::string_view word);
// The same among the names of `language` ("de", "pt_BR"; English when it
// has none).
std::string_view NearestColourName(std::string_view word, std::string_view language);

// NearestColourName when it is a near miss (see IsNearMiss, counted in
// characters); else empty, and empty for a word with a control or format
// character hidden in it: what "did you mean" suggests for a colour.
std::string_view ColourNearMiss(std::string_view word);
std::string_view ColourNearMiss(std::string_view word, std::string_view language);

// The Levenshtein distance between two words without regard to ASCII case,
// in bytes: the measure of the suggestions of options and verbs.
std::size_t EditDistance(std::string_view a, std::string_view b);

// Whether a name is worth suggesting for a word: one or two letters off,
// and not more than half of the word ("bleu" is blue, "pink" is nothing).
// The one rule behind every "did you mean" of the project.
bool IsNearMiss(std::string_view word, std::string_view name);

// The name nearest to a word, when it is a near miss; else empty. The first
// wins a tie.
std::string_view NearMiss(std::string_view word, std::span<const std::string_view> names);

}  // namespace vantorel
