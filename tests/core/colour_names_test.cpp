// Colour names: the twelve canonical names both ways, case and the two
// aliases, words that are no colour, and the nearest name for a misspelling.

#include "core/colour_names.h"

#include <gtest/gtest.h>

#include "core/colour_table.h"

namespace vantorel {
namespace {

TEST(ColourNames, CanonicalNamesInRowOrder) {
  const char* expected[] = {"black", "brown",  "red",  "orange", "yellow", "green",
                            "blue",  "violet", "grey", "white",  "gold",   "silver"};
  for (int row = 0; row < kColourRowCount; ++row) {
    EXPECT_EQ(ColourName(row), expected[row]);
    EXPECT_EQ(ColourRowByName(expected[row]), row);
  }
  for (const int outside : {-1, 13, 100}) EXPECT_TRUE(ColourName(outside).empty());
}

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

TEST(ColourNames, OtherWordsAreNoColour) {
  for (const char* word : {"", "bleu", "blu", "blue ", " blue", "blues", "pinks", "violets", "0",
                           "greyy", "b\xC3\xA9ige"}) {
    EXPECT_FALSE(ColourRowByName(word).has_value()) << word;
  }
}

TEST(ColourNames, NearestNameForAMisspelling) {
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
