#pragma once
// The guard over a start that cannot go on.
//
// A program under a memory limit can fail at any allocation, on either
// thread, and the libraries under Qt (fontconfig, the X client) dereference
// what they could not allocate; the X server can go away at any moment,
// and a write to its closed socket raises SIGPIPE. Left alone, each ends the
// program with a signal and a core file, or silently. The guard turns them
// into one line on standard error and exit status 1:
//
//   vantorel: not enough memory to start
//   vantorel: lost the graphical display ":7"; a graphical display is needed
//   vantorel: the window did not show within 12 seconds
//
// While the program starts, its standard error is held (startup/start_output.h),
// so that line is all a failed start says.
//
// A fatal signal is only explained when its cause can be checked at that
// moment: the address space is nearly exhausted, or the X server no longer
// answers on its socket. Any other crash ends the program as before.

#include <cstddef>
#include <string>

namespace vantorel {

// Installs the guard for the whole process: the allocation failure handler,
// the handler of uncaught exceptions, SIGPIPE and SIGXFSZ ignored, Xlib's handler of a
// lost connection, the explanation of an exit() during the start, the
// handlers of SIGSEGV, SIGBUS and SIGABRT, and the start's deadline
// (SIGALRM); standard error is held from now on. Called once, before any
// other thread starts and after the program's identity is known.
void InstallStartGuard();

// Makes the guard's lines again (out of memory, no window in time, the
// display lost), in the user's language once the catalogues are open. Called
// on the main thread, before any other thread starts.
void PrepareStartLines();

// Makes Xlib's handler of a lost connection the guard's again: Qt sets its
// own as it starts, which prints Xlib's lines and calls exit().
void GuardXlibConnection();

// The window is up (it was painted): from now on memory running out is
// reported as such, not as a failed start; the held standard error is passed
// on, and the start's deadline is off.
void MarkStarted();

// Whether MarkStarted() was called.
bool StartIsOver();

// Ends a start that cannot go on: the program's prefix and `reason` as one
// line on the user's standard error, exit status 1. Not in a signal handler.
[[noreturn]] void FailStart(const std::string& reason);

// Ends the start, as not enough memory, unless a thread can be made now with
// room to spare. Qt starts threads it waits for (the accessibility bridge's
// D-Bus connection) and waits forever when one could not be made.
void EnsureThreadsCanStart();

// Ends the start, as not enough memory, unless `bytes` (the window's pixels,
// as the X server's shared segment holds them) and room to spare can be had
// now. Without, a window at a large scale
// (QT_SCALE_FACTOR=8 under ulimit -v 150000) was shown black, never drawn.
void EnsureRoomForWindow(std::size_t bytes);

// Whether the address space the process may use is nearly all taken, so an
// allocation may well have failed. Safe in a signal handler.
bool MemoryIsShort();

// Ends the program: the out-of-memory line, exit status 1. Safe in a signal handler.
[[noreturn]] void ExitOutOfMemory();

// Whether the X display named by $DISPLAY when the guard was installed no
// longer answers a new connection. Safe in a signal handler.
bool DisplayIsGone();

// Ends the program: the lost-display line, exit status 1. Safe in a signal handler.
[[noreturn]] void ExitDisplayLost();

}  // namespace vantorel
