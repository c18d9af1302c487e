// vantorel-code as whole processes against /bin/echo printing one line, the
// floor for starting a program. The two are launched in turn (echo, decode,
// echo, encode, ...), so a change in the machine's load touches both alike;
// each launch is timed from spawn to reaped exit, output to /dev/null, and
// its CPU time (user + system, from the kernel's accounting of the child) is
// taken too: on a loaded machine the wall time waits for a core, the CPU time
// does not.
//
//   process_bench PROGRAM [LAUNCHES]
//
// Prints the medians of wall and CPU time of each and the ratios of the
// medians (goal: at most 1.5).

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// POSIX has a program declare environ itself; glibc declares it as well
// only under _GNU_SOURCE, which g++ happens to define.
extern char** environ;  // NOLINT(readability-redundant-declaration)

namespace {

using TClock = std::chrono::steady_clock;

struct TLaunch {
  double wall = -1;  // microseconds from spawn to reaped exit; -1 if it failed
  double cpu = -1;   // microseconds of user and system time of the child
};

double Microseconds(const timeval& t) {
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_usec);
}

TLaunch Launch(const std::vector<std::string>& command) {
  std::vector<char*> argv;
  argv.reserve(command.size() + 1);
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  const TClock::time_point start = TClock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return {};
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  const double elapsed = std::chrono::duration<double, std::micro>(TClock::now() - start).count();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  return {elapsed, Microseconds(usage.ru_utime) + Microseconds(usage.ru_stime)};
}

double Percentile(std::vector<double> times, double fraction) {
  std::sort(times.begin(), times.end());
  return times[static_cast<std::size_t>(fraction * static_cast<double>(times.size() - 1))];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: process_bench PROGRAM [LAUNCHES]\n");
    return 2;
  }
  const std::string program = argv[1];
  const int launches = argc > 2 ? std::atoi(argv[2]) : 400;
  struct TRun {
    const char* name;
    std::vector<std::string> command;
    std::vector<double> wall, cpu;
  };
  std::vector<TRun> runs{
      {"echo", {"/bin/echo", "4.7K Ohm   +- 5%"}, {}, {}},
      {"decode", {program, "decode", "yellow", "violet", "red", "gold"}, {}, {}},
      {"echo", {"/bin/echo", "yellow violet red gold"}, {}, {}},
      {"encode", {program, "encode", "4k7"}, {}, {}},
  };
  for (TRun& run : runs) Launch(run.command);  // warm the page cache
  for (int i = 0; i < launches; ++i) {
    for (TRun& run : runs) {
      const TLaunch launch = Launch(run.command);
      if (launch.wall < 0) {
        std::fprintf(stderr, "process_bench: %s failed\n", run.name);
        return 1;
      }
      run.wall.push_back(launch.wall);
      run.cpu.push_back(launch.cpu);
    }
  }
  // Both echo runs together are the floor.
  runs[0].wall.insert(runs[0].wall.end(), runs[2].wall.begin(), runs[2].wall.end());
  runs[0].cpu.insert(runs[0].cpu.end(), runs[2].cpu.begin(), runs[2].cpu.end());
  const double echoWall = Percentile(runs[0].wall, 0.5);
  const double echoCpu = Percentile(runs[0].cpu, 0.5);
  std::printf("%-7s wall median %6.0f us   cpu median %6.0f us   (%d launches, alternating)\n",
              "echo", echoWall, echoCpu, 2 * launches);
  for (const TRun* run : {&runs[1], &runs[3]}) {
    const double wall = Percentile(run->wall, 0.5);
    const double cpu = Percentile(run->cpu, 0.5);
    std::printf(
        "%-7s wall median %6.0f us   cpu median %6.0f us   / echo: wall %.2f, cpu %.2f"
        " (goal: at most 1.5)\n",
        run->name, wall, cpu, wall / echoWall, cpu / echoCpu);
  }
  return 0;
}
