#pragma once
// Searches that follow the input: each runs on a worker thread of its own
// page, the next request supersedes the one running (its answer is dropped,
// never shown), a search longer than a second shows a progress bar in the
// page (busy until the search says how far it is), and Stop() ends it.
//
// A search is a function of its TSearchControl (core/networks/search_control.h),
// which it hands to BestNetworks or BestDividers: the next request, Stop()
// and the page's end set its Cancelled, and its TSearchCancelled ends the
// search quietly; its Progress, told on the searching thread, moves the bar
// on the window's thread. It returns what shows its answer, which runs on
// the window's thread and only while the search is still the page's latest.

#include <QObject>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "core/networks/search_control.h"

class QProgressBar;
class QTimer;

namespace vantorel {

class TLiveSearch final : public QObject {
  Q_OBJECT
 public:
  using TShow = std::function<void()>;
  using TWork = std::function<TShow(const TSearchControl&)>;

  // `bar` is the page's progress bar, hidden while no search is slow.
  explicit TLiveSearch(QProgressBar* bar, QObject* parent = nullptr);
  ~TLiveSearch() override;
  TLiveSearch(const TLiveSearch&) = delete;
  TLiveSearch& operator=(const TLiveSearch&) = delete;

  // Runs `work`, superseding the search before (one waiting to start is
  // never started).
  void Start(TWork work);
  // Ends the search running, if any: its answer is dropped. True if one ran.
  bool Stop();
  bool Running() const { return m_running; }

 signals:
  // The search ran out of memory: nothing to show.
  void Failed();

 private:
  struct TJob {
    TWork Work;
    std::shared_ptr<TSearchControl> Control;
    std::uint64_t Generation = 0;
  };
  void Serve();
  void Finish(std::uint64_t generation, const TShow& show);
  void ShowProgress(std::uint64_t generation, int percent);
  void Idle();

  QProgressBar* m_bar;
  QTimer* m_slow;
  bool m_running = false;
  std::uint64_t m_generation = 0;             // the latest request's; the window's thread only
  std::shared_ptr<TSearchControl> m_control;  // the latest request's

  std::mutex m_mutex;  // guards m_pending and m_quit
  std::condition_variable m_wake;
  std::optional<TJob> m_pending;
  bool m_quit = false;
  std::thread m_worker;  // made with the first search
};

}  // namespace vantorel
