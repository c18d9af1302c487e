#pragma once
// What combine and divider read alike: resistances given to options, and
// the parts (--series and --range, or --stock; --exclude).

#include <string>
#include <string_view>
#include <vector>

#include "core/code/decimal.h"

namespace vantorel::cli {

struct TCommandLine;

// A positive resistance given to `option` ("--total"), as written.
TDecimal ReadOhms(std::string_view option, const std::string& text);

// The parts from the stock list (--stock FILE, - for standard input) or the
// E-series (--series) over the range (--range LOW..HIGH), less every
// --exclude; ascending, never empty.
std::vector<TDecimal> ReadParts(const TCommandLine& line);

}  // namespace vantorel::cli
