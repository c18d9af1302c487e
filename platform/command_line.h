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

// The arguments the program received, without the program name, as the
// application records them at start.
void SetProgramArguments(std::vector<std::string> arguments);
const std::vector<std::string>& ProgramArguments();

// The number of arguments the program received. Each received argument is
// read by the rules above: "" counts as none, a lone "a b" as two.
int ParamCount();

}  // namespace vantorel
