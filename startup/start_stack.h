#pragma once
// The stacks of a start under a small stack limit (ulimit -s).
//
// glibc gives every new thread a stack as large as the limit, so under
// `ulimit -s 64` fontconfig's configuration reader overflows the font
// thread's 64 KiB and the program dies of SIGSEGV without a word: a stack
// overflow leaves no stack to run a signal handler on. So threads get a
// stack of their own size, whatever the limit, and the main thread, which
// the limit does bound, is checked before the start and runs the guard's
// handler on a stack of its own, where an overflow is told apart from any
// other crash by the address that faulted.

#include <sys/resource.h>

#include <cstddef>
#include <optional>
#include <string>

namespace vantorel {

// The main thread's stack the start needs (KiB, as ulimit -s counts): it
// was seen to start in 48 KiB at 1x and in 80 KiB at 16x; three times that,
// for the paths a start does not take (the screen reader's questions).
inline constexpr std::size_t kStackNeededKiB = 256;

// Why a stack limit is too small for the start, as the line to say after
// the program's prefix; none when it is large enough or unlimited.
//   StackLimitProblem(64 * 1024)
//     -> "the stack limit (ulimit -s) of 64 KiB is below the 256 KiB the start needs"
std::optional<std::string> StackLimitProblem(rlim_t limitBytes);

// Before any other thread starts: new threads get stacks of at least 1 MiB,
// the soft stack limit is raised to what the start needs where the hard one
// allows, and a limit still below ends the start (FailStart). The calling
// (main) thread gets its alternate signal stack.
void PrepareStacks();

// Gives the calling thread an alternate signal stack and records where its
// stack ends, so the guard can tell an overflow there. For the threads the
// program makes itself.
void UseAlternateSignalStack();

// Whether `address` (a SIGSEGV's) lies just past the end of the calling
// thread's stack, as one that overflowed faults. Safe in a signal handler.
bool IsStackOverflow(const void* address);

}  // namespace vantorel
