#pragma once
// The colour names the command line reads, in every shipped language, and
// the folding of what a user typed: written into the build tree by
// core/code/colour_names.py from the catalogues of po/LINGUAS and
// core/code/colour_synonyms.txt (see core/code/colour_names.cmake).

#include <span>
#include <string_view>

namespace vantorel {

struct TKnownColourName {
  // Folded as FoldedName folds a typed word: "weiss", "sari", "красныи".
  std::u32string_view Folded;
  // As the catalogue or the synonyms write it: "weiß", "sarı", "café".
  std::string_view Written;
  int Row;
  // The catalogue's language ("de", "pt_BR"), or "en".
  std::string_view Language;
};

// Per language the catalogue's names in row order, then its synonyms; English
// first.
std::span<const TKnownColourName> KnownColourNames();

// A character beyond ASCII and its folding ("É" is "e", "ß" is "ss", "Ｒ" is
// "r", a combining accent is nothing); ascending by character. Characters
// not in it stay as they are.
struct TNameFolding {
  char32_t From;
  std::u32string_view To;
};
std::span<const TNameFolding> NameFoldings();

}  // namespace vantorel
