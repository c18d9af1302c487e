// The cost of the pointer and key paths inside the running window
// (offscreen): one move over a swatch column, one accepted click (pick,
// fill, result redraw and the repaint of what changed), key moves, key
// picks, typed values and a held key, each from Qt's event to the end of the
// repaint. Also counts, per action, the pixels repainted and the changes
// told to screen readers (a listener stands in for one).

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/state/resistor.h"
#include "platform/window_font.h"
#include "platform/window_host.h"
#include "tests/support/paint_counter.h"
#include "ui/main_form.h"

namespace vantorel {
namespace {

struct TRunningWindow {
  TRunningWindow() : host(form), painted(host) {
    host.ShowForm();
    Settle();
    form.OnAccessibleChange = [this](TAccessibleId, TAccessibleChange) { ++accessibleEvents; };
  }
  // On the first screen of the device pixel ratio, when there is one.
  explicit TRunningWindow(double ratio) : TRunningWindow() {
    for (QScreen* screen : QGuiApplication::screens()) {
      if (screen->devicePixelRatio() == ratio) {
        host.setScreen(screen);
        host.move(screen->geometry().topLeft());
        Settle();
        break;
      }
    }
  }
  // Twice: a repaint that a key posts while the first pass runs would
  // otherwise land in the next timed action (typing a value before Enter
  // showed it: its strip redraw was timed with Enter's, 1.4% of a frame
  // against 0.9%).
  static void Settle() {
    QApplication::processEvents();
    QApplication::processEvents();
  }
  void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, at, host.mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(&host, &event);
  }
  void Key(int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&host, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(&host, &release);
  }
  void Move(QPoint at) { Send(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton); }
  void Click(QPoint at) {
    Move(at);
    Send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
  }
  // The middle of a swatch row.
  static QPoint Row(const TImage& column, int row) {
    return {column.Left() + 7, column.Top() + row * 15 + 7};
  }

  void Type(const char* text) {
    for (const char* c = text; *c != 0; ++c) {
      // Qt's key code of a letter or digit is its upper-case character.
      const QChar character(*c);
      QKeyEvent press(QEvent::KeyPress, character.toUpper().unicode(), Qt::NoModifier,
                      QString(character));
      QApplication::sendEvent(&host, &press);
    }
  }

  TfmRes form;
  TWindowHost host;
  test::TPaintCounter painted;
  std::uint64_t accessibleEvents = 0;
};

// Per timed action: the changes told to screen readers and the pixels
// repainted since `events` and `pixels` were read.
void CountPerAction(benchmark::State& state, const TRunningWindow& window, std::uint64_t events,
                    std::uint64_t pixels) {
  state.counters["accessible_events"] = benchmark::Counter(
      static_cast<double>(window.accessibleEvents - events), benchmark::Counter::kAvgIterations);
  state.counters["repainted_pixels"] = benchmark::Counter(
      static_cast<double>(window.painted.Pixels() - pixels), benchmark::Counter::kAvgIterations);
}

// Tolerance hints: the strip is cleared and the text drawn on every move.
void BM_PointerMoveOverColumn(benchmark::State& state) {
  TRunningWindow window;
  const QPoint rows[] = {TRunningWindow::Row(window.form.Image6, rows::Brown),
                         TRunningWindow::Row(window.form.Image6, rows::Silver)};
  int i = 0;
  for (auto _ : state) {
    window.Move(rows[i++ & 1]);
    TRunningWindow::Settle();
  }
}
BENCHMARK(BM_PointerMoveOverColumn)->Unit(benchmark::kMicrosecond);

// Alternates white and blue in the second band: every click is accepted.
// The move onto the next row is not timed, only press and release and the
// repaint they cause.
void AcceptedClicks(benchmark::State& state, TRunningWindow& window) {
  const QPoint rows[] = {TRunningWindow::Row(window.form.Image3, rows::White),
                         TRunningWindow::Row(window.form.Image3, rows::Blue)};
  std::uint64_t clickPixels = 0;
  std::uint64_t clickEvents = 0;
  int i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const QPoint at = rows[i++ & 1];
    window.Move(at);
    TRunningWindow::Settle();
    const std::uint64_t before = window.painted.Pixels();
    const std::uint64_t eventsBefore = window.accessibleEvents;
    state.ResumeTiming();
    window.Send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    window.Send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    TRunningWindow::Settle();
    clickPixels += window.painted.Pixels() - before;
    clickEvents += window.accessibleEvents - eventsBefore;
  }
  state.counters["repainted_pixels"] =
      benchmark::Counter(static_cast<double>(clickPixels), benchmark::Counter::kAvgIterations);
  state.counters["accessible_events"] =
      benchmark::Counter(static_cast<double>(clickEvents), benchmark::Counter::kAvgIterations);
}

