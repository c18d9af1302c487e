#pragma once
// What vantorel-code --help prints: the program's usage, verbs and options,
// or one verb's usage, options and its own examples. The usage and option
// lines are written from the verb table; the rest of each page is its text.

#include <string>

namespace vantorel::cli {

struct TVerb;

// The program's page for null, else the verb's.
std::string HelpText(const TVerb* verb);

// Each verb's page after its usage, marked: what it prints, {1} for its
// option lines, and its examples (help.cpp, network_help.cpp). Each example
// is the command, then what it prints indented by six spaces; the tests run
// every one of them and compare. A translated page keeps its examples as
// they are: the answers are the same in every language.
extern const char* const kDecodePage;
extern const char* const kEncodePage;
extern const char* const kSeriesPage;
extern const char* const kSmdPage;
extern const char* const kCombinePage;
extern const char* const kDividerPage;
extern const char* const kHelpPage;

}  // namespace vantorel::cli
