// The search control: progress rises to 100% once per percent, a control
// changes no answer, and a cancel from another thread ends a long search
// with TSearchCancelled soon after it is set.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "core/code/e_series.h"
#include "core/networks/divider_search.h"
#include "core/networks/network_search.h"
#include "core/networks/part_supply.h"

namespace vantorel {
namespace {

// E192 over 1 to 10M: 1,345 parts, the whole search of every count.
std::vector<TDecimal> E192() { return SeriesParts(*ESeriesByName("E192"), {1, 0}, {1, 7}); }

void ExpectRisingToTheEnd(const std::vector<int>& told) {
  ASSERT_FALSE(told.empty());
  for (std::size_t i = 1; i < told.size(); ++i) EXPECT_LT(told[i - 1], told[i]);
  EXPECT_GE(told.front(), 1);
  EXPECT_EQ(told.back(), 100);
  // Told often, not only at the end: most percents of a long search.
  EXPECT_GE(told.size(), 50u);
}

TEST(SearchControl, ProgressRisesOncePerPercentAndChangesNoAnswer) {
  const std::vector<TDecimal> parts = E192();
  const TDecimal target{31415927, -4};
  std::vector<int> told;
  TSearchControl control;
  control.Progress = [&told](int percent) { told.push_back(percent); };
  const std::vector<TNetworkAnswer> watched = BestNetworks(parts, target, 4, &control);
  ExpectRisingToTheEnd(told);
  const std::vector<TNetworkAnswer> plain = BestNetworks(parts, target);
  ASSERT_EQ(watched.size(), plain.size());
  for (std::size_t i = 0; i < plain.size(); ++i) EXPECT_EQ(watched[i].Ohms, plain[i].Ohms);

  TDividerRequest request;
  request.Ratio = mpq_class(314159, 1000000);
  told.clear();
  const std::vector<TDividerAnswer> divided = BestDividers(parts, request, &control);
  ExpectRisingToTheEnd(told);
  const std::vector<TDividerAnswer> alone = BestDividers(parts, request);
  ASSERT_EQ(divided.size(), alone.size());
  for (std::size_t i = 0; i < alone.size(); ++i) EXPECT_EQ(divided[i].Ratio, alone[i].Ratio);
}

// A cancel set from another thread at each of several moments of the search
// (the first percent told, a third, two thirds) ends it within a bound far
// below the search's own time; 250 ms leaves room for a loaded machine and
// the sanitizers' build.
TEST(SearchControl, ACancelFromAnotherThreadEndsTheSearch) {
  const std::vector<TDecimal> parts = E192();
  for (const int at : {1, 33, 66}) {
    for (const bool divider : {false, true}) {
      TSearchControl control;
      std::atomic<bool> reached{false};
      control.Progress = [&reached, at](int percent) {
        if (percent >= at) reached = true;
      };
      std::chrono::steady_clock::time_point set;
      std::thread canceller([&] {
        while (!reached) std::this_thread::yield();
        set = std::chrono::steady_clock::now();
        control.Cancelled = true;
      });
      TDividerRequest request;
      request.Ratio = mpq_class(314159, 1000000);
      bool cancelled = false;
      try {
        if (divider) {
          BestDividers(parts, request, &control);
        } else {
          BestNetworks(parts, {31415927, -4}, 4, &control);
        }
      } catch (const TSearchCancelled&) {
        cancelled = true;
      }
      const auto ended = std::chrono::steady_clock::now();
      canceller.join();
      EXPECT_TRUE(cancelled) << "divider " << divider << " at " << at << "%";
      EXPECT_LT(ended - set, std::chrono::milliseconds(250)) << "divider " << divider;
    }
  }
}

}  // namespace
}  // namespace vantorel