void BM_AcceptedClick(benchmark::State& state) {
  TRunningWindow window;
  AcceptedClicks(state, window);
}
BENCHMARK(BM_AcceptedClick)->Unit(benchmark::kMicrosecond);

// The accepted click on a screen of device pixel ratio 2: the pictures own
// 2 x 2 device pixels a pixel and the result line is drawn at 22 pixels.
// The counter stays in logical pixels, as at 1x.
void BM_AcceptedClickAtScale2(benchmark::State& state) {
  TRunningWindow window(2.0);
  if (window.form.Scale() != 2) {
    state.SkipWithError("no screen of device pixel ratio 2");
    return;
  }
  AcceptedClicks(state, window);
}
BENCHMARK(BM_AcceptedClickAtScale2)->Unit(benchmark::kMicrosecond);

// Unless the caller chose a platform: the offscreen one with two screens,
// the first as the default one (800 x 600 at ratio 1), the second at ratio 2.
void UseTwoOffscreenScreens() {
  if (std::getenv("QT_QPA_PLATFORM") != nullptr) return;
  const QString path = QDir::tempPath() + "/vantorel-bench-screens.json";
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return;
  file.write(R"({"screens": [
    {"name": "Plain", "x": 0, "y": 0, "width": 800, "height": 600,
     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
    {"name": "Sharp", "x": 800, "y": 0, "width": 1600, "height": 1200,
     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 2}]})");
  file.close();
  setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path.toStdString()).c_str(), 0);
}
// A focus move by key in the tolerance column: brown to red and back, each
// clearing the strip, drawing the hint and moving the focus bars.
void BM_KeyFocusMove(benchmark::State& state) {
  TRunningWindow window;
  window.Key(Qt::Key_Backtab);  // the 5-band button, then back to the tolerance column
  window.Key(Qt::Key_Backtab);
  window.Key(Qt::Key_Backtab);
  TRunningWindow::Settle();
  const std::uint64_t events = window.accessibleEvents;
  const std::uint64_t pixels = window.painted.Pixels();
  int i = 0;
  for (auto _ : state) {
    window.Key((i++ & 1) != 0 ? Qt::Key_Up : Qt::Key_Down);
    TRunningWindow::Settle();
  }
  CountPerAction(state, window, events, pixels);
}
BENCHMARK(BM_KeyFocusMove)->Unit(benchmark::kMicrosecond);

// Enter on the focused swatch of the second band, white and blue in turn:
// every pick is accepted. The focus move onto the next row is not timed.
void BM_KeyPick(benchmark::State& state) {
  TRunningWindow window;
  window.Key(Qt::Key_Tab);
  window.Key(Qt::Key_Tab);  // the second band, on blue (row 6)
  TRunningWindow::Settle();
  int i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Blue (6) down to white (9) and back up.
    for (int step = 0; step < 3; ++step) window.Key((i & 1) != 0 ? Qt::Key_Up : Qt::Key_Down);
    ++i;
    TRunningWindow::Settle();
    state.ResumeTiming();
    window.Key(Qt::Key_Return);
    TRunningWindow::Settle();
  }
}
BENCHMARK(BM_KeyPick)->Unit(benchmark::kMicrosecond);

// A held Down at the end of a column: the key moves nothing, so it should
// cost next to nothing and draw and tell nothing.
void BM_HeldKeyAtColumnEnd(benchmark::State& state) {
  TRunningWindow window;
  window.Key(Qt::Key_Tab);
  window.Key(Qt::Key_End);  // the first band on white, its last row
  TRunningWindow::Settle();
  const std::uint64_t events = window.accessibleEvents;
  const std::uint64_t pixels = window.painted.Pixels();
  for (auto _ : state) {
    window.Key(Qt::Key_Down);
    TRunningWindow::Settle();
  }
  CountPerAction(state, window, events, pixels);
}
BENCHMARK(BM_HeldKeyAtColumnEnd)->Unit(benchmark::kMicrosecond);

// Enter on a typed value, 4k7 and 1M5 in turn (both 5-band); the typing is
// not timed.
void BM_TypedValue(benchmark::State& state) {
  TRunningWindow window;
  std::uint64_t events = 0;
  std::uint64_t pixels = 0;
  int i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    window.Type((i++ & 1) != 0 ? "1M5" : "4k7");
    TRunningWindow::Settle();
    const std::uint64_t eventsBefore = window.accessibleEvents;
    const std::uint64_t pixelsBefore = window.painted.Pixels();
    state.ResumeTiming();
    window.Key(Qt::Key_Return);
    TRunningWindow::Settle();
    events += window.accessibleEvents - eventsBefore;
    pixels += window.painted.Pixels() - pixelsBefore;
  }
  state.counters["accessible_events"] =
      benchmark::Counter(static_cast<double>(events), benchmark::Counter::kAvgIterations);
  state.counters["repainted_pixels"] =
      benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TypedValue)->Unit(benchmark::kMicrosecond);

