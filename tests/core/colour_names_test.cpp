// Colour names: the twelve canonical names both ways, case and the two
// aliases, words that are no colour, and the nearest name for a misspelling.

#include "core/code/colour_names.h"

#include <gtest/gtest.h>

#include "core/code/colour_table.h"

namespace vantorel {
namespace {

TEST(ColourNames, CanonicalNamesInRowOrder) {
  const char* expected[] = {"black", "brown",  "red",  "orange", "yellow", "green",
                            "blue",  "violet", "grey", "white",  "gold",   "silver"};
  // An entry's position is its row number, black 0 up to silver 11, so the order of the array
  // matters. It must hold at least kColourRowCount entries, or expected[row] reads past its end.
  for (int row = 0; row < kColourRowCount; ++row) {
    EXPECT_EQ(ColourName(row), expected[row]);
    EXPECT_EQ(ColourRowByName(expected[row]), row);
  }
  // A row outside the table gives an empty name, for negative numbers too. Index 12, just past
  // this array, is not among the values tried.
  for (const int outside : {-1, 13, 100}) EXPECT_TRUE(ColourName(outside).empty());
}

// The aliases work one way: purple reads as the violet row and gray as the grey one, while
// ColourName answers violet and grey. Pink is readable although the row-order list above does not
// hold it.
TEST(ColourNames, ReadWithoutCaseAndWithAliases) {
  const struct {
    const char* word;
    int row;
  } cases[] = {
      {"BLUE", rows::Blue},     {"Violet", rows::Violet}, {"purple", rows::Violet},
      {"PURPLE", rows::Violet}, {"gray", rows::Grey},     {"Gray", rows::Grey},
      {"GrEy", rows::Grey},     {"SILVER", rows::Silver}, {"Gold", rows::Gold},
      {"pink", rows::Pink},     {"PINK", rows::Pink},
  };
  for (const auto& c : cases) EXPECT_EQ(ColourRowByName(c.word), c.row) << c.word;
}

// As German, French and Spanish electronics texts write them, with or without
// their accents, in any case.
TEST(ColourNames, NamesOfOtherLanguages) {
  // The bytes C3 BC are ü, which may also be typed as ue or plain u; C3 9F is ß, also accepted as
  // ss.
  const struct {
    const char* word;
    int row;
  } cases[] = {
      {"schwarz", rows::Black},
      {"braun", rows::Brown},
      {"ROT", rows::Red},
      {"gelb", rows::Yellow},
      {"gr\xC3\xBCn", rows::Green},
      {"GR\xC3\x9CN", rows::Green},
      {"gruen", rows::Green},
      {"grun", rows::Green},
      {"blau", rows::Blue},
      {"violett", rows::Violet},
      {"grau", rows::Grey},
      {"wei\xC3\x9F", rows::White},
      {"weiss", rows::White},
      {"silber", rows::Silver},
      {"rosa", rows::Pink},
      {"noir", rows::Black},
      {"marron", rows::Brown},
      {"brun", rows::Brown},
      {"rouge", rows::Red},
      {"jaune", rows::Yellow},
      {"vert", rows::Green},
      {"bleu", rows::Blue},
      {"gris", rows::Grey},
      {"blanc", rows::White},
      {"or", rows::Gold},
      {"argent", rows::Silver},
      {"rose", rows::Pink},
      {"negro", rows::Black},
      {"marr\xC3\xB3n", rows::Brown},
      {"caf\xC3\xA9", rows::Brown},
      {"cafe", rows::Brown},
      {"rojo", rows::Red},
      {"naranja", rows::Orange},
      {"amarillo", rows::Yellow},
      {"verde", rows::Green},
      {"azul", rows::Blue},
      {"violeta", rows::Violet},
      {"morado", rows::Violet},
      {"blanco", rows::White},
      {"dorado", rows::Gold},
      {"oro", rows::Gold},
      {"plateado", rows::Silver},
      {"plata", rows::Silver},
      {"Dor\xC3\xA9", rows::Gold},
  };
  for (const auto& c : cases) EXPECT_EQ(ColourRowByName(c.word), c.row) << c.word;
}

TEST(ColourNames, OtherWordsAreNoColour) {
  // Whole words only: spaces are not trimmed, and a digit is not read as a row. "gr\xC3\xBC" lacks
  // its last letter, and "wei\xC3" stops after the first of the two bytes of ß.
  for (const char* word : {"", "bleus", "bluu", "blue ", " blue", "blues", "pinks", "violets", "0",
                           "greyy", "b\xC3\xA9ige", "gr\xC3\xBC", "wei\xC3", "o", "blancs"}) {
    EXPECT_FALSE(ColourRowByName(word).has_value()) << word;
  }
}

TEST(ColourNames, NearestNameForAMisspelling) {
  // "gry" is one letter short of both grey and gray, and the canonical spelling must win. "purpel"
  // shows that an alias can be suggested too. "golden" has two letters too many, so a search
  // limited to one edit would miss it.
  const struct {
    const char* word;
    const char* nearest;
  } cases[] = {
      {"bleu", "blue"},      {"purpel", "purple"}, {"yelow", "yellow"}, {"sliver", "silver"},
      {"grene", "green"},    {"BLAK", "black"},    {"orang", "orange"}, {"whte", "white"},
      {"violett", "violet"}, {"gry", "grey"},      {"golden", "gold"},  {"rde", "red"},
  };
  for (const auto& c : cases) EXPECT_EQ(NearestColourName(c.word), c.nearest) << c.word;
}

}  // namespace
}  // namespace vantorel
