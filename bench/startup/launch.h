#pragma once
// Launching a program for the start-up benchmark and collecting it again:
// errors as exceptions, waiting on file descriptors with deadlines, and a
// child process that is always killed and reaped, whatever goes wrong.

#include <sys/resource.h>
#include <sys/types.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

namespace vantorel::bench {

using Clock = std::chrono::steady_clock;  // CLOCK_MONOTONIC on Linux

struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void ThrowErrno(const std::string& what);

// Milliseconds left until the deadline, rounded up, for poll().
int PollTimeoutMs(Clock::time_point deadline);

// Waits until fd is readable or the deadline passes; true if readable.
bool WaitReadable(int fd, Clock::time_point deadline);

// "exit status 1", "killed by signal 9 (Killed)", ...
std::string DescribeStatus(int status);

// One launched program. If anything goes wrong mid-run, the destructor kills and reaps it so
// no stray process outlives the benchmark.
class Child {
 public:
  // Starts the command (the program's path, then its arguments) with our environment, plus
  // `extraEnvironment` ("NAME=value" each, replacing our value of NAME).
  explicit Child(const std::vector<std::string>& command,
                 const std::vector<std::string>& extraEnvironment = {});
  ~Child() { Discard(); }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  // Becomes readable once the process has ended.
  int exit_fd() const { return m_pidfd; }

  // Waits for the process to end and collects its wait status and resource usage.
  int Reap(rusage& usage);
  // SIGTERM, then SIGKILL if it is still there after a grace period; then Reap().
  int Terminate(rusage& usage);

 private:
  void Spawn(const std::vector<std::string>& command,
             const std::vector<std::string>& extraEnvironment);
  void Discard() noexcept;

  pid_t m_pid = -1;
  int m_pidfd = -1;
};

}  // namespace vantorel::bench
