// combine and divider against their floor: sorting the series' two-resistor
// values once (every series and parallel value of two parts, as doubles),
// in the same run. The searches build and sort the same tables themselves
// and then solve each network shape for its missing part, so the goal is at
// most 4 times the floor. Also: how the time grows with the decades.
//
//   network_bench [--benchmark_filter=...]
// prints Google Benchmark's table, then one line of ratios per series.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "core/code/e_series.h"
#include "core/networks/divider_search.h"
#include "core/networks/network_search.h"
#include "core/networks/part_supply.h"

namespace vantorel {
namespace {

// A target no network of E-series values hits exactly, so every count is searched.
constexpr TDecimal kTarget{31415927, -4};  // 3141.5927 ohms

std::vector<TDecimal> Parts(const char* series, const TDecimal& low, const TDecimal& high) {
  return SeriesParts(*ESeriesByName(series), low, high);
}

void SortPairs(benchmark::State& state, const std::vector<TDecimal>& parts) {
  std::vector<double> values;
  values.reserve(parts.size());
  for (const TDecimal& part : parts) values.push_back(ToDouble(part));
  for (auto _ : state) {
    std::vector<double> pairs;
    pairs.reserve(values.size() * (values.size() + 1));
    for (std::size_t j = 0; j < values.size(); ++j) {
      for (std::size_t i = 0; i <= j; ++i) {
        pairs.push_back(values[i] + values[j]);
        pairs.push_back(values[i] * values[j] / (values[i] + values[j]));
      }
    }
    std::sort(pairs.begin(), pairs.end());
    benchmark::DoNotOptimize(pairs.data());
  }
  state.counters["parts"] = static_cast<double>(parts.size());
}

// With `watched`, a search control as the command gives one on a terminal:
// its flag looked at and its progress told, so that its cost shows.
void Combine(benchmark::State& state, const std::vector<TDecimal>& parts, bool watched) {
  TSearchControl control;
  control.Progress = [](int percent) { benchmark::DoNotOptimize(percent); };
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        BestNetworks(parts, kTarget, kMostNetworkParts, watched ? &control : nullptr));
  }
}

void Divider(benchmark::State& state, const std::vector<TDecimal>& parts, bool watched) {
  TDividerRequest request;
  request.Ratio = mpq_class(314159, 1000000);
  request.Load = TDividerLoad::Total;
  request.LoadOhms = {10, 3};
  TSearchControl control;
  control.Progress = [](int percent) { benchmark::DoNotOptimize(percent); };
  for (auto _ : state)
    benchmark::DoNotOptimize(BestDividers(parts, request, watched ? &control : nullptr));
}

// Keeps each run's real time by name for the ratios at the end.
class TRatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  double Time(const std::string& name) const {
    const auto found = m_times.find(name);
    return found == m_times.end() ? 0 : found->second;
  }

 private:
  std::map<std::string, double> m_times;
};

void Register(const std::string& name, const std::vector<TDecimal>& parts) {
  benchmark::RegisterBenchmark(("SortPairs/" + name).c_str(), SortPairs, parts)
      ->Unit(benchmark::kMillisecond);
  for (const bool watched : {false, true}) {
    const std::string suffix = (watched ? "Watched/" : "/") + name;
    benchmark::RegisterBenchmark(("Combine" + suffix).c_str(), Combine, parts, watched)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Divider" + suffix).c_str(), Divider, parts, watched)
        ->Unit(benchmark::kMillisecond);
  }
}

}  // namespace
}  // namespace vantorel

int main(int argc, char** argv) {
  using namespace vantorel;
  std::vector<std::string> names;
  for (const char* series : {"E24", "E96", "E192"}) {
    names.push_back(series);
    Register(series, Parts(series, kDefaultLowestPart, kDefaultHighestPart));
  }
  // E96 over fewer decades: 1K to 10K (1), 100 to 100K (3), 1 to 10M (7, above).
  names.push_back("E96-1decade");
  Register(names.back(), Parts("E96", {1, 3}, {1, 4}));
  names.push_back("E96-3decades");
  Register(names.back(), Parts("E96", {1, 2}, {1, 5}));
  benchmark::Initialize(&argc, argv);
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf(
      "\nRatio to sorting the two-resistor values once (goal: E192 at most 1.5;\n"
      "watched: with a search control)\n");
  for (const std::string& name : names) {
    const double floor = reporter.Time("SortPairs/" + name);
    if (floor <= 0) continue;
    std::printf(
        "%-14s sort %8.2f ms   combine %6.2f x   divider %6.2f x   watched %6.2f x %6.2f x\n",
        name.c_str(), floor, reporter.Time("Combine/" + name) / floor,
        reporter.Time("Divider/" + name) / floor, reporter.Time("CombineWatched/" + name) / floor,
        reporter.Time("DividerWatched/" + name) / floor);
  }
  benchmark::Shutdown();
  return 0;
}
