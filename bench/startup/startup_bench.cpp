// startup_bench: compares how quickly two GUI programs get their first window on screen, and
// how much memory they peak at on the way.
//
//   startup_bench [--rounds N] [--settle MS] PROGRAM_A PROGRAM_B
//
// Runs against the X server named by $DISPLAY, normally a private Xvfb without a window
// manager (with one, the map we wait for would be the manager's frame, not the program's
// window). A launch counts as started when the server maps the program's first top-level
// window, which the root window reports to us as a MapNotify. Rounds alternate A and B so
// that drifts in machine load hit both programs alike.

#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "bench/startup/launch.h"

namespace vantorel::bench {
namespace {

constexpr int kDefaultRounds = 15;
constexpr int kMaxRounds = 10000;
constexpr auto kMapTimeout = std::chrono::seconds(20);
constexpr auto kTeardownTimeout = std::chrono::seconds(5);

struct DisplayCloser {
  void operator()(::Display* display) const { XCloseDisplay(display); }
};

// Our connection to the X server, subscribed to what happens to the root window's children.
class XServer {
 public:
  enum class Wake { kEvent, kOtherFd, kTimeout };

  XServer();

  Window root() const { return m_root; }
  // Drops every queued event, after a round trip so that nothing already sent slips through.
  void DiscardEvents() { XSync(m_display.get(), True); }
  // Waits for the next event. Returns early if other_fd (ignored when -1) becomes readable
  // while no event is waiting, or when the deadline passes.
  Wake NextEvent(XEvent& event, int other_fd, Clock::time_point deadline);

 private:
  std::unique_ptr<::Display, DisplayCloser> m_display;
  Window m_root = 0;
};

XServer::XServer() : m_display(XOpenDisplay(nullptr)) {
  if (!m_display) throw Failure("cannot open the X display (is DISPLAY set?)");
  // The launched programs must not inherit our connection.
  const int fd = XConnectionNumber(m_display.get());
  const int flags = fcntl(fd, F_GETFD);
  if (flags < 0 || fcntl(fd, F_SETFD, flags | FD_CLOEXEC) < 0) ThrowErrno("fcntl");
  m_root = XDefaultRootWindow(m_display.get());
  XSelectInput(m_display.get(), m_root, SubstructureNotifyMask);
  XSync(m_display.get(), False);
}

XServer::Wake XServer::NextEvent(XEvent& event, int other_fd, Clock::time_point deadline) {
  for (;;) {
    // XPending flushes, then reads whatever has arrived without blocking.
    if (XPending(m_display.get()) > 0) {
      XNextEvent(m_display.get(), &event);
      return Wake::kEvent;
    }
    // poll() skips entries whose fd is negative.
    std::array<pollfd, 2> fds{
        {{XConnectionNumber(m_display.get()), POLLIN, 0}, {other_fd, POLLIN, 0}}};
    const int ready = poll(fds.data(), fds.size(), PollTimeoutMs(deadline));
    if (ready < 0 && errno != EINTR) ThrowErrno("poll");
    // Events that were already on the wire take precedence: go round and read them first.
    if (ready > 0 && fds[0].revents == 0 && fds[1].revents != 0) return Wake::kOtherFd;
    if (ready == 0 && Clock::now() >= deadline) return Wake::kTimeout;
  }
}

struct MappedWindow {
  Window window;
  Clock::time_point when;
};

std::string EndedEarly(Child& child) {
  rusage usage{};
  return "ended before mapping a window (" + DescribeStatus(child.Reap(usage)) + ")";
}

// Waits for the launched program to map its first top-level window.
MappedWindow WaitForFirstMap(XServer& x, Child& child, const std::string& program) {
  const auto deadline = Clock::now() + kMapTimeout;
  XEvent event;
  for (;;) {
    switch (x.NextEvent(event, child.exit_fd(), deadline)) {
      case XServer::Wake::kTimeout:
        throw Failure(program + ": no window mapped within " + std::to_string(kMapTimeout.count()) +
                      " s");
      case XServer::Wake::kOtherFd: throw Failure(program + ": " + EndedEarly(child));
      case XServer::Wake::kEvent: break;
    }
    if (event.type != MapNotify) continue;
    // On a private server with no window manager, the first top-level window mapped after the
    // launch is the program's. Override-redirect ones (menus, tooltips) are not main windows.
    const XMapEvent& map = event.xmap;
    if (map.event == x.root() && map.override_redirect == 0) return {map.window, Clock::now()};
  }
}

// The server tears a dead client's windows down on its own schedule. Waiting for that keeps
// the next launch on an empty screen, with no leftover events to mistake for its own.
void WaitUntilGone(XServer& x, Window window, const std::string& program) {
  const auto deadline = Clock::now() + kTeardownTimeout;
  XEvent event;
  while (x.NextEvent(event, -1, deadline) == XServer::Wake::kEvent) {
    if (event.type == DestroyNotify && event.xdestroywindow.window == window) {
      x.DiscardEvents();
      return;
    }
  }
  throw Failure(program + ": its window was still there " +
                std::to_string(kTeardownTimeout.count()) + " s after the process ended");
}

// Our own SIGTERM or SIGKILL is the expected end; so is a clean exit of a program that handles
// SIGTERM itself. Anything else (a crash just after mapping, say) spoils the run.
bool EndedAsAsked(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status) == 0;
  return WIFSIGNALED(status) && (WTERMSIG(status) == SIGTERM || WTERMSIG(status) == SIGKILL);
}

struct Sample {
  double millis;
  double peak_rss_mib;
};

// `settle`: how long the program may go on after mapping its window before it is stopped, so
// that its peak memory includes the first frames it paints.
Sample RunOnce(XServer& x, const std::string& program, std::chrono::milliseconds settle) {
  x.DiscardEvents();  // anything from before this launch is not about it
  const auto start = Clock::now();
  Child child(program);
  const MappedWindow mapped = WaitForFirstMap(x, child, program);
  std::this_thread::sleep_for(settle);
  rusage usage{};
  const int status = child.Terminate(usage);
  if (!EndedAsAsked(status)) {
    throw Failure(program + ": " + DescribeStatus(status) + " after mapping its window");
  }
  WaitUntilGone(x, mapped.window, program);
  const std::chrono::duration<double, std::milli> elapsed = mapped.when - start;
  return {elapsed.count(), static_cast<double>(usage.ru_maxrss) / 1024.0};  // KiB on Linux
}

struct Options {
  int rounds = kDefaultRounds;
  std::chrono::milliseconds settle{0};
  std::string program_a;
  std::string program_b;
};

void PrintUsage(std::FILE* out) {
  std::fprintf(out,
               "usage: startup_bench [--rounds N] [--settle MS] PROGRAM_A PROGRAM_B\n"
               "Launches A and B alternately N times (default %d) under $DISPLAY and compares\n"
               "the time to their first mapped window and their peak resident memory, the\n"
               "latter taken MS milliseconds after the window appeared (default 0).\n",
               kDefaultRounds);
}

std::optional<int> ParseCount(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < 1 || value > kMaxRounds) return std::nullopt;
  return value;
}

