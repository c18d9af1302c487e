#pragma once
// The desktop's rules for splitting a command-line text, which the tests
// hold the program's argument count to: white space separates arguments,
// double quotes group text (spaces included) and are removed, and an
// argument that is empty after that, such as "", does not count.

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace vantorel::test {

// The number of arguments in a command-line text (without the program name).
inline int CountArguments(std::string_view commandLine) {
  const auto isSpace = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  int count = 0;
  std::size_t i = 0;
  while (true) {
    while (i < commandLine.size() && isSpace(commandLine[i])) ++i;
    if (i == commandLine.size()) return count;
    const std::size_t start = i;
    for (bool quoted = false; i < commandLine.size() && (quoted || !isSpace(commandLine[i])); ++i) {
      if (commandLine[i] == '"') quoted = !quoted;
    }
    const std::string_view argument = commandLine.substr(start, i - start);
    if (std::ranges::any_of(argument, [](char c) { return c != '"'; })) ++count;
  }
}

}  // namespace vantorel::test
