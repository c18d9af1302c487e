// startup_bench: compares how quickly two GUI programs put a given picture on screen, and how
// much memory they peak at on the way.
//
//   startup_bench [--rounds N] [--settle MS] [--ink X,Y,W,H]
//                 [--ink-b X,Y,W,H] [--env-a NAME=VALUE]... [--env-b NAME=VALUE]...
//                 [--arg-a WORD]... [--arg-b WORD]...
//                 [--callgrind FIRST_FRAME_LIBRARY [--callgrind-runs N]]
//                 PROGRAM_A PROGRAM_B
//
// Runs against the X server named by $DISPLAY, normally a private Xvfb without a window
// manager (with one, the map we wait for would be the manager's frame, not the program's
// window). Two moments of each launch are timed from the exec:
//   map   the server maps the program's first top-level window (a MapNotify on the root);
//   ink   the area X,Y,W,H of that window (window pixels) shows what it finally shows: the
//         first launch of each program, a warm-up, settles and records the area, and later
//         launches poll the window until the area is exactly that picture. For the calculator
//         the area is the result line's text cell; a bare window draws its one line of text
//         there, so "ink" is the first useful frame.
// Rounds alternate A and B so that drifts in machine load hit both programs alike. --env-a and
// --arg-a and --arg-b give one program an argument (--workbench); --env-a and
// --env-b add environment variables to one program only (QT_SCALE_FACTOR=2, say, to compare a
// program at two scales: the same program may then be both A and B; --ink-b gives B its own
// area, as the same line lies at other window pixels at another scale).
//
// With --callgrind, each program also runs N times (default 3) under callgrind with the given
// library preloaded (first_frame_exit), which ends it once its first frame is on the server:
// the instructions both execute to their first frame, and their ratio. The profiles stay in the
// working directory as callgrind.first-frame.A.1 ... for callgrind_annotate.

#include <sys/wait.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <vector>

#include "bench/startup/instructions.h"
#include "bench/startup/launch.h"
#include "bench/startup/x_server.h"

