#include "platform/command_line.h"

namespace vantorel {

namespace {

std::vector<std::string>& Arguments() {
  static std::vector<std::string> arguments;
  return arguments;
}

bool IsSpace(char c) { return static_cast<unsigned char>(c) <= ' '; }

}  // namespace

int CountArguments(std::string_view commandLine) {
  int count = 0;
  std::size_t i = 0;
  while (true) {
    while (i < commandLine.size() && IsSpace(commandLine[i])) ++i;
    if (i == commandLine.size()) return count;
    bool quoted = false;
    bool empty = true;
    for (; i < commandLine.size() && (quoted || !IsSpace(commandLine[i])); ++i) {
      if (commandLine[i] == '"') {
        quoted = !quoted;
      } else {
        empty = false;
      }
    }
    if (!empty) ++count;
  }
}

void SetProgramArguments(std::vector<std::string> arguments) { Arguments() = std::move(arguments); }

const std::vector<std::string>& ProgramArguments() { return Arguments(); }

int ParamCount() {
  int count = 0;
  for (const std::string& argument : Arguments()) count += CountArguments(argument);
  return count;
}

}  // namespace vantorel