// The first action of each kind in a window just started: the first time a
// path runs it may fault in pages and fill caches that later runs find
// warm. Each sample is a process of its own, forked before the application
// object exists, which starts the window, lets it settle as a user's first
// glance would, then times one pointer move onto a swatch, one click that
// picks, one key that moves the focus and one Enter on a typed value.
//
// The floor, in processes of its own taking turns with the calculator's: a
// bare Qt window of the same size whose pointer move writes one line of
// text in the window font and whose click writes another, each repainting
// just that line; its first move and first click, timed alike. On a
// virtual machine whose caches other guests share, a path not run for a
// tenth of a second costs about ten times what it costs warm, the floor's
// too, so the floor says what the first action of any Qt window costs here.
constexpr std::array<const char*, 4> kFirstActions{"first move", "first click", "first key",
                                                   "first typed value"};

// The thread's processor time: on a loaded machine the wall clock also
// counts the time other programs had the processor.
double ThreadMicroseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

struct TActionTime {
  double Wall = 0;
  double Processor = 0;
};

template <class TAction>
TActionTime MicrosecondsOf(TAction action) {
  const auto start = std::chrono::steady_clock::now();
  const double processor = ThreadMicroseconds();
  action();
  TRunningWindow::Settle();
  return {
      std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count(),
      ThreadMicroseconds() - processor};
}

using TFirstTimes = std::array<TActionTime, kFirstActions.size()>;

// As a user's first glance: the first frame on the screen (on an X server
// it comes when the server says the window is exposed), then a tenth of a
// second of the program's own idle work.
void AwaitFirstGlance(const test::TPaintCounter& painted) {
  const auto start = std::chrono::steady_clock::now();
  while (painted.Pixels() == 0 &&
         std::chrono::steady_clock::now() - start < std::chrono::seconds(5))
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  const auto shown = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - shown < std::chrono::milliseconds(100))
    QApplication::processEvents(QEventLoop::AllEvents, 10);
}

TFirstTimes TimeFirstActions() {
  TRunningWindow window;
  AwaitFirstGlance(window.painted);
  TFirstTimes times{};
  const QPoint hint = TRunningWindow::Row(window.form.Image6, rows::Red);
  times[0] = MicrosecondsOf([&] { window.Move(hint); });
  const QPoint white = TRunningWindow::Row(window.form.Image3, rows::White);
  window.Move(white);
  TRunningWindow::Settle();
  times[1] = MicrosecondsOf([&] {
    window.Send(QEvent::MouseButtonPress, white, Qt::LeftButton, Qt::LeftButton);
    window.Send(QEvent::MouseButtonRelease, white, Qt::LeftButton, Qt::NoButton);
  });
  times[2] = MicrosecondsOf([&] { window.Key(Qt::Key_Tab); });
  window.Type("4k7");
  TRunningWindow::Settle();
  times[3] = MicrosecondsOf([&] { window.Key(Qt::Key_Return); });
  return times;
}

// A bare Qt window of the calculator's size: a move writes a hint-like
// line, a click a result-like line, each in the window font over the line
// before, and repaints that line alone. It shows both lines from its first
// frame.
class TBareWindow : public QWidget {
 public:
  TBareWindow() {
    setMouseTracking(true);
    resize(374, 280);
    setFont(StandInFont(kWindowFontName, 8));
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
    painter.setPen(Qt::red);
    painter.drawText(kHint, Qt::AlignLeft | Qt::AlignVCenter, m_hint);
    painter.setPen(Qt::black);
    painter.drawText(kResult, Qt::AlignLeft | Qt::AlignVCenter, m_result);
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    m_hint = QString::fromUtf8("\xC2\xB1 %1%").arg(event->position().x());
    update(kHint);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    m_result = QString::fromUtf8("%1K Ohm   \xC2\xB1 1%").arg(event->position().y());
    update(kResult);
  }

 private:
  static constexpr QRect kHint{44, 4, 180, 25};
  static constexpr QRect kResult{228, 100, 117, 21};
  // Shown from the first frame, so that the glyphs the actions write are
  // already drawn once, as the calculator's are after its first frame.
  QString m_hint = QString::fromUtf8("\xC2\xB1 0123456789%");
  QString m_result = QString::fromUtf8("0123456789K Ohm   \xC2\xB1 1%");
};

