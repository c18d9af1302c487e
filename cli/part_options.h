#pragma once
// What combine and divider read alike: resistances given to options, and
// the parts (--series and --range, or --stock; --exclude).

#include <gmpxx.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/code/decimal.h"

namespace vantorel::cli {

struct TCommandLine;

// A positive resistance given to `option` ("--total"), as written.
TDecimal ReadOhms(std::string_view option, const std::string& text);

// A plain positive decimal given to `option`: a ratio, a voltage (with
// unit "Vv", a V after it is allowed), a percentage ("%%": a % after it).
mpq_class ReadNumber(std::string_view option, std::string text, std::string_view unit);

// The parts' tolerance as a fraction: --tolerance PERCENT (above 0, below
// 100), else what the series is made for, or for a stock list kStockTolerance.
mpq_class ReadTolerance(const TCommandLine& line);

// The parts from the stock list (--stock FILE, - for standard input) or the
// E-series (--series) over the range (--range LOW..HIGH), less every
// --exclude; ascending, never empty. `quantities`, where given, gets how
// often each may be used (ReadStock's Quantities; empty for any number).
std::vector<TDecimal> ReadParts(const TCommandLine& line, std::vector<int>* quantities = nullptr);

}  // namespace vantorel::cli
