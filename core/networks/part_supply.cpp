#include "core/networks/part_supply.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "core/code/code_words.h"
#include "core/code/typed_value.h"
#include "core/messages/translation.h"

namespace vantorel {

namespace {

// The decades a part may lie in: the value reader's range.
constexpr int kLowestDecade = kSmallestReadPower - 3;
constexpr int kHighestDecade = kLargestReadPower;

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

void SortUnique(std::vector<TDecimal>& parts) {
  std::sort(parts.begin(), parts.end());
  parts.erase(std::unique(parts.begin(), parts.end()), parts.end());
}

}  // namespace

std::vector<TDecimal> SeriesParts(const TESeries& series, const TDecimal& lowest,
                                  const TDecimal& highest) {
  std::vector<TDecimal> parts;
  // A table value v of `Digits` digits stands for v x 10^(decade - Digits + 1).
  for (int decade = kLowestDecade; decade <= kHighestDecade; ++decade) {
    for (const int value : series.Values) {
      const TDecimal part = Normalised({value, decade - series.Digits + 1});
      if (lowest <= part && part <= highest) parts.push_back(part);
    }
  }
  SortUnique(parts);
  return parts;
}

namespace {

// The quantity at the end of a stock line: its last word when the words
// before it are a value and it looks like a count ("3", "x3"). None when
// the line is a value alone; Error names a word that is no count.
struct TQuantity {
  std::string_view Value;
  std::optional<int> Count;
  std::string Error;
};

TQuantity SplitQuantity(std::string_view line, const std::string& where) {
  const auto space = line.find_last_of(" \t");
  if (space == std::string_view::npos) return {line, std::nullopt, {}};
  const std::string_view word = line.substr(space + 1);
  const std::string_view value = Trimmed(line.substr(0, space));
  const std::string_view digits = word.substr(word[0] == 'x' || word[0] == 'X' ? 1 : 0);
  const bool looks = !digits.empty() && digits[0] >= '0' && digits[0] <= '9';
  if (!looks || !ReadValue(value).Value) return {line, std::nullopt, {}};
  long long count = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9' || count > 1000000000) {
      return {value, std::nullopt,
              // TRANSLATORS: {1} the line's number ("12"), {2} the word as typed ("three"); 3 and
              // x3 stay as they are.
              Fill(Tr("stock line {1}: '{2}' is no quantity such as 3 or x3"),
                   {where, ShownWord(word)})};
    }
    count = count * 10 + (c - '0');
  }
  if (count == 0) {
    return {
        value, std::nullopt,
        // TRANSLATORS: {1} the line's number ("12").
        Fill(Tr("stock line {1}: a quantity of 0 is no part to use; leave the line out"), {where})};
  }
  return {value, static_cast<int>(std::min<long long>(count, kAnyQuantity)), {}};
}

}  // namespace

TStockReading ReadStock(std::string_view text) {
  TStockReading reading;
  std::vector<std::pair<TDecimal, int>> lines;
  bool counted = false;
  int number = 0;
  while (!text.empty()) {
    ++number;
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    line = Trimmed(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    const std::string where = std::to_string(number);
    const TQuantity quantity = SplitQuantity(line, where);
    if (!quantity.Error.empty()) {
      reading.Error = quantity.Error;
      return reading;
    }
    const TValueReading value = ReadValue(quantity.Value);
    if (!value.Value) {
      // TRANSLATORS: {1} the line's number ("12"), {2} the line as typed ("4k7k"), {3} why, a
      // sentence of the value reader as a clause ("only one unit letter").
      reading.Error = Fill(Tr("stock line {1}: cannot read '{2}': {3}"),
                           {where, ShownWord(line), AsClause(value.Error)});
      return reading;
    }
    if (*value.Value <= TDecimal{}) {
      // The reader refuses a negative value: this one is 0.
      // TRANSLATORS: {1} the line's number ("12"), {2} the value on it, "0"
      // (French says "0 ohm").
      reading.Error = Fill(TrN("stock line {1}: a part of {2} ohm is no resistor",
                               "stock line {1}: a part of {2} ohms is no resistor", 0),
                           {where, OhmsText(*value.Value)});
      return reading;
    }
    counted = counted || quantity.Count.has_value();
    lines.emplace_back(*value.Value, quantity.Count.value_or(kAnyQuantity));
  }
  if (lines.empty()) {
    reading.Error = Tr("the stock list holds no value (one value per line, # for comments)");
    return reading;
  }
  std::sort(lines.begin(), lines.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [part, count] : lines) {
    if (!reading.Parts.empty() && reading.Parts.back() == part) {
      reading.Quantities.back() = std::min(kAnyQuantity, reading.Quantities.back() + count);
      continue;
    }
    reading.Parts.push_back(part);
    reading.Quantities.push_back(count);
  }
  if (!counted) reading.Quantities.clear();
  return reading;
}

std::vector<TDecimal> WithoutValues(std::vector<TDecimal> parts,
                                    const std::vector<TDecimal>& excluded,
                                    std::vector<int>* quantities) {
  std::vector<TDecimal> kept;
  std::vector<int> counts;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (std::find(excluded.begin(), excluded.end(), parts[i]) != excluded.end()) continue;
    kept.push_back(parts[i]);
    if (quantities != nullptr && !quantities->empty()) counts.push_back((*quantities)[i]);
  }
  if (quantities != nullptr && !quantities->empty()) *quantities = std::move(counts);
  return kept;
}

}  // namespace vantorel