namespace vantorel::bench {
namespace {

constexpr int kDefaultRounds = 15;
constexpr int kDefaultCallgrindRuns = 3;
constexpr int kMaxRounds = 10000;
constexpr auto kMapTimeout = std::chrono::seconds(20);
constexpr auto kInkTimeout = std::chrono::seconds(10);
constexpr auto kTeardownTimeout = std::chrono::seconds(5);
constexpr auto kPollPause = std::chrono::microseconds(250);

struct TProgram {
  std::string path;
  std::vector<std::string> arguments;  // after the path: --arg-a, --arg-b
  std::vector<std::string> environment;
  std::optional<TArea> inkArea;  // where to watch for the ink, in window pixels
  TPixels ink;                   // the area as it finally looks; recorded by the warm-up launch
};

struct Options {
  int rounds = kDefaultRounds;
  std::chrono::milliseconds settle{300};
  std::string firstFrameLibrary;  // counts instructions under callgrind when given
  int callgrindRuns = kDefaultCallgrindRuns;
  TProgram a;
  TProgram b;
};

struct MappedWindow {
  Window window;
  Clock::time_point when;
};

std::string EndedEarly(Child& child) {
  rusage usage{};
  return "ended before its window was ready (" + DescribeStatus(child.Reap(usage)) + ")";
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

// Polls the window until the area shows `expected`.
Clock::time_point WaitForInk(XServer& x, Child& child, Window window, const TArea& area,
                             const TPixels& expected, const std::string& program) {
  const auto deadline = Clock::now() + kInkTimeout;
  for (;;) {
    const std::optional<TPixels> now = x.Grab(window, area);
    if (now && *now == expected) return Clock::now();
    if (WaitReadable(child.exit_fd(), Clock::now()))
      throw Failure(program + ": " + EndedEarly(child));
    if (Clock::now() > deadline) {
      throw Failure(program + ": the ink area did not reach its final picture within " +
                    std::to_string(kInkTimeout.count()) + " s");
    }
    std::this_thread::sleep_for(kPollPause);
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
  double mapMillis;
  double inkMillis;  // 0 without an ink area
  double peakRssMib;
};

double Millis(Clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

// One launch. The warm-up (`warmUp`) records the ink area's final picture instead of waiting
// for it. After the ink (or the map) the program goes on for `settle` before it is stopped, so
// that its peak memory includes its first frames.
Sample RunOnce(XServer& x, TProgram& program, const Options& options, bool warmUp) {
  x.DiscardEvents();  // anything from before this launch is not about it
  const auto start = Clock::now();
  std::vector<std::string> command{program.path};
  command.insert(command.end(), program.arguments.begin(), program.arguments.end());
  Child child(command, program.environment);
  const MappedWindow mapped = WaitForFirstMap(x, child, program.path);
  Sample sample{Millis(mapped.when - start), 0.0, 0.0};
  if (program.inkArea && !warmUp) {
    const auto ink =
        WaitForInk(x, child, mapped.window, *program.inkArea, program.ink, program.path);
    sample.inkMillis = Millis(ink - start);
  }
  std::this_thread::sleep_for(options.settle);
  if (program.inkArea && warmUp) {
    const std::optional<TPixels> final = x.Grab(mapped.window, *program.inkArea);
    if (!final) throw Failure(program.path + ": cannot read its window's ink area");
    if (std::ranges::all_of(*final, [&](auto p) { return p == final->front(); })) {
      throw Failure(program.path + ": its ink area is a single colour; nothing is drawn there");
    }
    program.ink = *final;
  }
  rusage usage{};
  const int status = child.Terminate(usage);
  if (!EndedAsAsked(status)) {
    throw Failure(program.path + ": " + DescribeStatus(status) + " after mapping its window");
  }
  WaitUntilGone(x, mapped.window, program.path);
  sample.peakRssMib = static_cast<double>(usage.ru_maxrss) / 1024.0;  // KiB on Linux
  return sample;
}

void PrintUsage(std::FILE* out) {
  std::fprintf(out,
               "usage: startup_bench [--rounds N] [--settle MS] [--ink X,Y,W,H] [--ink-b X,Y,W,H]\n"
               "                     [--env-a NAME=VALUE]... [--env-b NAME=VALUE]...\n"
               "                     [--arg-a WORD]... [--arg-b WORD]...\n"
               "                     [--callgrind LIB [--callgrind-runs N]] A B\n"
               "Launches programs A and B alternately N times (default %d) under $DISPLAY and\n"
               "compares the time from exec to their first mapped window and, with --ink, to\n"
               "the moment the area X,Y,W,H of that window shows its final picture; and their\n"
               "peak resident memory, MS milliseconds after that (default 300). --ink-b gives\n"
               "B an area of its own. --callgrind LIB also counts, N times each (default %d),\n"
               "the instructions each executes under callgrind until its first frame, with LIB\n"
               "(first_frame_exit) preloaded to end it there.\n",
               kDefaultRounds, kDefaultCallgrindRuns);
}

std::optional<int> ParseNumber(std::string_view text, int least, int most) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < least || value > most) return std::nullopt;
  return value;
}

std::optional<TArea> ParseArea(std::string_view text) {
  std::array<int, 4> numbers{};
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const std::size_t comma = text.find(',');
    const auto number = ParseNumber(text.substr(0, comma), i < 2 ? 0 : 1, 100000);
    if (!number || (i < 3) == (comma == std::string_view::npos)) return std::nullopt;
    numbers[i] = *number;
    text = comma == std::string_view::npos ? "" : text.substr(comma + 1);
  }
  return TArea{numbers[0], numbers[1], numbers[2], numbers[3]};
}

// Returns nullopt, after saying why, when the command line makes no sense.
std::optional<Options> ParseArguments(std::span<char*> args) {
  Options options;
  std::vector<std::string> programs;
  const auto complain = [](const char* what) {
    std::fprintf(stderr, "startup_bench: %s\n", what);
    return std::nullopt;
  };
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    const bool hasValue = i + 1 < args.size();
    if (arg == "--rounds" && hasValue) {
      const auto rounds = ParseNumber(args[++i], 1, kMaxRounds);
      if (!rounds) return complain("--rounds wants a number from 1 to 10000");
      options.rounds = *rounds;
    } else if (arg == "--settle" && hasValue) {
      const auto settle = ParseNumber(args[++i], 0, kMaxRounds);
      if (!settle) return complain("--settle wants milliseconds from 0 to 10000");
      options.settle = std::chrono::milliseconds(*settle);
    } else if (arg == "--callgrind" && hasValue) {
      options.firstFrameLibrary = args[++i];
    } else if (arg == "--callgrind-runs" && hasValue) {
      const auto runs = ParseNumber(args[++i], 1, kMaxRounds);
      if (!runs) return complain("--callgrind-runs wants a number from 1 to 10000");
      options.callgrindRuns = *runs;
    } else if ((arg == "--ink" || arg == "--ink-b") && hasValue) {
      const std::optional<TArea> area = ParseArea(args[++i]);
      if (!area) return complain("--ink and --ink-b want X,Y,WIDTH,HEIGHT, e.g. 238,104,106,13");
      if (arg == "--ink") options.a.inkArea = area;
      options.b.inkArea = area;
    } else if ((arg == "--env-a" || arg == "--env-b") && hasValue) {
      const std::string_view entry = args[++i];
      if (entry.find('=') == std::string_view::npos || entry.front() == '=') {
        return complain("--env-a and --env-b want NAME=VALUE");
      }
      (arg == "--env-a" ? options.a : options.b).environment.emplace_back(entry);
    } else if ((arg == "--arg-a" || arg == "--arg-b") && hasValue) {
      (arg == "--arg-a" ? options.a : options.b).arguments.emplace_back(args[++i]);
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
  options.a.path = programs[0];
  options.b.path = programs[1];
  return options;
}

struct Series {
  std::vector<double> mapMillis;
  std::vector<double> inkMillis;
  std::vector<double> peakRssMib;

  void Add(const Sample& sample) {
    mapMillis.push_back(sample.mapMillis);
    inkMillis.push_back(sample.inkMillis);
    peakRssMib.push_back(sample.peakRssMib);
  }
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  if (values.size() % 2 == 1) return values[middle];
  return (values[middle - 1] + values[middle]) / 2.0;
}

double Min(const std::vector<double>& values) {
  return *std::min_element(values.begin(), values.end());
}

std::string Describe(const TProgram& program) {
  std::string text = program.path;
  for (const std::string& entry : program.environment) text += "  [" + entry + "]";
  return text;
}

void PrintReport(const Options& options, const Series& a, const Series& b) {
  const bool ink = options.a.inkArea.has_value() && options.b.inkArea.has_value();
  std::printf("Start-up from exec, %d rounds alternating A and B (after one warm-up launch each)\n",
              options.rounds);
  for (const auto& [name, program] : {std::pair{"A", &options.a}, std::pair{"B", &options.b}}) {
    if (!program->inkArea) continue;
    const TArea& area = *program->inkArea;
    std::printf("ink of %s: the window's area %d,%d %dx%d shows its final picture\n", name, area.x,
                area.y, area.width, area.height);
  }
  std::printf("peak memory: %lld ms after that\n", static_cast<long long>(options.settle.count()));
  std::printf("  A = %s\n  B = %s\n\n", Describe(options.a).c_str(), Describe(options.b).c_str());
  std::printf("       map median ms   ink median ms   ink min ms   peak RSS median MiB\n");
  for (const auto& [name, s] : {std::pair{"A  ", &a}, std::pair{"B  ", &b}}) {
    std::printf("  %s  %13.1f   %13.1f   %10.1f   %19.1f\n", name, Median(s->mapMillis),
                Median(s->inkMillis), Min(s->inkMillis), Median(s->peakRssMib));
  }
  std::printf("  A/B  %13.2f   %13.2f   %10s   %19.2f\n", Median(a.mapMillis) / Median(b.mapMillis),
              ink ? Median(a.inkMillis) / Median(b.inkMillis) : 0.0, "",
              Median(a.peakRssMib) / Median(b.peakRssMib));
}

// Instructions to the first frame, alternating A and B as the timed rounds do.
void ReportInstructions(XServer& x, const Options& options) {
  std::vector<double> a;
  std::vector<double> b;
  for (int run = 1; run <= options.callgrindRuns; ++run) {
    for (const auto& [name, program, counts] :
         {std::tuple{"A", &options.a, &a}, std::tuple{"B", &options.b, &b}}) {
      x.DiscardEvents();
      const std::string profile =
          std::string("callgrind.first-frame.") + name + "." + std::to_string(run);
      const long long count =
          InstructionsToFirstFrame({program->path, program->arguments, program->environment,
                                    options.firstFrameLibrary, profile});
      counts->push_back(static_cast<double>(count) / 1e6);
    }
  }
  std::printf(
      "\nInstructions from exec to the first frame on the X server (callgrind, all "
      "threads), %d runs each;\nprofiles: callgrind.first-frame.{A,B}.N\n",
      options.callgrindRuns);
  std::printf("       median M instr   min M instr   max M instr\n");
  for (const auto& [name, counts] : {std::pair{"A  ", &a}, std::pair{"B  ", &b}}) {
    std::printf("  %s  %14.2f   %11.2f   %11.2f\n", name, Median(*counts), Min(*counts),
                *std::max_element(counts->begin(), counts->end()));
  }
  std::printf("  A/B  %14.3f\n", Median(a) / Median(b));
}

int Run(Options& options) {
  XServer x;
  // One unrecorded launch each first: the page cache and font caches are warm for both, and
  // the ink areas' final pictures are known.
  RunOnce(x, options.a, options, true);
  RunOnce(x, options.b, options, true);
  Series a;
  Series b;
  for (int round = 0; round < options.rounds; ++round) {
    a.Add(RunOnce(x, options.a, options, false));
    b.Add(RunOnce(x, options.b, options, false));
  }
  PrintReport(options, a, b);
  if (!options.firstFrameLibrary.empty()) ReportInstructions(x, options);
  return 0;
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
  std::optional<Options> options = ParseArguments(args);
  if (!options) {
    PrintUsage(stderr);
    return 2;
  }
  try {
    return Run(*options);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "startup_bench: %s\n", error.what());
    return 1;
  }
}
