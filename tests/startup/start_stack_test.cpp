// SPDX-License-Identifier: MIT
// The stack limits a start refuses, and the overflow the guard tells from
// another crash: each crash is a child process whose SIGSEGV handler, on
// the alternate stack, says by its exit status what IsStackOverflow saw.

#include "startup/start_stack.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>

namespace vantorel {
namespace {

constexpr rlim_t kKiB = 1024;

TEST(StartStack, LimitsBelowTheNeedAreNamed) {
  struct TCase {
    rlim_t limit;
    std::optional<std::string> said;
  };
  const TCase cases[] = {
      {16 * kKiB, "the stack limit (ulimit -s) of 16 KiB is below the 256 KiB the start needs"},
      {64 * kKiB, "the stack limit (ulimit -s) of 64 KiB is below the 256 KiB the start needs"},
      {255 * kKiB + 1023,
       "the stack limit (ulimit -s) of 255 KiB is below the 256 KiB the start needs"},
      {256 * kKiB, std::nullopt},
      {8192 * kKiB, std::nullopt},
      {RLIM_INFINITY, std::nullopt},
  };
  for (const TCase& c : cases) EXPECT_EQ(StackLimitProblem(c.limit), c.said) << c.limit;
}

constexpr int kOverflow = 42;
constexpr int kOtherCrash = 43;

void OnSegmentationFault(int, siginfo_t* info, void*) {
  _exit(IsStackOverflow(info->si_addr) ? kOverflow : kOtherCrash);
}

// Never reached: the depth at which the recursion below would stop.
volatile int g_bottom = -1;

// Deep enough to pass any stack; the volatile array keeps each frame.
int Recurse(int depth) {
  volatile char frame[512] = {};
  frame[0] = static_cast<char>(depth);
  if (depth == g_bottom) return 0;
  return Recurse(depth + 1) + frame[0];
}

enum class TCrash { Overflow, ForbiddenRead };

// The exit status of a child that crashes so, with the guard's stack in place.
int CrashStatus(TCrash crash) {
  const pid_t child = fork();
  if (child == 0) {
    UseAlternateSignalStack();
    struct sigaction action {};
    action.sa_sigaction = OnSegmentationFault;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigaction(SIGSEGV, &action, nullptr);
    if (crash == TCrash::Overflow) _exit(Recurse(0));
    // A page no access is allowed to, far from any stack.
    void* page = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    _exit(*static_cast<volatile int*>(page));
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

TEST(StartStack, AnOverflowIsToldFromAnotherCrash) {
  EXPECT_EQ(CrashStatus(TCrash::Overflow), kOverflow);
  EXPECT_EQ(CrashStatus(TCrash::ForbiddenRead), kOtherCrash);
}

}  // namespace
}  // namespace vantorel
