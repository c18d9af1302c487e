#pragma once
// Instructions to the first frame: a program run once under callgrind with
// first_frame_exit preloaded, so that it ends as soon as its first frame is on
// the X server. Unlike the time to the ink, the count hardly moves with the
// machine's load: it is the steadier measure of the work a start does.

#include <string>
#include <vector>

namespace vantorel::bench {

struct TInstructionRun {
  std::string program;
  std::vector<std::string> arguments;    // after the program's path
  std::vector<std::string> environment;  // "NAME=value" each, added to ours
  std::string preload;                   // the first-frame library's path
  std::string profile;                   // where callgrind writes its profile
};

// Runs the program under `valgrind --tool=callgrind` and returns the
// instructions it executed, all threads together, from exec to its first
// frame. Throws Failure when it does not end, or ends otherwise than the
// preloaded library ends it.
long long InstructionsToFirstFrame(const TInstructionRun& run);

}  // namespace vantorel::bench
