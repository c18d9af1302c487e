// Counting command-line arguments: white space separates, double quotes
// group and are removed, an argument that is then empty does not count.

#include "platform/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fonts.h"
#include "tests/support/count_arguments.h"

namespace vantorel {
namespace {

TEST(CommandLine, CountsArgumentsOfAText) {
  const std::pair<const char*, int> cases[] = {
      {"", 0},           {"   \t ", 0},       {"a", 1},
      {"a b", 2},        {"  a \t\n b  ", 2}, {"\"a b\"", 1},
      {"\"\"", 0},       {"\"\" \"\"", 0},    {"a \"\" b", 2},
      {"\"a\"b", 1},     {"x\"\"", 1},        {"\"unterminated b c", 1},
      {"-banner=no", 1},
  };
  for (const auto& [line, count] : cases) EXPECT_EQ(test::CountArguments(line), count) << line;
}

// The shell has split the arguments already: each counts unless only
// double quotes, or nothing, make it up.
TEST(CommandLine, ParamCountCountsReceivedArguments) {
  const std::pair<std::vector<std::string>, int> cases[] = {
      {{}, 0},        {{""}, 0},  {{"\"\""}, 0},      {{"\"\"\"\""}, 0}, {{"x"}, 1},
      {{"", "x"}, 1}, {{" "}, 1}, {{"two words"}, 1}, {{"-a", "b"}, 2},  {{"\"x\"", "\"\""}, 1},
  };
  for (const auto& [arguments, count] : cases) {
    SetProgramArguments(arguments);
    EXPECT_EQ(ParamCount(), count);
  }
  SetProgramArguments({});
}

TEST(FontNames, FoundrySuffixIsRemoved) {
  const std::pair<const char*, const char*> cases[] = {
      {"Nimbus Sans [urw]", "Nimbus Sans"},
      {"DejaVu Sans", "DejaVu Sans"},
      {"Odd [name] Sans", "Odd [name] Sans"},
      {"[x]", "[x]"},
      {"", ""},
  };
  for (const auto& [family, name] : cases) EXPECT_EQ(WithoutFoundry(family), name) << family;
}

TEST(FontNames, CompareWithoutCase) {
  EXPECT_TRUE(SameFontName("Verdana", "VERDANA"));
  EXPECT_TRUE(SameFontName("dejavu sans", "DejaVu Sans"));
  EXPECT_FALSE(SameFontName("Verdana", "Verdan"));
  EXPECT_FALSE(SameFontName("Verdana", "Verdena"));
}

}  // namespace
}  // namespace vantorel
