// SPDX-License-Identifier: MIT
#include "cli/answer_text.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/messages/display_width.h"

namespace vantorel::cli {

// An exact decimal as the shortest JSON number that names it: whole values
// as integers (4700, 999000000000), others through the nearest double, whose
// shortest form is the decimal itself for up to 15 significant digits (4.7,
// 0.22), which is all a typed value may have; and as every value read lies
// from 10^-6 to 10^15 ohms, no value comes out as 0 or in a long exponent.
nlohmann::ordered_json JsonNumber(const TDecimal& value) {
  const TDecimal v = Normalised(value);
  if (v.Exponent >= 0 && v.Exponent <= 18) {
    std::int64_t whole = v.Significand;
    bool fits = true;
    for (int i = 0; i < v.Exponent && fits; ++i) {
      fits = whole <= std::numeric_limits<std::int64_t>::max() / 10;
      whole *= fits ? 10 : 1;
    }
    if (fits) return whole;
  }
  return ToDouble(v);
}

// Each cell padded by the columns it takes on a terminal (an ideograph
// two, a combining mark none), so headings in any language line up.
std::string Table(const std::vector<std::vector<std::string>>& rows) {
  std::vector<std::size_t> widths;
  for (const auto& row : rows) {
    widths.resize(std::max(widths.size(), row.size()));
    for (std::size_t i = 0; i < row.size(); ++i)
      widths[i] = std::max(widths[i], DisplayWidth(row[i]));
  }
  std::string text;
  for (const auto& row : rows) {
    std::string line;
    for (std::size_t i = 0; i < row.size(); ++i) {
      line += row[i];
      if (i + 1 < row.size()) line += std::string(widths[i] - DisplayWidth(row[i]) + 3, ' ');
    }
    text += line + "\n";
  }
  return text;
}

}  // namespace vantorel::cli
