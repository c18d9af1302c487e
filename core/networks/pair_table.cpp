#include "core/networks/pair_table.h"

#include <cstddef>
#include <tuple>

namespace vantorel {

namespace {

struct TEntry {
  double value;
  std::uint32_t first, second;
};

bool Before(const TEntry& x, const TEntry& y) {
  return std::tie(x.value, x.second, x.first) < std::tie(y.value, y.second, y.first);
}

// Runs this long sort in about a millisecond; a merge pass over the whole
// of E192's table takes a few.
constexpr std::size_t kRun = std::size_t{1} << 14;

// Sorts run by run, then merges the runs in pairs into a second buffer and
// back, telling `steps` after each run and each merge: the runs are about
// half of the work, the passes of merges the rest.
void SortEntries(std::vector<TEntry>& entries, TSearchSteps* steps) {
  const std::size_t n = entries.size();
  double done = 0, whole = 2 * static_cast<double>(n);
  const auto check = [steps, &done, &whole](std::size_t work) {
    done += static_cast<double>(work);
    if (steps != nullptr && steps->Watched()) steps->Along(std::min(1.0, done / whole));
  };
  for (std::size_t from = 0; from < n; from += kRun) {
    const auto begin = entries.begin() + static_cast<std::ptrdiff_t>(from);
    const std::size_t length = std::min(kRun, n - from);
    std::sort(begin, begin + static_cast<std::ptrdiff_t>(length), Before);
    check(length);
  }
  if (n <= kRun) return;
  std::size_t passes = 0;
  for (std::size_t width = kRun; width < n; width *= 2) ++passes;
  whole = static_cast<double>(n) * static_cast<double>(1 + passes);
  std::vector<TEntry> other(n);
  for (std::size_t width = kRun; width < n; width *= 2) {
    for (std::size_t from = 0; from < n; from += 2 * width) {
      const auto at = [&](std::size_t k) {
        return entries.begin() + static_cast<std::ptrdiff_t>(std::min(k, n));
      };
      std::merge(at(from), at(from + width), at(from + width), at(from + 2 * width),
                 other.begin() + static_cast<std::ptrdiff_t>(from), Before);
      check(std::min(2 * width, n - from));
    }
    entries.swap(other);
  }
}

}  // namespace

std::vector<double> PartDoubles(const std::vector<TDecimal>& parts) {
  std::vector<double> values;
  values.reserve(parts.size());
  for (const TDecimal& part : parts) values.push_back(ToDouble(part));
  return values;
}

TPairTable MakePairTable(const std::vector<double>& parts, TPairJoin join, TSearchSteps* steps,
                         bool keepTies) {
  std::vector<TEntry> entries;
  entries.reserve(parts.size() * (parts.size() + 1) / 2);
  for (std::uint32_t j = 0; j < parts.size(); ++j) {
    for (std::uint32_t i = 0; i <= j; ++i) {
      const double a = parts[i], b = parts[j];
      entries.push_back({join == TPairJoin::Series ? a + b : a * b / (a + b), i, j});
    }
    if (steps != nullptr) steps->Step();
  }
  SortEntries(entries, steps);
  TPairTable table;
  table.Values.reserve(entries.size());
  table.First.reserve(entries.size());
  table.Second.reserve(entries.size());
  for (const TEntry& entry : entries) {
    if (!keepTies && !table.Values.empty() && table.Values.back() == entry.value) continue;
    table.Values.push_back(entry.value);
    table.First.push_back(entry.first);
    table.Second.push_back(entry.second);
  }
  return table;
}

}  // namespace vantorel
