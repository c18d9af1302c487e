#pragma once
// Standard error while the program starts.
//
// Under a memory limit Qt, fontconfig and the X client each have their say
// on standard error before the start fails (a failed thread, a missing
// cache, a font they could not load): up to hundreds of lines, in which the
// one line that tells the user what happened is lost. So from the guard's
// installation until the window shows, what the process writes to standard
// error is held in memory. A start that fails says its one line alone; a
// start that succeeds passes on what was held, in order, as it would have
// been written.
//
// Whoever wants the messages as they come (debugging a start) sets
// VANTOREL_START_MESSAGES=1, or asks Qt for messages with QT_LOGGING_RULES
// or QT_DEBUG_PLUGINS; nothing is held then.

#include <cstddef>
#include <string>

namespace vantorel {

// Holds standard error from now on. Called once, before any other thread
// starts, after the standard files are valid.
void HoldStartOutput();

// Passes on what was held, each line escaped as outside text
// (core/messages/shown_text.h), and gives standard error back. The window shows.
void ReleaseStartOutput();

// A line of ours about a start that goes on (a scale that is no scale): said
// when the window shows, before what was held, and never if the start fails,
// whose one line is then all it says. Said at once when nothing is held.
// Called on the main thread before the window shows.
void SayOnceShown(const std::string& line);

// Writes to the user's standard error, held or not. Safe in a signal handler.
void WriteStartLine(const char* text, std::size_t length);

// Says the one line of a failed start and ends the process with status 1,
// without destroying anything (Qt may be half made). Two threads may fail
// at once, both out of memory: the first says its line and ends the
// process, the other says nothing. Safe in a signal handler.
[[noreturn]] void EndStart(const char* text, std::size_t length);

}  // namespace vantorel
