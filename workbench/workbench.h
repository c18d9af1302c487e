#pragma once
// How the rest of the program opens the workbench, the second window of
// standard controls (combinations, dividers, bands, SMD markings, E-series).
// Qt-free, so the program entry can reach it; the window itself is made on
// the first call, so a calculator that never asks for it pays nothing.

#include <optional>
#include <string>
#include <string_view>

namespace vantorel {

enum class TBenchPage { Combination, Divider, Bands, Smd, Series };

// The page a command-line name stands for: "combination", "divider",
// "bands", "smd" or "series"; none for any other word.
std::optional<TBenchPage> BenchPageNamed(std::string_view name);

// Shows the workbench (made on first call, kept after) on `page`, with
// `value` ("162K"; empty: none) put into the page's main field.
void OpenWorkbench(TBenchPage page, const std::string& value);

}  // namespace vantorel