using TFloorTimes = std::array<TActionTime, 2>;

TFloorTimes TimeFloorActions() {
  TBareWindow window;
  test::TPaintCounter painted(window);
  window.show();
  AwaitFirstGlance(painted);
  const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button,
                        Qt::MouseButtons held) {
    QMouseEvent event(type, at, window.mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(&window, &event);
  };
  TFloorTimes times{};
  times[0] = MicrosecondsOf([&] { send(QEvent::MouseMove, {169, 98}, Qt::NoButton, {}); });
  times[1] = MicrosecondsOf([&] {
    send(QEvent::MouseButtonPress, {98, 215}, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {98, 215}, Qt::LeftButton, Qt::NoButton);
  });
  return times;
}

// Runs `measure` in a process of its own and answers what it measured.
template <class TTimes, class TMeasure>
std::optional<TTimes> InFreshProcess(int argc, char** argv, TMeasure measure) {
  int fds[2];
  if (pipe(fds) != 0) return std::nullopt;
  const pid_t child = fork();
  if (child < 0) return std::nullopt;
  if (child == 0) {
    close(fds[0]);
    QApplication application(argc, argv);
    const TTimes times = measure();
    const bool written = write(fds[1], times.data(), sizeof times) == sizeof times;
    _exit(written ? 0 : 1);
  }
  close(fds[1]);
  TTimes times{};
  const bool readWhole = read(fds[0], times.data(), sizeof times) == sizeof times;
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!readWhole || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return times;
}

struct TMedians {
  double Wall;
  double Processor;
  double SlowestProcessor;
};

template <class TTimes>
TMedians MediansOf(const std::vector<TTimes>& runs, std::size_t kind) {
  std::vector<double> wall;
  std::vector<double> processor;
  for (const TTimes& run : runs) {
    wall.push_back(run[kind].Wall);
    processor.push_back(run[kind].Processor);
  }
  std::sort(wall.begin(), wall.end());
  std::sort(processor.begin(), processor.end());
  return {wall[wall.size() / 2], processor[processor.size() / 2], processor.back()};
}

// Runs `samples` fresh processes of each and prints, for each kind, the
// median and the slowest first action against a 60 Hz frame, in wall-clock
// time and in the processor time the window's thread used; and the first
// move and click against the bare window's.
int RunFirstActions(int argc, char** argv, int samples) {
  std::vector<TFirstTimes> runs;
  std::vector<TFloorTimes> floors;
  for (int i = 0; i < samples; ++i) {
    const auto times = InFreshProcess<TFirstTimes>(argc, argv, TimeFirstActions);
    const auto floor = InFreshProcess<TFloorTimes>(argc, argv, TimeFloorActions);
    if (!times || !floor) {
      std::fprintf(stderr, "pointer_bench: a first-action sample failed\n");
      return 1;
    }
    runs.push_back(*times);
    floors.push_back(*floor);
  }
  const double frameUs = 1e6 / 60;
  const auto percent = [&](double us) { return 100 * us / frameUs; };
  for (std::size_t kind = 0; kind < kFirstActions.size(); ++kind) {
    const TMedians m = MediansOf(runs, kind);
    std::printf(
        "%-18s wall median %7.1f us = %5.2f%%, processor median %7.1f us = %5.2f%%, "
        "slowest %7.1f us = %5.2f%% of a 60 Hz frame\n",
        kFirstActions[kind], m.Wall, percent(m.Wall), m.Processor, percent(m.Processor),
        m.SlowestProcessor, percent(m.SlowestProcessor));
  }
  for (std::size_t kind = 0; kind < std::tuple_size_v<TFloorTimes>; ++kind) {
    const TMedians floor = MediansOf(floors, kind);
    const TMedians ours = MediansOf(runs, kind);
    std::printf(
        "bare Qt window's %-5s wall median %7.1f us = %5.2f%%, processor median %7.1f us; "
        "the calculator's against it: %.2f (wall), %.2f (processor)\n",
        kind == 0 ? "move" : "click", floor.Wall, percent(floor.Wall), floor.Processor,
        ours.Wall / floor.Wall, ours.Processor / floor.Processor);
  }
  return 0;
}

}  // namespace
}  // namespace vantorel

int main(int argc, char** argv) {
  vantorel::UseTwoOffscreenScreens();
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // --first-actions=N: N fresh windows, the first action of each kind.
  constexpr std::string_view kFirstFlag = "--first-actions=";
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument.starts_with(kFirstFlag))
      return vantorel::RunFirstActions(argc, argv, std::atoi(argv[i] + kFirstFlag.size()));
  }
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
