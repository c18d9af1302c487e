// A real E192 divider search superseded through the live search: it stops
// within a few tens of milliseconds of the next request (measured against
// the same search run to its end), and its answer never shows.

#include <gtest/gtest.h>

#include <QProgressBar>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <iostream>
#include <string>
#include <vector>

#include "core/code/e_series.h"
#include "core/networks/divider_search.h"
#include "core/networks/part_supply.h"
#include "workbench/live_search.h"

namespace vantorel {
namespace {

using TClock = std::chrono::steady_clock;
using std::chrono::milliseconds;

double Milliseconds(TClock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

// One of the slowest E192 searches the divider page can ask for: a total
// within 99% of 100K, a 10K load, the best 20 of each count.
TDividerRequest SlowRequest() {
  TDividerRequest request;
  request.Ratio = mpq_class(6612, 10000);
  request.Load = TDividerLoad::Total;
  request.LoadOhms = TDecimal{1, 5};
  request.Within = mpq_class(99, 100);
  request.OutputLoad = TDecimal{1, 4};
  request.Top = 20;
  return request;
}

TEST(Cancelling, ASupersededE192SearchStopsWithinTensOfMilliseconds) {
  const std::vector<TDecimal> parts =
      SeriesParts(*ESeriesByName("E192"), TDecimal{1, 0}, TDecimal{1, 7});
  const TDividerRequest request = SlowRequest();
  const TClock::time_point aloneBegun = TClock::now();
  ASSERT_FALSE(BestDividers(parts, request).empty());
  const TClock::duration alone = TClock::now() - aloneBegun;
  ASSERT_GT(alone, milliseconds(150)) << "too quick to tell a stop from an end";

  QProgressBar bar;
  TLiveSearch search{&bar};
  std::vector<std::string> shown;
  std::atomic<bool> started = false, cancelled = false;
  search.Start([&](const TSearchControl& control) -> TLiveSearch::TShow {
    started = true;
    try {
      BestDividers(parts, request, &control);
    } catch (const TSearchCancelled&) {
      cancelled = true;
      throw;
    }
    return [&shown] { shown.emplace_back("superseded"); };
  });
  ASSERT_TRUE(QTest::qWaitFor([&] { return started.load(); }, 5000));
  QTest::qWait(30);  // well inside the search
  std::promise<TClock::time_point> nextBegan;
  const TClock::time_point superseded = TClock::now();
  search.Start([&](const TSearchControl&) -> TLiveSearch::TShow {
    nextBegan.set_value(TClock::now());
    return [&shown] { shown.emplace_back("next"); };
  });
  const double stop = Milliseconds(nextBegan.get_future().get() - superseded);
  std::cout << "superseded after 30 ms of a " << Milliseconds(alone)
            << " ms search: the next began " << stop << " ms later\n";
  // 40 ms on a build where this search takes half a second or less (it
  // takes about 0.4 s optimised); a build ten times slower (the sanitizers')
  // looks at the cancel flag ten times less often.
  EXPECT_LT(stop, 40.0 * std::max(1.0, Milliseconds(alone) / 500.0));
  EXPECT_TRUE(cancelled) << "the superseded search ended by TSearchCancelled";
  QTest::qWait(static_cast<int>(Milliseconds(alone)));  // time for a stale answer to arrive
  EXPECT_EQ(shown, std::vector<std::string>{"next"});
}

}  // namespace
}  // namespace vantorel