// Returns nullopt, after saying why, when the command line makes no sense.
std::optional<Options> ParseArguments(std::span<char*> args) {
  Options options;
  std::vector<std::string> programs;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--rounds" && i + 1 < args.size()) {
      const auto rounds = ParseCount(args[++i]);
      if (!rounds) {
        std::fprintf(stderr, "startup_bench: --rounds wants a number from 1 to %d\n", kMaxRounds);
        return std::nullopt;
      }
      options.rounds = *rounds;
    } else if (arg == "--settle" && i + 1 < args.size()) {
      const auto settle = ParseCount(args[++i]);
      if (!settle) {
        std::fprintf(stderr, "startup_bench: --settle wants milliseconds from 1 to %d\n",
                     kMaxRounds);
        return std::nullopt;
      }
      options.settle = std::chrono::milliseconds(*settle);
    } else if (arg.starts_with("-")) {
      std::fprintf(stderr, "startup_bench: unknown or incomplete option %s\n", args[i]);
      return std::nullopt;
    } else {
      programs.emplace_back(arg);
    }
  }
  if (programs.size() != 2) {
    std::fprintf(stderr, "startup_bench: expected two programs, got %zu\n", programs.size());
    return std::nullopt;
  }
  options.program_a = programs[0];
  options.program_b = programs[1];
  return options;
}

struct Series {
  std::vector<double> millis;
  std::vector<double> peak_rss_mib;

  void Add(const Sample& sample) {
    millis.push_back(sample.millis);
    peak_rss_mib.push_back(sample.peak_rss_mib);
  }
};

struct Results {
  Series a;
  Series b;
};

Results RunRounds(XServer& x, const Options& options) {
  // One unrecorded launch each first, so the page cache and font caches are warm for both.
  RunOnce(x, options.program_a, options.settle);
  RunOnce(x, options.program_b, options.settle);
  Results results;
  for (int round = 0; round < options.rounds; ++round) {
    results.a.Add(RunOnce(x, options.program_a, options.settle));
    results.b.Add(RunOnce(x, options.program_b, options.settle));
  }
  return results;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  if (values.size() % 2 == 1) return values[middle];
  return (values[middle - 1] + values[middle]) / 2.0;
}

double Min(const std::vector<double>& values) {
  return *std::min_element(values.begin(), values.end());
}

void PrintReport(const Options& options, const Results& results) {
  const Series& a = results.a;
  const Series& b = results.b;
  std::printf(
      "Start-up to first mapped window, %d rounds (after one warm-up launch each);\n"
      "peak memory %lld ms after the window appeared\n",
      options.rounds, static_cast<long long>(options.settle.count()));
  std::printf("  A = %s\n  B = %s\n\n", options.program_a.c_str(), options.program_b.c_str());
  std::printf("       time median ms   time min ms   peak RSS median MiB\n");
  std::printf("  A    %14.1f   %11.1f   %19.1f\n", Median(a.millis), Min(a.millis),
              Median(a.peak_rss_mib));
  std::printf("  B    %14.1f   %11.1f   %19.1f\n", Median(b.millis), Min(b.millis),
              Median(b.peak_rss_mib));
  std::printf("  A/B  %14.2f   %11s   %19.2f\n", Median(a.millis) / Median(b.millis), "",
              Median(a.peak_rss_mib) / Median(b.peak_rss_mib));
}

}  // namespace
}  // namespace vantorel::bench

int main(int argc, char* argv[]) {
  using namespace vantorel::bench;
  const std::span<char*> args(argv, static_cast<std::size_t>(argc));
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "-h" || arg == "--help") {
      PrintUsage(stdout);
      return 0;
    }
  }
  const std::optional<Options> options = ParseArguments(args);
  if (!options) {
    PrintUsage(stderr);
    return 2;
  }
  try {
    XServer x;
    PrintReport(*options, RunRounds(x, *options));
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "startup_bench: %s\n", error.what());
    return 1;
  }
}
