/*
 * Keeps one process-wide argument list, which the setter replaces whole and the count reads
 * afresh.
 */
#include "platform/command_line.h"

#include <algorithm>
#include <string_view>

namespace vantorel {

namespace {

std::vector<std::string>& Arguments() {
  static std::vector<std::string> arguments;
  return arguments;
}

// Whether an argument is more than double quotes.
bool HasText(std::string_view argument) {
  // False for an empty range, so an empty argument fails just as "" does.
  return std::ranges::any_of(argument, [](char c) { return c != '"'; });
}

}  // namespace

void SetProgramArguments(std::vector<std::string> arguments) { Arguments() = std::move(arguments); }

int ParamCount() { return static_cast<int>(std::ranges::count_if(Arguments(), HasText)); }

}  // namespace vantorel
