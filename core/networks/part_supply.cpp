#include "core/networks/part_supply.h"

#include <algorithm>
#include <cstdint>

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

TStockReading ReadStock(std::string_view text) {
  TStockReading reading;
  int number = 0;
  while (!text.empty()) {
    ++number;
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    line = Trimmed(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    const TValueReading value = ReadValue(line);
    const std::string where = std::to_string(number);
    if (!value.Value) {
      reading.Error = Fill(Tr("stock line {1}: cannot read '{2}': {3}"),
                           {where, ShownWord(line), AsClause(value.Error)});
      return reading;
    }
    if (*value.Value <= TDecimal{}) {
      reading.Error = Fill(Tr("stock line {1}: a part of {2} ohms is no resistor"),
                           {where, OhmsText(*value.Value)});
      return reading;
    }
    reading.Parts.push_back(*value.Value);
  }
  if (reading.Parts.empty()) {
    reading.Error = Tr("the stock list holds no value (one value per line, # for comments)");
    return reading;
  }
  SortUnique(reading.Parts);
  return reading;
}

std::vector<TDecimal> WithoutValues(std::vector<TDecimal> parts,
                                    const std::vector<TDecimal>& excluded) {
  std::erase_if(parts, [&](const TDecimal& part) {
    return std::find(excluded.begin(), excluded.end(), part) != excluded.end();
  });
  return parts;
}

}  // namespace vantorel
