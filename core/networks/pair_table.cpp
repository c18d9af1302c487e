#include "core/networks/pair_table.h"

#include <array>
#include <bit>
#include <cstddef>
#include <utility>

namespace vantorel {

namespace {

struct TEntry {
  double value;
  std::uint32_t first, second;
};

std::uint64_t Key(const TEntry& e) { return std::bit_cast<std::uint64_t>(e.value); }

// Within runs of entries whose keys share their high half, orders by the
// whole key, keeping the order among equal ones: by insertion where a run
// is short, as runs almost always are (the high half holds 20 bits of the
// mantissa: values a millionth apart), else by a stable sort.
void OrderRuns(std::vector<TEntry>& entries) {
  const std::size_t n = entries.size();
  for (std::size_t from = 0; from < n;) {
    std::size_t to = from + 1;
    while (to < n && Key(entries[to]) >> 32 == Key(entries[from]) >> 32) ++to;
    if (to - from > 64) {
      std::stable_sort(entries.begin() + static_cast<std::ptrdiff_t>(from),
                       entries.begin() + static_cast<std::ptrdiff_t>(to),
                       [](const TEntry& x, const TEntry& y) { return Key(x) < Key(y); });
    } else {
      for (std::size_t i = from + 1; i < to; ++i) {
        const TEntry e = entries[i];
        std::size_t j = i;
        for (; j > from && Key(entries[j - 1]) > Key(e); --j) entries[j] = entries[j - 1];
        entries[j] = e;
      }
    }
    from = to;
  }
}

// A least-significant-digit radix sort on the high half of the value's
// bits (a positive double orders as its bits read as an unsigned integer
// do), eleven bits a pass, a pass left out where every entry has the same
// digit, then OrderRuns for the low half. It is stable, so entries made in
// the order (second, first) keep that order among equal values. Each pass
// over E192's table takes a few milliseconds; `steps` is told after each.
// (About three times as fast here as std::sort with the three-way
// comparison, which was half of combine's time.)
void SortEntries(std::vector<TEntry>& entries, TSearchSteps* steps) {
  constexpr int kBits = 11;
  constexpr std::size_t kBuckets = std::size_t{1} << kBits;
  constexpr int kPasses = 3;  // bits 32 to 64
  const std::size_t n = entries.size();
  const auto digit = [](const TEntry& e, int pass) {
    return static_cast<std::size_t>((Key(e) >> (32 + pass * kBits)) & (kBuckets - 1));
  };
  std::vector<std::array<std::size_t, kBuckets>> counts(kPasses);
  for (auto& count : counts) count.fill(0);
  for (const TEntry& e : entries) {
    for (int pass = 0; pass < kPasses; ++pass)
      ++counts[static_cast<std::size_t>(pass)][digit(e, pass)];
  }
  if (steps != nullptr) steps->Check();
  std::vector<TEntry> other(n);
  for (int pass = 0; pass < kPasses; ++pass) {
    std::array<std::size_t, kBuckets>& count = counts[static_cast<std::size_t>(pass)];
    if (n == 0 || count[digit(entries[0], pass)] == n) continue;
    std::size_t at = 0;
    for (std::size_t& c : count) at += std::exchange(c, at);
    for (const TEntry& e : entries) other[count[digit(e, pass)]++] = e;
    entries.swap(other);
    if (steps != nullptr && steps->Watched()) steps->Along(static_cast<double>(pass + 1) / kPasses);
  }
  OrderRuns(entries);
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
