#pragma once
// The parts a network search may use: the values of an E-series over a range
// of decades, or a stock list ("what is in my drawer"), less the values left
// out. Each part may be used any number of times.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/code/decimal.h"
#include "core/code/e_series.h"

namespace vantorel {

// What a stock list may hold, so that reading and searching it stay bounded
// in time and memory: lines of at most this many characters, at most this
// many lines, and at most this many different values.
inline constexpr std::size_t kMostStockLineCharacters = 200;
inline constexpr std::size_t kMostStockLines = 100000;
inline constexpr std::size_t kMostStockParts = 5000;

// The default range: 1 ohm to 10 megohms.
inline constexpr TDecimal kDefaultLowestPart{1, 0};
inline constexpr TDecimal kDefaultHighestPart{1, 7};

// Every value of the series from `lowest` to `highest`, both included,
// ascending: E3 from 10 to 1K is 10, 22, 47, 100, 220, 470, 1K.
std::vector<TDecimal> SeriesParts(const TESeries& series, const TDecimal& lowest,
                                  const TDecimal& highest);

// A stock list, one value per line in any form the value reader takes,
// optionally followed by how many the drawer holds ("4k7 3" or "4k7 x3");
// `#` starts a comment, blank lines are skipped. Values ascending, each
// once; a value on several lines has their quantities added up. Error: one
// phrase naming the line ("line 3: cannot read 'abc': ..."; a quantity of 0
// or one that is no whole number), or saying the list holds no value.
struct TStockReading {
  std::vector<TDecimal> Parts;
  // How often each part may be used, in the order of Parts: its quantity,
  // kAnyQuantity for a line that gives none or for more than that; empty
  // when no line gives a quantity.
  std::vector<int> Quantities;
  std::string Error;
};
// As many as any network of four parts takes.
inline constexpr int kAnyQuantity = 4;
TStockReading ReadStock(std::string_view text);

// The parts without those equal to any of `excluded`; their quantities,
// where given, lose the same places.
std::vector<TDecimal> WithoutValues(std::vector<TDecimal> parts,
                                    const std::vector<TDecimal>& excluded,
                                    std::vector<int>* quantities = nullptr);

}  // namespace vantorel
