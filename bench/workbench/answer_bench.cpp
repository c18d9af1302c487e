// A keystroke to its answer on screen, against the command's time for the
// same search: the real workbench window (on the X server the harness
// gives it), its field one character short of the value, then the last
// character as a key event; the time runs until the results table has
// painted the new answer and the frame has gone to the server. The floor
// is `vantorel-code` run as a process on the same search, wall-clock, as a
// user of the command waits for it. Then the window idles for three
// seconds: the processor time it takes meanwhile.
//
//   answer_bench VANTOREL_CODE [ROUNDS]

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "workbench/bench_window.h"
#include "workbench/live_search.h"

namespace {

using Clock = std::chrono::steady_clock;

struct TCase {
  const char* Name;
  vantorel::TBenchPage Page;
  const char* Field;  // the accessible name of the field typed into
  const char* Value;
  int Series;  // index in E3 ... E192
  std::vector<std::string> Command;
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double CommandSeconds(const std::string& code, const std::vector<std::string>& words) {
  std::vector<char*> argv;
  std::string program = code;
  argv.push_back(program.data());
  std::vector<std::string> copies = words;
  for (std::string& word : copies) argv.push_back(word.data());
  argv.push_back(nullptr);
  const auto start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    const int null = ::open("/dev/null", O_WRONLY);
    dup2(null, 1);
    execv(code.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::fprintf(stderr, "command failed\n");
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Runs the event loop until `done` or ten seconds, looking every 50 us.
template <class TDone>
bool Await(TDone done) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > 10000) return false;
    QApplication::processEvents();
    std::this_thread::sleep_for(std::chrono::microseconds(50));
  }
  return true;
}

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "answer_bench: %s within 10 s\n", what);
  std::exit(1);
}

template <class TWidget>
TWidget* Named(QWidget* root, const char* name) {
  for (TWidget* widget : root->findChildren<TWidget*>())
    if (widget->accessibleName() == QLatin1String(name)) return widget;
  std::fprintf(stderr, "no control named %s\n", name);
  std::exit(1);
}

// The first paint of the table that shows an answer in new items, and the
// time once that frame has gone to the server.
class TPaintWatch : public QObject {
 public:
  explicit TPaintWatch(QTableWidget* table) : m_table(table) {
    m_table->viewport()->installEventFilter(this);
  }
  void Arm() {
    m_old = m_table->item(0, 0);
    m_seen = false;
    Recorded = false;
  }
  bool Recorded = false;
  Clock::time_point Painted;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !m_seen && m_table->item(0, 0) != nullptr &&
        m_table->item(0, 0) != m_old) {
      m_seen = true;
      QTimer::singleShot(0, this, [this] {
        Painted = Clock::now();
        Recorded = true;
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QTableWidget* m_table;
  const QTableWidgetItem* m_old = nullptr;
  bool m_seen = false;
};

// Until no search runs and the events are handled.
void Settle(const vantorel::TLiveSearch* search) {
  if (!Await([search] { return !search->Running(); })) Fail("a search that does not end");
  QElapsedTimer quiet;
  quiet.start();
  while (quiet.elapsed() < 30) QApplication::processEvents();
}

double KeystrokeSeconds(QWidget* page, const TCase& c, TPaintWatch& watch) {
  auto* const field = Named<QLineEdit>(page, c.Field);
  const auto* const search = page->findChild<vantorel::TLiveSearch*>();
  const std::string value = c.Value;
  // One character short of the value: its own search, answered and painted first.
  field->setText(QString::fromStdString(value.substr(0, value.size() - 1)));
  Settle(search);
  // The last character as a key.
  const QString last = QString::fromStdString(value.substr(value.size() - 1));
  watch.Arm();
  const auto start = Clock::now();
  QKeyEvent press(QEvent::KeyPress, last.at(0).toUpper().unicode(), Qt::NoModifier, last);
  QApplication::sendEvent(field, &press);
  if (!Await([&] { return watch.Recorded; })) Fail("no answer to the keystroke");
  if (field->text() != QString::fromStdString(value)) Fail("the key not typed");
  return std::chrono::duration<double>(watch.Painted - start).count();
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: answer_bench VANTOREL_CODE [ROUNDS]\n");
    return 2;
  }
  const std::string code = argv[1];
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 11;
  QApplication app(argc, argv);
  vantorel::TBenchWindow window;
  window.show();
  const std::vector<TCase> cases{
      {"combination, E24",
       vantorel::TBenchPage::Combination,
       "Target",
       "1.23456K",
       3,
       {"combine", "1.23456K", "--series", "E24"}},
      {"combination, E192",
       vantorel::TBenchPage::Combination,
       "Target",
       "1.23456K",
       6,
       {"combine", "1.23456K", "--series", "E192"}},
      {"divider, E24",
       vantorel::TBenchPage::Divider,
       "Ratio R2 / (R1 + R2)",
       "0.123457",
       3,
       {"divider", "--ratio", "0.123457", "--series", "E24"}},
      {"divider, E192",
       vantorel::TBenchPage::Divider,
       "Ratio R2 / (R1 + R2)",
       "0.123457",
       6,
       {"divider", "--ratio", "0.123457", "--series", "E192"}},
  };
  std::printf("%-20s %14s %14s %8s\n", "search", "keystroke ms", "command ms", "ratio");
  for (const TCase& c : cases) {
    window.ShowPage(c.Page, {});
    auto* const page = window.findChild<QTabWidget*>()->currentWidget();
    Named<QComboBox>(page, "Series")->setCurrentIndex(c.Series);
    TPaintWatch watch(page->findChild<QTableWidget*>());
    std::vector<double> typed, command;
    for (int round = 0; round < rounds; ++round) {
      typed.push_back(KeystrokeSeconds(page, c, watch));
      command.push_back(CommandSeconds(code, c.Command));
    }
    std::printf("%-20s %14.2f %14.2f %8.3f\n", c.Name, Median(typed) * 1e3, Median(command) * 1e3,
                Median(typed) / Median(command));
  }
  rusage before{}, after{};
  getrusage(RUSAGE_SELF, &before);
  QEventLoop idle;
  QTimer::singleShot(3000, &idle, &QEventLoop::quit);
  idle.exec();
  getrusage(RUSAGE_SELF, &after);
  const auto micros = [](const timeval& t) { return t.tv_sec * 1000000L + t.tv_usec; };
  std::printf("idle for 3 s: %.1f ms of processor time\n",
              static_cast<double>(micros(after.ru_utime) + micros(after.ru_stime) -
                                  micros(before.ru_utime) - micros(before.ru_stime)) /
                  1e3);
  return 0;
}
