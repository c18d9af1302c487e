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
#include <signal.h>
#include <spawn.h>
// glibc 2.36 (Debian 12) ships this header without C linkage for C++; 2.37 fixed that, and the
// extra extern "C" is harmless there.
extern "C" {
#include <sys/pidfd.h>
}
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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

namespace vantorel::bench {
namespace {

using Clock = std::chrono::steady_clock;  // CLOCK_MONOTONIC on Linux

constexpr int kDefaultRounds = 15;
constexpr int kMaxRounds = 10000;
constexpr auto kMapTimeout = std::chrono::seconds(20);
constexpr auto kTermGrace = std::chrono::seconds(2);
constexpr auto kTeardownTimeout = std::chrono::seconds(5);

struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void ThrowErrno(const std::string& what) {
  throw Failure(what + ": " + std::strerror(errno));
}

// Milliseconds left until the deadline, rounded up so that poll() never spins on a zero timeout
// while time remains.
int PollTimeoutMs(Clock::time_point deadline) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
  const auto limit = static_cast<long long>(std::numeric_limits<int>::max());
  return static_cast<int>(std::clamp<long long>(left.count(), 0, limit));
}

// Waits until fd is readable or the deadline passes; true if readable.
bool WaitReadable(int fd, Clock::time_point deadline) {
  for (;;) {
    pollfd entry{fd, POLLIN, 0};
    const int ready = poll(&entry, 1, PollTimeoutMs(deadline));
    if (ready > 0) return true;
    if (ready == 0 && Clock::now() >= deadline) return false;
    if (ready < 0 && errno != EINTR) ThrowErrno("poll");
  }
}

std::string DescribeStatus(int status) {
  if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) {
    const int signal_number = WTERMSIG(status);
    return "killed by signal " + std::to_string(signal_number) + " (" + strsignal(signal_number) +
           ")";
  }
  return "wait status " + std::to_string(status);
}

// One launched program. If anything goes wrong mid-run, the destructor kills and reaps it so
// no stray process outlives the benchmark.
class Child {
 public:
  explicit Child(const std::string& path);
  ~Child() { Discard(); }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  // Becomes readable once the process has ended.
  int exit_fd() const { return pidfd_; }

  // Waits for the process to end and collects its wait status and resource usage.
  int Reap(rusage& usage);
  // SIGTERM, then SIGKILL if it is still there after a grace period; then Reap().
  int Terminate(rusage& usage);

 private:
  void Spawn(const std::string& path);
  void Discard() noexcept;

  pid_t pid_ = -1;
  int pidfd_ = -1;
};

Child::Child(const std::string& path) {
  Spawn(path);
  pidfd_ = pidfd_open(pid_, 0);
  if (pidfd_ < 0) {
    const int error = errno;
    Discard();  // the destructor does not run for a half-built object
    throw Failure(std::string("pidfd_open: ") + std::strerror(error));
  }
}

// posix_spawn is glibc's fork + exec, with the bonus that a failed exec comes back to us as an
// error code instead of a child that silently exits 127.
void Child::Spawn(const std::string& path) {
  posix_spawn_file_actions_t actions;
  int rc = posix_spawn_file_actions_init(&actions);
  if (rc != 0) throw Failure(std::string("posix_spawn_file_actions_init: ") + std::strerror(rc));
  // The program's chatter would only add terminal I/O to what we measure.
  rc = posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  if (rc == 0) {
    rc = posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  }
  if (rc == 0) rc = posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  std::string arg0 = path;
  std::array<char*, 2> argv{arg0.data(), nullptr};
  pid_t pid = -1;
  if (rc == 0) rc = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) throw Failure("cannot start " + path + ": " + std::strerror(rc));
  pid_ = pid;
}

int Child::Reap(rusage& usage) {
  int status = 0;
  while (wait4(pid_, &status, 0, &usage) < 0) {
    if (errno != EINTR) ThrowErrno("wait4");
  }
  pid_ = -1;
  close(pidfd_);
  pidfd_ = -1;
  return status;
}

int Child::Terminate(rusage& usage) {
  // Until we reap it the pid cannot be reused, so signalling an already dead child is harmless.
  if (kill(pid_, SIGTERM) != 0) ThrowErrno("kill");
  if (!WaitReadable(pidfd_, Clock::now() + kTermGrace) && kill(pid_, SIGKILL) != 0) {
    ThrowErrno("kill");
  }
  return Reap(usage);
}

void Child::Discard() noexcept {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
      // interrupted; wait again
    }
  }
  if (pidfd_ >= 0) close(pidfd_);
  pid_ = -1;
  pidfd_ = -1;
}

struct DisplayCloser {
  void operator()(::Display* display) const { XCloseDisplay(display); }
};

// Our connection to the X server, subscribed to what happens to the root window's children.
class XServer {
 public:
  enum class Wake { kEvent, kOtherFd, kTimeout };

  XServer();

  Window root() const { return root_; }
  // Drops every queued event, after a round trip so that nothing already sent slips through.
  void DiscardEvents() { XSync(display_.get(), True); }
  // Waits for the next event. Returns early if other_fd (ignored when -1) becomes readable
  // while no event is waiting, or when the deadline passes.
  Wake NextEvent(XEvent& event, int other_fd, Clock::time_point deadline);

 private:
  std::unique_ptr<::Display, DisplayCloser> display_;
  Window root_ = 0;
};

XServer::XServer() : display_(XOpenDisplay(nullptr)) {
  if (!display_) throw Failure("cannot open the X display (is DISPLAY set?)");
  // The launched programs must not inherit our connection.
  const int fd = XConnectionNumber(display_.get());
  const int flags = fcntl(fd, F_GETFD);
  if (flags < 0 || fcntl(fd, F_SETFD, flags | FD_CLOEXEC) < 0) ThrowErrno("fcntl");
  root_ = XDefaultRootWindow(display_.get());
  XSelectInput(display_.get(), root_, SubstructureNotifyMask);
  XSync(display_.get(), False);
}

XServer::Wake XServer::NextEvent(XEvent& event, int other_fd, Clock::time_point deadline) {
  for (;;) {
    // XPending flushes, then reads whatever has arrived without blocking.
    if (XPending(display_.get()) > 0) {
      XNextEvent(display_.get(), &event);
      return Wake::kEvent;
    }
    // poll() skips entries whose fd is negative.
    std::array<pollfd, 2> fds{
        {{XConnectionNumber(display_.get()), POLLIN, 0}, {other_fd, POLLIN, 0}}};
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
