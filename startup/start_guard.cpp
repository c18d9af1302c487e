#include "startup/start_guard.h"

#include <malloc.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>

#include "core/messages/translation.h"
#include "platform/identity.h"
#include "startup/display_failure.h"
#include "startup/display_probe.h"
#include "startup/start_output.h"
#include "startup/start_stack.h"

// Last: Xlib's headers define macros (Status, None, Bool) that others use as names.
#include <X11/Xlib.h>

namespace vantorel {

namespace {

// The lines are made while the guard is installed: a signal handler may not
// allocate, so it only writes what is ready.
struct TLine {
  char text[512] = {};
  std::size_t length = 0;

  void Set(const std::string& line) {
    length = std::min(line.size() + 1, sizeof text);
    std::memcpy(text, line.data(), length - 1);
    text[length - 1] = '\n';
  }
};

TLine g_noMemoryToStart;
TLine g_noMemory;
TLine g_displayLost;
TLine g_noWindow;
TLine g_stackRanOut;
std::atomic<bool> g_started{false};

// A start that has not shown its window by then will not: a platform that
// cannot make it, a thread that waits for one that was never made (under a
// memory limit Qt's bus thread may fail after the start's own check passed).
// A loaded machine starts in a few seconds; a sanitizer build takes several
// times that.
#if defined(__SANITIZE_ADDRESS__)
constexpr unsigned kStartSeconds = 90;
#else
constexpr unsigned kStartSeconds = 12;
#endif

// The X server's socket for $DISPLAY, if it is a local X server's: made
// beforehand, since a signal handler cannot.
std::optional<TXSocket> g_xSocket;

// A start that needs this much more address space than is left is near its
// limit: larger than any one allocation of a start (a thread's stack is 8 MiB).
constexpr std::size_t kProbeBytes = 16u << 20;

// A live X server replies to a new connection at once; a loaded machine may
// take a while to run it.
constexpr int kAnswerMillis = 1000;

// Nothing to do if the write fails: the exit status still tells.
[[noreturn]] void WriteAndExit(const TLine& line) { EndStart(line.text, line.length); }

// Runs on the thread's alternate stack (startup/start_stack.h), so a stack
// that overflowed can still be told.
void OnFatalSignal(int signal, siginfo_t* info, void*) {
  if (signal == SIGSEGV && IsStackOverflow(info->si_addr)) WriteAndExit(g_stackRanOut);
  if (MemoryIsShort()) ExitOutOfMemory();
  if (DisplayIsGone()) ExitDisplayLost();
  // Not a cause the guard can name: end as the signal would have.
  ::signal(signal, SIG_DFL);
  raise(signal);
}

void OnAllocationFailure() { ExitOutOfMemory(); }

void OnStartTimeout(int) {
  if (g_started) return;
  if (MemoryIsShort()) ExitOutOfMemory();
  WriteAndExit(g_noWindow);
}

// Qt's X client keeps an Xlib connection beside its own; when the server goes
// away Xlib notices first, prints its own lines and calls exit(), which tears
// down objects still in use. The handler must not return.
int OnXlibConnectionLost(Display*) { ExitDisplayLost(); }

// While Qt starts, it hands Xlib a handler of its own that prints Xlib's
// lines and calls exit(1); so does Qt when it sees the connection broken.
// Such an exit during the start is explained by the display line after them.
void OnExitDuringStart() {
  if (!g_started && DisplayIsGone()) ExitDisplayLost();
}

void OnUncaughtException() {
  if (const std::exception_ptr thrown = std::current_exception()) {
    try {
      std::rethrow_exception(thrown);
    } catch (const std::bad_alloc&) {
      ExitOutOfMemory();
    } catch (const std::system_error&) {
      // A thread that could not be made, for want of room for its stack.
      if (MemoryIsShort()) ExitOutOfMemory();
    } catch (...) {
    }
  }
  std::abort();
}

[[maybe_unused]] void Handle(int signal) {
  struct sigaction action {};
  action.sa_sigaction = OnFatalSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = static_cast<int>(SA_RESETHAND | SA_SIGINFO | SA_ONSTACK);
  sigaction(signal, &action, nullptr);
}

}  // namespace

void PrepareStartLines() {
  // Made beforehand: a signal handler cannot look them up.
  g_noWindow.Set(
      // TRANSLATORS: {1} how long the start waited for the window ("12").
      PrefixedMessage(Fill(TrN("the window did not show within {1} second",
                               "the window did not show within {1} seconds", kStartSeconds),
                           {std::to_string(kStartSeconds)})));
  g_noMemoryToStart.Set(PrefixedMessage(Tr("not enough memory to start")));
  g_noMemory.Set(PrefixedMessage(Tr("out of memory")));
  g_displayLost.Set(LostDisplayMessage(std::getenv("DISPLAY")));
  rlimit stack{};
  const bool limited = getrlimit(RLIMIT_STACK, &stack) == 0 && stack.rlim_cur != RLIM_INFINITY;
  // TRANSLATORS: {1} the stack limit in KiB ("8192").
  g_stackRanOut.Set(PrefixedMessage(limited ? Fill(Tr("the stack ran out (ulimit -s is {1} KiB)"),
                                                   {std::to_string(stack.rlim_cur / 1024)})
                                            : Tr("the stack ran out")));
}

void InstallStartGuard() {
  // One malloc arena for every thread: a thread's own arena reserves 64 MiB
  // of address space, made or not as the threads happen to meet in malloc,
  // so under a memory limit (ulimit -v) the same start succeeded on one run
  // and failed on the next.
  mallopt(M_ARENA_MAX, 1);
  HoldStartOutput();
  PrepareStartLines();
  g_xSocket = LocalXSocket();
  std::set_new_handler(OnAllocationFailure);
  std::set_terminate(OnUncaughtException);
  // A write to a display that went away then fails with EPIPE, which the X
  // client notices, instead of killing the program without a word.
  signal(SIGPIPE, SIG_IGN);
  // Under a file size limit (ulimit -f) a write past it fails with EFBIG
  // instead of killing the program: the held messages' file in memory counts
  // as a file, and so does a standard error sent to one.
  signal(SIGXFSZ, SIG_IGN);
  GuardXlibConnection();
  std::atexit(OnExitDuringStart);
  signal(SIGALRM, OnStartTimeout);
  alarm(kStartSeconds);
#if !defined(__SANITIZE_ADDRESS__)
  // The sanitizers report these signals themselves, with more to say.
  for (const int signal : {SIGSEGV, SIGBUS, SIGABRT}) Handle(signal);
#endif
}

void GuardXlibConnection() { XSetIOErrorHandler(OnXlibConnectionLost); }

void MarkStarted() {
  if (g_started.exchange(true)) return;
  alarm(0);
  ReleaseStartOutput();
}

bool StartIsOver() { return g_started; }

void FailStart(const std::string& reason) {
  const std::string line = PrefixedMessage(reason) + "\n";
  EndStart(line.data(), line.size());
}

void EnsureThreadsCanStart() {
  try {
    std::thread([] {}).join();
  } catch (const std::system_error& error) {
    if (MemoryIsShort()) ExitOutOfMemory();
    // TRANSLATORS: {1} the system's reason, in the user's language ("Resource temporarily
    // unavailable").
    FailStart(Fill(Tr("cannot start a thread: {1}"), {error.code().message()}));
  }
  // Room for a thread's stack now, and for what the start makes before it.
  if (MemoryIsShort()) ExitOutOfMemory();
}

void EnsureRoomForWindow(std::size_t bytes) {
  const std::size_t wanted = bytes + kProbeBytes;
  void* room = mmap(nullptr, wanted, PROT_READ | PROT_WRITE,
                    MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (room == MAP_FAILED) ExitOutOfMemory();
  munmap(room, wanted);
}

bool MemoryIsShort() {
  void* probe = mmap(nullptr, kProbeBytes, PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (probe == MAP_FAILED) return errno == ENOMEM;
  munmap(probe, kProbeBytes);
  return false;
}

void ExitOutOfMemory() { WriteAndExit(g_started ? g_noMemory : g_noMemoryToStart); }

// A server shutting down may still take the connection, so it must reply to
// the opening request too (any reply, a refusal for want of authorisation
// included). Without a socket to try with, nothing is known of the server.
bool DisplayIsGone() {
  if (!g_xSocket) return false;
  const TOpening opening = OpenX(*g_xSocket, 1, kAnswerMillis);
  return !opening.NoSocket && opening.Received == 0;
}

void ExitDisplayLost() { WriteAndExit(g_displayLost); }

}  // namespace vantorel
