/*
 * Turns colour rows into names and typed names back into rows, and finds the closest name for a
 * misspelt word. Lookup needs a whole match apart from ASCII case, table names before aliases;
 * suggestions rank candidates by edit distance, which ignores case the same way.
 */
#include "core/colour_names.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "core/colour_table.h"

namespace vantorel {

namespace {

// The index is the row in both directions, so the order must follow the row numbers.
constexpr std::array<std::string_view, kCodeColourRowCount> kNames{
    "black",  "brown", "red",   "orange", "yellow", "green", "blue",
    "violet", "grey",  "white", "gold",   "silver", "pink"};

struct TAlias {
  std::string_view name;
  int row;
};
constexpr std::array<TAlias, 2> kAliases{TAlias{"purple", rows::Violet},
                                         TAlias{"gray", rows::Grey}};

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameWithoutCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return Lower(x) == Lower(y); });
}

}  // namespace

// One row of the table at a time.
std::size_t EditDistance(std::string_view a, std::string_view b) {
  // row[j] is the distance from the first i characters of a to the first j of b; with i = 0 that
  // is j insertions.
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    // Keeps the previous row's value at j - 1, which the writes to row overwrite.
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      const std::size_t change = diagonal + (Lower(a[i - 1]) == Lower(b[j - 1]) ? 0 : 1);
      row[j] = std::min({above + 1, row[j - 1] + 1, change});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// At most two edits, and fewer for short words: distance 2 needs three characters (4 <= 3 + 1), so
// "rde" passes for "red".
bool IsNearMiss(std::string_view word, std::string_view name) {
  const std::size_t distance = EditDistance(word, name);
  return distance <= 2 && 2 * distance <= word.size() + 1;
}

std::string_view NearMiss(std::string_view word, std::span<const std::string_view> names) {
  std::string_view best;
  std::size_t bestDistance = 0;
  for (const std::string_view name : names) {
    const std::size_t distance = EditDistance(word, name);
    // Strictly less, so the earlier name wins a tie.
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
  return std::nullopt;
}

// Gives a name however far off the word is; a tie keeps the earlier one, and an alias comes back
// as itself, such as "purple".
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
