#include "core/code/colour_names.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "core/code/colour_table.h"
#include "core/messages/ascii.h"
#include "core/messages/translation.h"

namespace vantorel {

namespace {

// Marked for the catalogue: a screen reader says them in the user's language.
constexpr std::array<std::string_view, kCodeColourRowCount> kNames{
    Marked("black"), Marked("brown"),  Marked("red"),    Marked("orange"), Marked("yellow"),
    Marked("green"), Marked("blue"),   Marked("violet"), Marked("grey"),   Marked("white"),
    Marked("gold"),  Marked("silver"), Marked("pink")};

struct TAlias {
  std::string_view name;
  int row;
};
constexpr std::array<TAlias, 2> kAliases{TAlias{"purple", rows::Violet},
                                         TAlias{"gray", rows::Grey}};

// The names German, French and Spanish electronics texts write, accepted
// whatever the user's language, without their accents (see Folded):
// "grün" is "grun", "weiß" is "weiss", "marrón" is "marron".
constexpr std::array<TAlias, 42> kOtherLanguages{
    {// German
     {"schwarz", rows::Black},
     {"braun", rows::Brown},
     {"rot", rows::Red},
     {"gelb", rows::Yellow},
     {"grun", rows::Green},
     {"gruen", rows::Green},
     {"blau", rows::Blue},
     {"violett", rows::Violet},
     {"grau", rows::Grey},
     {"weiss", rows::White},
     {"silber", rows::Silver},
     {"rosa", rows::Pink},
     // French (orange, violet and gris are the English or Spanish word too)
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
     {"dore", rows::Gold},
     {"argent", rows::Silver},
     {"argente", rows::Silver},
     {"rose", rows::Pink},
     // Spanish (marron and rosa as above)
     {"negro", rows::Black},
     {"cafe", rows::Brown},
     {"rojo", rows::Red},
     {"naranja", rows::Orange},
     {"anaranjado", rows::Orange},
     {"amarillo", rows::Yellow},
     {"verde", rows::Green},
     {"azul", rows::Blue},
     {"violeta", rows::Violet},
     {"morado", rows::Violet},
     {"purpura", rows::Violet},
     {"blanco", rows::White},
     {"dorado", rows::Gold},
     {"oro", rows::Gold},
     {"plateado", rows::Silver},
     {"plata", rows::Silver}}};

// Lower case without accents: the Latin-1 letters these languages write,
// in UTF-8 (two bytes after 0xC3), become their plain letters; ß is ss.
std::string Folded(std::string_view word) {
  // Index: the second byte minus 0x80, for U+00C0 to U+00FF.
  constexpr std::string_view kPlain =
      "aaaaaaaceeeeiiii"
      "dnooooo_ouuuuy_s"
      "aaaaaaaceeeeiiii"
      "dnooooo_ouuuuy_y";
  std::string out;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const auto byte = static_cast<unsigned char>(word[i]);
    const auto next = i + 1 < word.size() ? static_cast<unsigned char>(word[i + 1]) : 0U;
    if (byte == 0xC3 && next >= 0x80 && next <= 0xBF) {
      const char plain = kPlain[next - 0x80];
      out += plain == 's' ? std::string("ss") : std::string(1, plain);
      ++i;
    } else {
      out += AsciiLower(word[i]);
    }
  }
  return out;
}

bool SameWithoutCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return AsciiLower(x) == AsciiLower(y);
         });
}

}  // namespace

// One row of the table at a time.
std::size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      const std::size_t change = diagonal + (AsciiLower(a[i - 1]) == AsciiLower(b[j - 1]) ? 0 : 1);
      row[j] = std::min({above + 1, row[j - 1] + 1, change});
      diagonal = above;
    }
  }
  return row[b.size()];
}

bool IsNearMiss(std::string_view word, std::string_view name) {
  const std::size_t distance = EditDistance(word, name);
  return distance <= 2 && 2 * distance <= word.size() + 1;
}

std::string_view NearMiss(std::string_view word, std::span<const std::string_view> names) {
  std::string_view best;
  std::size_t bestDistance = 0;
  for (const std::string_view name : names) {
    const std::size_t distance = EditDistance(word, name);
    if (best.empty() || distance < bestDistance) {
      best = name;
      bestDistance = distance;
    }
  }
  return !best.empty() && IsNearMiss(word, best) ? best : std::string_view();
}

std::string_view ColourName(int row) {
  if (!IsCodeColourRow(row)) return {};
  return kNames[static_cast<std::size_t>(row)];
}

std::optional<int> ColourRowByName(std::string_view name) {
  for (std::size_t row = 0; row < kNames.size(); ++row) {
    if (SameWithoutCase(name, kNames[row])) return static_cast<int>(row);
  }
  for (const TAlias& alias : kAliases) {
    if (SameWithoutCase(name, alias.name)) return alias.row;
  }
  const std::string folded = Folded(name);
  for (const TAlias& alias : kOtherLanguages) {
    if (folded == alias.name) return alias.row;
  }
  return std::nullopt;
}

std::string_view NearestColourName(std::string_view word) {
  std::string_view best = kNames[0];
  std::size_t bestDistance = EditDistance(word, best);
  const auto consider = [&](std::string_view name) {
    const std::size_t distance = EditDistance(word, name);
    if (distance < bestDistance) {
      best = name;
      bestDistance = distance;
    }
  };
  for (const std::string_view name : kNames) consider(name);
  for (const TAlias& alias : kAliases) consider(alias.name);
  return best;
}

}  // namespace vantorel
