#include "core/code/colour_names.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/code/colour_table.h"
#include "core/code/known_colour_names.h"
#include "core/code/name_folding.h"
#include "core/messages/ascii.h"
#include "core/messages/escaped_characters.h"
#include "core/messages/translation.h"

namespace vantorel {

namespace {

// Marked for the catalogue: a screen reader says them in the user's language.
constexpr std::array<std::string_view, kCodeColourRowCount> kNames{
    Marked("black"), Marked("brown"),  Marked("red"),    Marked("orange"), Marked("yellow"),
    Marked("green"), Marked("blue"),   Marked("violet"), Marked("grey"),   Marked("white"),
    Marked("gold"),  Marked("silver"), Marked("pink")};

// Whether a name is of a language: "de" is the language of "de_DE" too.
bool IsOf(const TKnownColourName& name, std::string_view language) {
  return name.Language == language || name.Language == language.substr(0, language.find('_'));
}

// The Levenshtein distance, one row of the table at a time.
template <typename TText, typename TSame>
std::size_t Distance(const TText& a, const TText& b, TSame same) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      const std::size_t change = diagonal + (same(a[i - 1], b[j - 1]) ? 0 : 1);
      row[j] = std::min({above + 1, row[j - 1] + 1, change});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// A control or format character, which an echo shows escaped: a word with
// one hidden in it is no misspelling ("re\u2028d" is not near "red").
bool IsEscaped(char32_t point) {
  const auto escaped = EscapedCharacters();
  const auto found = std::ranges::lower_bound(escaped, point, {}, &TCodeRange::Last);
  return found != escaped.end() && found->First <= point;
}

bool IsNear(std::size_t distance, std::size_t length) {
  return distance <= 2 && 2 * distance <= length + 1;
}

// The known name of the language nearest to the folded word, and how far.
std::pair<const TKnownColourName*, std::size_t> Nearest(const std::u32string& word,
                                                        std::string_view language) {
  const auto names = KnownColourNames();
  const bool known = std::ranges::any_of(names, [&](const auto& n) { return IsOf(n, language); });
  const std::string_view chosen = known ? language : std::string_view("en");
  const TKnownColourName* best = nullptr;
  std::size_t bestDistance = 0;
  for (const TKnownColourName& name : names) {
    if (!IsOf(name, chosen)) continue;
    const std::size_t distance = Distance(word, std::u32string(name.Folded), std::equal_to<>());
    if (best == nullptr || distance < bestDistance) {
      best = &name;
      bestDistance = distance;
    }
  }
  return {best, bestDistance};
}

}  // namespace

std::size_t EditDistance(std::string_view a, std::string_view b) {
  return Distance(a, b, [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

bool IsNearMiss(std::string_view word, std::string_view name) {
  return IsNear(EditDistance(word, name), word.size());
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

std::string TranslatedColourName(int row) {
  if (!IsCodeColourRow(row)) return {};
  // The names are literals, so each view ends in a NUL.
  return Tr(kNames[static_cast<std::size_t>(row)].data());
}

std::optional<int> ColourRowByName(std::string_view name) {
  const std::u32string folded = FoldedName(name);
  for (const TKnownColourName& known : KnownColourNames()) {
    if (known.Folded == folded) return known.Row;
  }
  return std::nullopt;
}

std::string_view NearestColourName(std::string_view word, std::string_view language) {
  return Nearest(FoldedName(word), language).first->Written;
}

std::string_view NearestColourName(std::string_view word) {
  return NearestColourName(word, CatalogueLanguage());
}

std::string_view ColourNearMiss(std::string_view word) {
  return ColourNearMiss(word, CatalogueLanguage());
}

std::string_view ColourNearMiss(std::string_view word, std::string_view language) {
  const std::u32string folded = FoldedName(word);
  if (std::ranges::any_of(folded, IsEscaped)) return {};
  const auto [name, distance] = Nearest(folded, language);
  return IsNear(distance, folded.size()) ? name->Written : std::string_view();
}

}  // namespace vantorel
