// The live searches: the answer of a superseded or stopped search is never
// shown, a request superseded before it started never runs, and a search
// longer than a second shows the progress bar, busy until it says how far it is.

#include "workbench/live_search.h"

#include <gtest/gtest.h>

#include <QProgressBar>
#include <QTest>
#include <QThread>
#include <atomic>
#include <future>
#include <string>
#include <vector>

namespace vantorel {
namespace {

// Runs the event loop until `done` or five seconds have passed.
template <class TDone>
bool WaitFor(TDone done) {
  return QTest::qWaitFor(done, 5000);
}

class LiveSearch : public ::testing::Test {
 protected:
  QProgressBar bar;
  TLiveSearch search{&bar};
  std::vector<std::string> shown;  // what each show put on screen, in order

  // A search named `name` that waits for `release` (if given) and then shows its name.
  TLiveSearch::TWork Work(const std::string& name, const std::shared_future<void>& release = {},
                          std::atomic<int>* runs = nullptr) {
    return [this, name, release, runs](const TSearchControl&) -> TLiveSearch::TShow {
      if (runs != nullptr) ++*runs;
      if (release.valid()) release.wait();
      return [this, name] { shown.push_back(name); };
    };
  }
};

TEST_F(LiveSearch, TheLatestAnswerIsShownAndASupersededOneNever) {
  std::promise<void> first;
  std::atomic<int> middleRuns = 0;
  search.Start(Work("first", first.get_future().share()));
  QTest::qWait(50);  // the first is running now
  search.Start(Work("middle", {}, &middleRuns));
  search.Start(Work("last"));
  first.set_value();
  ASSERT_TRUE(WaitFor([this] { return !shown.empty(); }));
  QTest::qWait(100);
  EXPECT_EQ(shown, std::vector<std::string>{"last"});
  EXPECT_EQ(middleRuns, 0) << "a request superseded before it started must never run";
  EXPECT_FALSE(search.Running());
}

TEST_F(LiveSearch, AStoppedSearchShowsNothing) {
  std::promise<void> release;
  search.Start(Work("stopped", release.get_future().share()));
  EXPECT_TRUE(search.Running());
  EXPECT_TRUE(search.Stop());
  EXPECT_FALSE(search.Running());
  EXPECT_FALSE(search.Stop()) << "nothing runs any more";
  release.set_value();
  QTest::qWait(200);
  EXPECT_TRUE(shown.empty());
  search.Start(Work("next"));
  ASSERT_TRUE(WaitFor([this] { return !shown.empty(); }));
  EXPECT_EQ(shown, std::vector<std::string>{"next"});
}

TEST_F(LiveSearch, TheProgressBarShowsAfterASecondBusyThenWithThePercentage) {
  std::promise<void> toReport, toEnd;
  std::shared_future<void> report = toReport.get_future().share();
  std::shared_future<void> end = toEnd.get_future().share();
  search.Start([this, report, end](const TSearchControl& control) -> TLiveSearch::TShow {
    report.wait();
    control.Progress(40);
    end.wait();
    return [this] { shown.push_back("slow"); };
  });
  QTest::qWait(700);
  EXPECT_TRUE(bar.isHidden()) << "shown before a second";
  ASSERT_TRUE(WaitFor([this] { return !bar.isHidden(); }));
  EXPECT_EQ(bar.maximum(), 0) << "busy until the search says how far it is";
  toReport.set_value();
  ASSERT_TRUE(WaitFor([this] { return bar.maximum() == 100; }));
  EXPECT_EQ(bar.value(), 40);
  toEnd.set_value();
  ASSERT_TRUE(WaitFor([this] { return !shown.empty(); }));
  EXPECT_TRUE(bar.isHidden()) << "the answer hides the bar";
}

TEST_F(LiveSearch, TheCancelFlagIsSetWhenTheSearchIsSuperseded) {
  std::promise<bool> saw;
  std::promise<void> started;
  search.Start([&](const TSearchControl& control) -> TLiveSearch::TShow {
    started.set_value();
    for (int i = 0; i < 500 && !control.Cancelled; ++i) QThread::msleep(10);
    saw.set_value(control.Cancelled.load());
    return nullptr;
  });
  started.get_future().wait();
  search.Start(Work("after"));
  EXPECT_TRUE(saw.get_future().get());
  ASSERT_TRUE(WaitFor([this] { return !shown.empty(); }));
  EXPECT_EQ(shown, std::vector<std::string>{"after"});
}

}  // namespace
}  // namespace vantorel
