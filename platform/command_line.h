#pragma once
// The program's command-line arguments. Only their number matters to the
// calculator, counted by the desktop's rules: an argument that is empty once
// its double quotes are removed, such as "", does not count.

#include <string>
#include <vector>

namespace vantorel {

// Records the arguments the program received, without the program name; the
// application does this at start.
void SetProgramArguments(std::vector<std::string> arguments);

// The number of arguments the program received. The shell has split them
// already, so each received argument is one, unless it is empty once its
// double quotes are removed: "" counts as none, "a b" and " " as one.
int ParamCount();

}  // namespace vantorel
