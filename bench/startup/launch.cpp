#include "bench/startup/launch.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
// glibc 2.36 (Debian 12) ships this header without C linkage for C++; 2.37 fixed that, and the
// extra extern "C" is harmless there.
extern "C" {
#include <sys/pidfd.h>
}
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <string_view>

namespace vantorel::bench {

namespace {

constexpr auto kTermGrace = std::chrono::seconds(2);

std::string_view NameOf(std::string_view entry) { return entry.substr(0, entry.find('=')); }

// Our environment with the extra entries put in, each replacing an entry of its name.
std::vector<std::string> Environment(const std::vector<std::string>& extra) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view name = NameOf(*entry);
    const bool replaced =
        std::ranges::any_of(extra, [&](const std::string& added) { return NameOf(added) == name; });
    if (!replaced) environment.emplace_back(*entry);
  }
  environment.insert(environment.end(), extra.begin(), extra.end());
  return environment;
}

}  // namespace

void ThrowErrno(const std::string& what) { throw Failure(what + ": " + std::strerror(errno)); }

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

Child::Child(const std::vector<std::string>& command,
             const std::vector<std::string>& extraEnvironment) {
  Spawn(command, extraEnvironment);
  m_pidfd = pidfd_open(m_pid, 0);
  if (m_pidfd < 0) {
    const int error = errno;
    Discard();  // the destructor does not run for a half-built object
    throw Failure(std::string("pidfd_open: ") + std::strerror(error));
  }
}

// posix_spawn is glibc's fork + exec, with the bonus that a failed exec comes back to us as an
// error code instead of a child that silently exits 127.
void Child::Spawn(const std::vector<std::string>& command,
                  const std::vector<std::string>& extraEnvironment) {
  if (command.empty()) throw Failure("no program to start");
  posix_spawn_file_actions_t actions;
  int rc = posix_spawn_file_actions_init(&actions);
  if (rc != 0) throw Failure(std::string("posix_spawn_file_actions_init: ") + std::strerror(rc));
  // The program's chatter would only add terminal I/O to what we measure.
  rc = posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  if (rc == 0) {
    rc = posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  }
  if (rc == 0) rc = posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  std::vector<std::string> words = command;
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  std::vector<std::string> environment = Environment(extraEnvironment);
  std::vector<char*> envp;
  envp.reserve(environment.size() + 1);
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  pid_t pid = -1;
  if (rc == 0) rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) throw Failure("cannot start " + command.front() + ": " + std::strerror(rc));
  m_pid = pid;
}

int Child::Reap(rusage& usage) {
  int status = 0;
  while (wait4(m_pid, &status, 0, &usage) < 0) {
    if (errno != EINTR) ThrowErrno("wait4");
  }
  m_pid = -1;
  close(m_pidfd);
  m_pidfd = -1;
  return status;
}

int Child::Terminate(rusage& usage) {
  // Until we reap it the pid cannot be reused, so signalling an already dead child is harmless.
  if (kill(m_pid, SIGTERM) != 0) ThrowErrno("kill");
  if (!WaitReadable(m_pidfd, Clock::now() + kTermGrace) && kill(m_pid, SIGKILL) != 0) {
    ThrowErrno("kill");
  }
  return Reap(usage);
}

void Child::Discard() noexcept {
  if (m_pid > 0) {
    kill(m_pid, SIGKILL);
    while (waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) {
      // interrupted; wait again
    }
  }
  if (m_pidfd >= 0) close(m_pidfd);
  m_pid = -1;
  m_pidfd = -1;
}

}  // namespace vantorel::bench
