#pragma once
// What combine and divider write alike: a network as a JSON tree, a
// tolerance as a percentage and a range as people read it.

#include <gmpxx.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "core/networks/resistor_network.h"
#include "core/networks/tolerance.h"

namespace vantorel::cli {

using TJson = nlohmann::ordered_json;

// {"series": [{"ohms": "1000"}, ...]}: a part's ohms exactly, as text.
TJson Tree(const TNetwork& network);

// "5" for 1/20, "0.5" for 1/200: a tolerance as a percentage, exactly.
std::string PercentOf(const mpq_class& fraction);

// Both ends rounded by the one rule and joined: "~2.833K..~3.462K".
std::string RangeText(const TRange& range,
                      const std::function<std::string(const mpq_class&)>& shown);

}  // namespace vantorel::cli
