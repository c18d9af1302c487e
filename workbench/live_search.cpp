#include "workbench/live_search.h"

#include <QMetaObject>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <new>

namespace vantorel {

namespace {

// A search longer than this shows its progress bar.
constexpr int kSlowMilliseconds = 1000;

}  // namespace

TLiveSearch::TLiveSearch(QProgressBar* bar, QObject* parent)
    : QObject(parent), m_bar(bar), m_slow(new QTimer(this)) {
  m_slow->setSingleShot(true);
  m_slow->setInterval(kSlowMilliseconds);
  connect(m_slow, &QTimer::timeout, this, [this] {
    if (!m_running) return;
    m_bar->setRange(0, 0);  // busy, until the search says how far it is
    m_bar->show();
  });
  m_bar->hide();
}

TLiveSearch::~TLiveSearch() {
  {
    const std::lock_guard lock(m_mutex);
    m_quit = true;
    m_pending.reset();
  }
  if (m_control) m_control->Cancelled = true;
  m_wake.notify_one();
  if (m_worker.joinable()) m_worker.join();
}

void TLiveSearch::Start(TWork work) {
  if (m_control) m_control->Cancelled = true;
  ++m_generation;
  m_control = std::make_shared<TSearchControl>();
  // Told on the searching thread, queued to this object: dropped by Qt if
  // the object is gone, and shown on the window's thread.
  m_control->Progress = [this, generation = m_generation](int percent) {
    QMetaObject::invokeMethod(
        this, [this, generation, percent] { ShowProgress(generation, percent); },
        Qt::QueuedConnection);
  };
  {
    const std::lock_guard lock(m_mutex);
    m_pending = TJob{std::move(work), m_control, m_generation};
  }
  m_wake.notify_one();
  if (!m_worker.joinable()) m_worker = std::thread(&TLiveSearch::Serve, this);
  // A search that supersedes a slow one keeps the bar showing.
  if (!m_running) m_slow->start();
  m_running = true;
}

bool TLiveSearch::Stop() {
  if (!m_running) return false;
  if (m_control) m_control->Cancelled = true;
  ++m_generation;
  {
    const std::lock_guard lock(m_mutex);
    m_pending.reset();
  }
  Idle();
  return true;
}

void TLiveSearch::Idle() {
  m_running = false;
  m_slow->stop();
  m_bar->hide();
}

void TLiveSearch::Serve() {
  for (;;) {
    TJob job;
    {
      std::unique_lock lock(m_mutex);
      m_wake.wait(lock, [this] { return m_quit || m_pending; });
      if (m_quit) return;
      job = std::move(*m_pending);
      m_pending.reset();
    }
    const std::uint64_t generation = job.Generation;
    TShow show;
    try {
      show = job.Work(*job.Control);
    } catch (const TSearchCancelled&) {
      continue;  // superseded, stopped or the page gone: nothing to show
    } catch (const std::bad_alloc&) {
      show = nullptr;  // told by Failed(); the next input tries again
    }
    // Queued to this object: dropped by Qt if the object is gone, and run
    // on the window's thread, where the generation is read.
    QMetaObject::invokeMethod(
        this, [this, generation, show = std::move(show)] { Finish(generation, show); },
        Qt::QueuedConnection);
  }
}

void TLiveSearch::Finish(std::uint64_t generation, const TShow& show) {
  if (generation != m_generation) return;  // superseded or stopped: never shown
  Idle();
  if (show) {
    show();
  } else {
    emit Failed();
  }
}

void TLiveSearch::ShowProgress(std::uint64_t generation, int percent) {
  if (generation != m_generation || !m_bar->isVisible()) return;
  m_bar->setRange(0, 100);
  m_bar->setValue(percent);
}

}  // namespace vantorel
