#pragma once
// What vantorel-code --help prints: the program's usage and verbs, or one
// verb's usage, options and its own examples.

#include <string>
#include <string_view>

namespace vantorel::cli {

// The program's help for an empty verb, else the verb's ("decode" ...).
std::string HelpText(std::string_view verb);

// The pages of combine and divider (network_help.cpp).
std::string CombineHelp();
std::string DividerHelp();

}  // namespace vantorel::cli
