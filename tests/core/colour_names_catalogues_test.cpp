// Colour names read from catalogues the project does not ship yet: the test
// catalogues of tests/core/colour_catalogues (Czech, Japanese, Polish,
// Russian, Turkish, Simplified Chinese) through the generator the build runs on po/, linked with
// the colour names' own code. Every expected row and word is the catalogue's.

#include <gtest/gtest.h>

#include "core/code/colour_names.h"
#include "core/code/colour_table.h"

namespace vantorel {
namespace {

TEST(CatalogueColourNames, ReadInAnyCaseWithOrWithoutAccents) {
  const struct {
    const char* word;
    int row;
  } cases[] = {
      // Russian: Cyrillic case, and ё written as е.
      {"красный", rows::Red},
      {"Красный", rows::Red},
      {"КРАСНЫЙ", rows::Red},
      {"чёрный", rows::Black},
      {"черный", rows::Black},
      {"ЧЁРНЫЙ", rows::Black},
      {"желтый", rows::Yellow},
      {"синий", rows::Blue},
      // Polish: ł, ą, ó, ż and their capitals, or the plain letters.
      {"żółty", rows::Yellow},
      {"ŻÓŁTY", rows::Yellow},
      {"zolty", rows::Yellow},
      {"brązowy", rows::Brown},
      {"brazowy", rows::Brown},
      {"ZŁOTY", rows::Gold},
      {"zloty", rows::Gold},
      {"różowy", rows::Pink},
      // Czech: č, ř, š, ž, ů and their capitals, or the plain letters.
      {"ČERVENÁ", rows::Red},
      {"cervena", rows::Red},
      {"růžová", rows::Pink},
      {"RUZOVA", rows::Pink},
      {"STŘÍBRNÁ", rows::Silver},
      {"šedá", rows::Grey},
      // Turkish: dotless ı and dotted İ are both i; ş, ğ, ü plain.
      {"sarı", rows::Yellow},
      {"SARI", rows::Yellow},
      {"sari", rows::Yellow},
      {"Sarı", rows::Yellow},
      {"KIRMIZI", rows::Red},
      {"kirmizi", rows::Red},
      {"YEŞİL", rows::Green},
      {"yesil", rows::Green},
      {"gümüş", rows::Silver},
      {"GUMUS", rows::Silver},
      {"altın", rows::Gold},
      // Japanese as written, katakana as hiragana, and half-width kana.
      {"赤", rows::Red},
      {"黒", rows::Black},
      {"灰色", rows::Grey},
      {"ピンク", rows::Pink},
      {"ぴんく", rows::Pink},
      {"ﾋﾟﾝｸ", rows::Pink},
      // Simplified Chinese as written.
      {"红", rows::Red},
      {"粉红", rows::Pink},
      // Full-width Latin letters, and an accent typed apart (e + U+0301).
      {"ＲＥＤ", rows::Red},
      {"ｇｒｅｙ", rows::Grey},
      {"cafe\xCC\x81", rows::Brown},
  };
  for (const auto& c : cases) EXPECT_EQ(ColourRowByName(c.word), c.row) << c.word;
}

TEST(CatalogueColourNames, NotEveryNearWordIsAName) {
  // One letter off, a voicing mark dropped, or the short i read as i.
  for (const char* word : {"красны", "ぴんぐ", "ひんく", "синии", "zólt", "sar", "赤い", "ＲＥ"}) {
    EXPECT_FALSE(ColourRowByName(word).has_value()) << word;
  }
}

// The near miss comes from the names of the user's language, as its
// catalogue writes them; English for a language without names.
TEST(CatalogueColourNames, SuggestedInTheLanguage) {
  const struct {
    const char* word;
    const char* language;
    const char* suggested;
  } cases[] = {
      {"красны", "ru", "красный"},   {"синй", "ru_RU", "синий"},  {"zielny", "pl", "zielony"},
      {"zlote", "pl", "złoty"},      {"sarii", "tr", "sarı"},     {"kırmız", "tr", "kırmızı"},
      {"ピンクー", "ja", "ピンク"},  {"ぴんぐ", "ja", "ピンク"},  {"bleu", "it", "blue"},
      {"červenna", "cs", "červená"}, {"绿色色", "zh_CN", "绿色"}, {"blu", "ru", ""},
      {"kahve", "tr", ""},           {"lial", "de", "lila"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ColourNearMiss(c.word, c.language), c.suggested) << c.word << " " << c.language;
  }
}

}  // namespace
}  // namespace vantorel
