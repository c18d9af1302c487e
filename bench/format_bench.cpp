// The cost of writing a resistance: FormatOhms and ResultLine over a spread
// of values, against one snprintf("%7.4f") of the same values, which is the
// fixed-point step the formatter replaces with exact digits.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "core/colour_code.h"

namespace vantorel {
namespace {

// Every value a 5-band resistor can show from a sample of digit bands, and
// a few that need both roundings.
std::vector<double> Spread() {
  std::vector<double> values{7426450, 0.92745, 1234.5, 12.34567, 0.123456, 9.99996, 2.5e9};
  for (const int digits : {100, 162, 220, 330, 470, 499, 680, 910, 999}) {
    for (const int row : {0, 1, 2, 3, 4, 5, 6, 10, 11})
      values.push_back(digits * *RowMultiplier(row));
  }
  return values;
}

const std::vector<double> kValues = Spread();

void BM_FormatOhms(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FormatOhms(kValues[i]));
    if (++i == kValues.size()) i = 0;
  }
}
BENCHMARK(BM_FormatOhms);

// The fixed-point step alone, as a C library does it, on the same values
// already scaled to their unit.
void BM_SnprintfBaseline(benchmark::State& state) {
  std::vector<double> scaled;
  scaled.reserve(kValues.size());
  for (const double v : kValues)
    scaled.push_back(v >= 1e9 ? v / 1e9 : v >= 1e6 ? v / 1e6 : v >= 1e3 ? v / 1e3 : v);
  char buffer[64];
  std::size_t i = 0;
  for (auto _ : state) {
    std::snprintf(buffer, sizeof buffer, "%7.4f", scaled[i]);
    benchmark::DoNotOptimize(buffer);
    if (++i == scaled.size()) i = 0;
  }
}
BENCHMARK(BM_SnprintfBaseline);

void BM_ResultLine(benchmark::State& state) {
  InitColorTable();
  SetFiveBandStart();
  int step = 0;
  for (auto _ : state) {
    PickFirstDigit(1 + step % 9);
    PickMultiplier(step % 7);
    PickTolerance(step % 2 == 0 ? rows::Brown : rows::Blue);
    benchmark::DoNotOptimize(ResultLine());
    ++step;
  }
}
BENCHMARK(BM_ResultLine);

}  // namespace
}  // namespace vantorel

BENCHMARK_MAIN();
