// SPDX-License-Identifier: MIT
#pragma once
// How the verbs write their answers: exact and rounded numbers, signed
// percentages, and lines of columns.

#include <gmpxx.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/code/decimal.h"

namespace vantorel::cli {

// A rational as exact text: a terminating decimal in plain notation
// ("4700", "0.0125", "-3.5"), else the reduced fraction ("310500/61").
std::string ExactText(const mpq_class& value);

// A positive rational to `digits` significant digits, half away from zero,
// trailing zeros dropped: 3.29999 to 5 digits is "3.3".
std::string RoundedText(const mpq_class& value, int digits);

// "+0.43%", "-0.0012%", "0%".
std::string SignedPercentText(const TDecimal& percent);

// An exact decimal as the shortest JSON number that names it (exact for up
// to 15 significant digits, as every value read and every code's has).
nlohmann::ordered_json JsonNumber(const TDecimal& value);

// Lines of columns, each column as wide as its widest cell, three spaces apart.
std::string Table(const std::vector<std::vector<std::string>>& rows);

}  // namespace vantorel::cli
