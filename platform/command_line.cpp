#include "platform/command_line.h"

#include <algorithm>

namespace vantorel {

namespace {

std::vector<std::string>& Arguments() {
  static std::vector<std::string> arguments;
  return arguments;
}

bool IsSpace(char c) { return static_cast<unsigned char>(c) <= ' '; }

// Whether an argument is more than double quotes.
bool HasText(std::string_view argument) {
  return std::ranges::any_of(argument, [](char c) { return c != '"'; });
}

}  // namespace

int CountArguments(std::string_view commandLine) {
  int count = 0;
  std::size_t i = 0;
  while (true) {
    while (i < commandLine.size() && IsSpace(commandLine[i])) ++i;
    if (i == commandLine.size()) return count;
    const std::size_t start = i;
    for (bool quoted = false; i < commandLine.size() && (quoted || !IsSpace(commandLine[i])); ++i) {
      if (commandLine[i] == '"') quoted = !quoted;
    }
    if (HasText(commandLine.substr(start, i - start))) ++count;
  }
}

void SetProgramArguments(std::vector<std::string> arguments) { Arguments() = std::move(arguments); }

int ParamCount() { return static_cast<int>(std::ranges::count_if(Arguments(), HasText)); }

}  // namespace vantorel
