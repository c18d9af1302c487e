// The series verb in-process: 100,000 values, each read as typed and run
// through every E-series (membership, nearest members, deviations) into the
// text the command prints (goal: well under a second for all of them).
// Decoding and encoding in-process are measured alongside, for scale.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "cli/verbs.h"

namespace vantorel::cli {
namespace {

constexpr int kValueCount = 100000;

// 100,000 different values from 1 ohm to 99.999 megohms, 3 to 5 significant
// digits, most of them members of no series.
std::vector<std::string> Values() {
  std::vector<std::string> values;
  values.reserve(kValueCount);
  const char* units[] = {"R", "K", "M"};
  for (int i = 0; i < kValueCount; ++i) {
    const int digits = 100 + i % 99900;  // 100 to 99999
    const int hundredths = digits % 100;
    values.push_back(std::to_string(digits / 100) + (hundredths < 10 ? ".0" : ".") +
                     std::to_string(hundredths) + units[i / 33334]);
  }
  return values;
}

void BM_Series100k(benchmark::State& state) {
  const std::vector<std::string> values = Values();
  for (auto _ : state) {
    for (const std::string& value : values) {
      benchmark::DoNotOptimize(Series({value, TOutput::Text}));
    }
  }
  state.counters["values"] = kValueCount;
}
BENCHMARK(BM_Series100k)->Unit(benchmark::kMillisecond);

void BM_Series100kJson(benchmark::State& state) {
  const std::vector<std::string> values = Values();
  for (auto _ : state) {
    for (const std::string& value : values) {
      benchmark::DoNotOptimize(Series({value, TOutput::Json}));
    }
  }
}
BENCHMARK(BM_Series100kJson)->Unit(benchmark::kMillisecond);

void BM_Decode(benchmark::State& state) {
  const TDecodeArguments arguments{{"brown", "blue", "red", "orange", "brown", "brown"},
                                   TOutput::Text};
  for (auto _ : state) benchmark::DoNotOptimize(Decode(arguments));
}
BENCHMARK(BM_Decode);

void BM_Encode(benchmark::State& state) {
  TEncodeArguments arguments;
  arguments.Value = "4.75K";
  for (auto _ : state) benchmark::DoNotOptimize(Encode(arguments));
}
BENCHMARK(BM_Encode);

}  // namespace
}  // namespace vantorel::cli

BENCHMARK_MAIN();
