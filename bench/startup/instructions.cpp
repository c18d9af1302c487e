/*
 * Counts the instructions a program executes up to its first frame: runs it under callgrind with a
 * preloaded library, waits for it to end, then reads the total from the profile callgrind wrote.
 * Every failure is thrown as a Failure.
 */
#include "bench/startup/instructions.h"

#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <string_view>

#include "bench/startup/launch.h"

namespace vantorel::bench {

namespace {

// Under callgrind a start takes some fifty times as long as on its own.
constexpr auto kCallgrindTimeout = std::chrono::seconds(120);

// callgrind's profile names its total as "summary: N" (and again as "totals: N").
long long ReadTotal(const std::string& profile) {
  std::ifstream file(profile);
  std::string line;
  for (const std::string_view key : {"summary: ", "totals: "}) {
    // Reading to the end for the first key leaves the stream failed, and seekg would then do
    // nothing, so the state is cleared first.
    file.clear();
    file.seekg(0);
    while (std::getline(file, line)) {
      // stoll stops at the first character after the number: "summary: 1234 56" gives 1234.
      if (line.starts_with(key)) return std::stoll(line.substr(key.size()));
    }
  }
  // A profile that could not be opened ends here too.
  throw Failure(profile + ": no instruction total in callgrind's profile");
}

}  // namespace

long long InstructionsToFirstFrame(const TInstructionRun& run) {
  std::vector<std::string> environment = run.environment;
  environment.push_back("LD_PRELOAD=" + run.preload);
  std::vector<std::string> command{"valgrind", "--tool=callgrind",
                                   "--callgrind-out-file=" + run.profile, run.program};
  command.insert(command.end(), run.arguments.begin(), run.arguments.end());
  Child child(command, environment);
  if (!WaitReadable(child.exit_fd(), Clock::now() + kCallgrindTimeout)) {
    throw Failure(run.program + ": no first frame under callgrind within " +
                  std::to_string(kCallgrindTimeout.count()) + " s");
  }
  rusage usage{};
  const int status = child.Reap(usage);
  // Checked before the profile is read, so a crashed run's count is not returned.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw Failure(run.program + ": under callgrind, " + DescribeStatus(status) +
                  " before or instead of its first frame");
  }
  return ReadTotal(run.profile);
}

}  // namespace vantorel::bench
