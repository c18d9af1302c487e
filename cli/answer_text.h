// SPDX-License-Identifier: MIT
#pragma once
// How the verbs write their answers: numbers as JSON and lines of columns.
// The numbers' texts are the core's (core/networks/number_text.h), which the
// workbench writes its numbers with too.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "core/code/decimal.h"
#include "core/networks/number_text.h"

namespace vantorel::cli {

// An exact decimal as the shortest JSON number that names it (exact for up
// to 15 significant digits, as every value read and every code's has).
nlohmann::ordered_json JsonNumber(const TDecimal& value);

// Lines of columns, each column as wide as its widest cell in a terminal's columns,
// three spaces apart.
std::string Table(const std::vector<std::vector<std::string>>& rows);

}  // namespace vantorel::cli
