#pragma once
// The Divider page's results: one table of columns over its answers, and
// the rows, line and news a search's answers are shown as.

#include <gmpxx.h>

#include <array>
#include <optional>
#include <vector>

#include "core/networks/divider_search.h"
#include "workbench/answer_area.h"
#include "workbench/results_table.h"

namespace vantorel {

// An answer with the input voltage it was asked for, if any.
struct TDividerRow {
  TDividerAnswer Answer;
  std::optional<mpq_class> Vin;
};

extern const std::array<TColumn<TDividerRow>, 7> kDividerColumns;
// Shown after those when the input voltage is given (core/networks/divider_power.h).
extern const std::array<TColumn<TDividerRow>, 3> kDividerPowerColumns;

// What the answers were searched for.
struct TDividerAsked {
  const TDividerRequest& Request;
  std::optional<mpq_class> Vin;
  bool DefaultTotal = false;  // no total or impedance chosen: kDefaultDividerTotal
};

TShownAnswers ShownDividers(const std::vector<TDividerAnswer>& answers, const TDividerAsked& asked);

}  // namespace vantorel
