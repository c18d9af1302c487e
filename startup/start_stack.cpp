#include "startup/start_stack.h"

#include <pthread.h>
#include <signal.h>
#include <sys/mman.h>

#include <cstdint>

#include "core/messages/translation.h"
#include "startup/start_guard.h"

namespace vantorel {

namespace {

constexpr std::size_t kKiB = 1024;
constexpr std::size_t kNeededBytes = kStackNeededKiB * kKiB;
constexpr std::size_t kThreadBytes = 1024 * kKiB;

// The handler writes one prepared line; Xlib or glibc may be deep in a call
// when it runs, so it gets more than the minimum.
constexpr std::size_t kSignalStackBytes = 64 * kKiB;

// A frame that overflows may fault this far past the stack's end (a large
// local array touched from its far side).
constexpr std::uintptr_t kOverflowReach = 256 * kKiB;

// The lowest address of the calling thread's stack; 0 where not recorded.
thread_local std::uintptr_t t_stackEnd = 0;

void RecordStackEnd() {
  pthread_attr_t attributes;
  if (pthread_getattr_np(pthread_self(), &attributes) != 0) return;
  void* lowest = nullptr;
  std::size_t size = 0;
  if (pthread_attr_getstack(&attributes, &lowest, &size) == 0)
    t_stackEnd = reinterpret_cast<std::uintptr_t>(lowest);
  pthread_attr_destroy(&attributes);
}

// New threads' stacks: glibc takes the stack limit as their size.
void GiveThreadsTheirStacks() {
  pthread_attr_t attributes;
  if (pthread_getattr_default_np(&attributes) != 0) return;
  std::size_t size = 0;
  if (pthread_attr_getstacksize(&attributes, &size) == 0 && size < kThreadBytes &&
      pthread_attr_setstacksize(&attributes, kThreadBytes) == 0) {
    pthread_setattr_default_np(&attributes);
  }
  pthread_attr_destroy(&attributes);
}

}  // namespace

std::optional<std::string> StackLimitProblem(rlim_t limitBytes) {
  if (limitBytes == RLIM_INFINITY || limitBytes >= kNeededBytes) return std::nullopt;
  // TRANSLATORS: {1} the stack limit in KiB ("64"), {2} what the start needs, in KiB ("256").
  return Fill(Tr("the stack limit (ulimit -s) of {1} KiB is below the {2} KiB the start needs"),
              {std::to_string(limitBytes / kKiB), std::to_string(kStackNeededKiB)});
}

void PrepareStacks() {
  GiveThreadsTheirStacks();
  rlimit stack{};
  if (getrlimit(RLIMIT_STACK, &stack) == 0 && StackLimitProblem(stack.rlim_cur)) {
    if (!StackLimitProblem(stack.rlim_max)) {
      stack.rlim_cur = kNeededBytes;
      setrlimit(RLIMIT_STACK, &stack);
    }
    if (getrlimit(RLIMIT_STACK, &stack) == 0) {
      if (const std::optional<std::string> problem = StackLimitProblem(stack.rlim_cur))
        FailStart(*problem);
    }
  }
  UseAlternateSignalStack();
}

void UseAlternateSignalStack() {
  RecordStackEnd();
  // Never unmapped: the thread may take a signal until it ends.
  void* area = mmap(nullptr, kSignalStackBytes, PROT_READ | PROT_WRITE,
                    MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (area == MAP_FAILED) return;
  stack_t alternate{};
  alternate.ss_sp = area;
  alternate.ss_size = kSignalStackBytes;
  if (sigaltstack(&alternate, nullptr) != 0) munmap(area, kSignalStackBytes);
}

bool IsStackOverflow(const void* address) {
  const auto at = reinterpret_cast<std::uintptr_t>(address);
  return t_stackEnd != 0 && at < t_stackEnd + 4 * kKiB && at + kOverflowReach >= t_stackEnd;
}

}  // namespace vantorel
