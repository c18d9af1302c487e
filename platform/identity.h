#pragma once
// Who the platform serves: the program's name, the desktop entry it belongs
// to and the prefix of every line it writes to standard error. The program
// entry tells the application; the platform's messages read it from here.

#include <string>

namespace vantorel {

struct TProgramIdentity {
  // The program's name as the desktop knows it ("vantorel"): Qt's application name.
  std::string Name;
  // The desktop entry's name without ".desktop": docks match the window to it.
  std::string DesktopId;
  // Starts each line on standard error: "<prefix>: not enough memory to start".
  std::string MessagePrefix;
};

// Records the identity; the application does this first thing at start.
void SetProgramIdentity(TProgramIdentity identity);

// The identity recorded; before any, an empty one.
const TProgramIdentity& ProgramIdentity();

// "<prefix>: <text>", or the text alone when there is no prefix.
std::string PrefixedMessage(const std::string& text);

}  // namespace vantorel
