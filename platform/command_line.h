#pragma once
// The program's command-line arguments. Only their number matters to the
// calculator, counted by the desktop's rules: white space separates
// arguments, double quotes group text (spaces included) and are removed, and
// an argument that is empty after that, such as "", does not count.

#include <string>
#include <string_view>
#include <vector>

namespace vantorel {

// The number of arguments in a command-line text (without the program name).
int CountArguments(std::string_view commandLine);

// Records the arguments the program received, without the program name; the
// application does this at start.
void SetProgramArguments(std::vector<std::string> arguments);

// The number of arguments the program received. The shell has split them
// already, so each received argument is one, unless it is empty once its
// double quotes are removed: "" counts as none, "a b" and " " as one.
int ParamCount();

}  // namespace vantorel
