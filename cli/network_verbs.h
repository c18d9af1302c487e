#pragma once
// combine and divider: the best resistor networks for a value and for a
// voltage divider, from the parsed command line to the text printed. A
// request that cannot be answered throws TUsageError with one line.

#include <string>

namespace vantorel::cli {

struct TCommandLine;

// `target` is the one operand as written.
std::string Combine(const std::string& target, const TCommandLine& line);
std::string Divider(const TCommandLine& line);

}  // namespace vantorel::cli
