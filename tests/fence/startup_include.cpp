// A source file of the window or a layer below it that reaches for the
// process's start-up. The fence tests compile it with what the window's,
// the pictures' and the platform's sources get and expect the compiler not
// to find the start-up's header; with the start-up's target it compiles.

#include "startup/start_guard.h"

int StartupFenceProbe() { return static_cast<int>(sizeof(&vantorel::MarkStarted)); }
