#pragma once
// divider's answers as text and as JSON: the divider, its ratio or output
// voltage, the range at the parts' tolerance, and at --vin the current and
// each side's power with the rating it needs.

#include <gmpxx.h>

#include <optional>
#include <string>
#include <vector>

#include "core/networks/divider_search.h"

namespace vantorel::cli {

struct TDividerShown {
  const TDividerRequest& Request;
  std::optional<mpq_class> Vin;
  bool DefaultTotal = false;  // no --total or --impedance: kDefaultDividerTotal
};

// One JSON object a line.
std::string DividerJsonLines(const std::vector<TDividerAnswer>& answers,
                             const TDividerShown& shown);
// A line of headings, then one line an answer; first the default total where it was taken.
std::string DividerTable(const std::vector<TDividerAnswer>& answers, const TDividerShown& shown);

}  // namespace vantorel::cli
