#include "core/networks/pair_table.h"

#include <tuple>

namespace vantorel {

std::vector<double> PartDoubles(const std::vector<TDecimal>& parts) {
  std::vector<double> values;
  values.reserve(parts.size());
  for (const TDecimal& part : parts) values.push_back(ToDouble(part));
  return values;
}

TPairTable MakePairTable(const std::vector<double>& parts, TPairJoin join) {
  struct TEntry {
    double value;
    std::uint32_t first, second;
  };
  std::vector<TEntry> entries;
  entries.reserve(parts.size() * (parts.size() + 1) / 2);
  for (std::uint32_t j = 0; j < parts.size(); ++j) {
    for (std::uint32_t i = 0; i <= j; ++i) {
      const double a = parts[i], b = parts[j];
      entries.push_back({join == TPairJoin::Series ? a + b : a * b / (a + b), i, j});
    }
  }
  std::sort(entries.begin(), entries.end(), [](const TEntry& x, const TEntry& y) {
    return std::tie(x.value, x.second, x.first) < std::tie(y.value, y.second, y.first);
  });
  TPairTable table;
  table.Values.reserve(entries.size());
  table.First.reserve(entries.size());
  table.Second.reserve(entries.size());
  for (const TEntry& entry : entries) {
    if (!table.Values.empty() && table.Values.back() == entry.value) continue;
    table.Values.push_back(entry.value);
    table.First.push_back(entry.first);
    table.Second.push_back(entry.second);
  }
  return table;
}

}  // namespace vantorel
