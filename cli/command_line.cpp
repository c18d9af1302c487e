#include "cli/command_line.h"

#include <getopt.h>

#include <algorithm>

#include "cli/help.h"
#include "cli/verb_table.h"
#include "core/code/colour_names.h"
#include "core/messages/shown_text.h"
#include "core/messages/translation.h"

namespace vantorel::cli {

namespace {

// getopt_long's view of the option table: the long options by their names
// without the dashes, answered with their index from kFirstOption on (a flag
// takes an optional value only to hand "--json=yes" back for refusal); the
// short ones, and every digit with the rest of its word as an optional value,
// so that "-0" and "-4k7" come back whole, as words. The leading '-' hands
// back the other words in order, ':' a missing value.
class TGetopt {
 public:
  static constexpr int kFirstOption = 256;

  TGetopt() {
    for (const TOption& option : Options()) m_names.emplace_back(option.Name.substr(2));
    for (std::size_t i = 0; i < m_names.size(); ++i) {
      const int takes = Options()[i].Value == nullptr ? optional_argument : required_argument;
      m_longs.push_back({m_names[i].c_str(), takes, nullptr, kFirstOption + static_cast<int>(i)});
      if (!Options()[i].Short.empty()) m_shorts += Options()[i].Short[1];
    }
    m_longs.push_back({});
    for (char digit = '0'; digit <= '9'; ++digit) m_shorts += std::string(1, digit) + "::";
  }

  int Next(std::vector<char*>& argv) {
    return getopt_long(static_cast<int>(argv.size()) - 1, argv.data(), m_shorts.c_str(),
                       m_longs.data(), nullptr);
  }

  // The option answered with c (or, for a missing value, with optopt), or null.
  static const TOption* Answered(int c) {
    const int index = (c == ':' ? optopt : c) - kFirstOption;
    if (index >= 0 && index < std::ssize(Options()))
      return &Options()[static_cast<std::size_t>(index)];
    const auto found = std::ranges::find_if(Options(), [c](const TOption& option) {
      return option.Short.ends_with(static_cast<char>(c));
    });
    return found == Options().end() ? nullptr : &*found;
  }

 private:
  std::vector<std::string> m_names;
  std::vector<option> m_longs;
  std::string m_shorts = "-:";
};

// The verbs that answer, which the refusals name ("decode, encode, ... or
// divider").
std::vector<std::string_view> VerbNames() {
  std::vector<std::string_view> names;
  for (const TVerb& verb : Verbs()) {
    if (verb.Name != "help") names.push_back(verb.Name);
  }
  return names;
}

// "decode, encode, smd": a list of the command's own words, the same in every
// language.
std::string JoinedByCommas(const std::vector<std::string_view>& words) {
  std::string list;
  for (const std::string_view word : words) list += (list.empty() ? "" : ", ") + std::string(word);
  return list;
}

// Suggested from the options the verb takes, or from all without one.
std::string UnknownOption(std::string_view word, const TVerb* verb) {
  std::vector<std::string_view> names;
  for (const TOption& option : Options()) {
    if (verb != nullptr && !Takes(*verb, option)) continue;
    names.push_back(option.Name);
    if (!option.Short.empty()) names.push_back(option.Short);
  }
  const std::string_view name = word.substr(0, word.find('='));
  const std::string_view nearest = NearMiss(name, names);
  if (!nearest.empty())
    // TRANSLATORS: {1} the option as typed ("--jsn"), {2} the nearest option ("--json").
    return Fill(Tr("unknown option '{1}'; did you mean '{2}'?"), {ShownWord(name), nearest});
  const std::string help = verb == nullptr ? "vantorel-code --help"
                                           : "vantorel-code " + std::string(verb->Name) + " --help";
  // TRANSLATORS: {1} the option as typed ("--frobnicate"), {2} the command that shows the help
  // ("vantorel-code --help").
  return Fill(Tr("unknown option '{1}' (see {2})"), {ShownWord(name), help});
}

// "--bands is an option of encode, not of decode".
std::string NotOf(const TOption& option, const TVerb& verb) {
  std::vector<std::string_view> takers;
  for (const TVerb& other : Verbs()) {
    if (Takes(other, option)) takers.push_back(other.Name);
  }
  // TRANSLATORS: {1} an option ("--bands"), {2} the verbs that take it ("encode", or "combine and
  // divider"), {3} the verb given ("decode").
  return Fill(Tr("{1} is an option of {2}, not of {3}"),
              {option.Name, WordsListed(takers), verb.Name});
}

std::string NeedsValue(const TOption& option) {
  // TRANSLATORS: {1} an option ("--bands"), twice, {2} an example of its value ("4").
  return Fill(Tr("{1} needs a value, such as {1} {2}"), {option.Name, option.Example});
}

// --json with the help or the version: both are text for people, with no
// object a script could read, so the mistake is told rather than answered
// with text a JSON reader fails on after a status of 0.
TUsageError NoJsonForText() {
  return TUsageError(Tr("the help and the version are text only: ask without --json"));
}

}  // namespace

std::string UnknownVerb(std::string_view word) {
  std::vector<std::string_view> names;
  for (const TVerb& verb : Verbs()) names.push_back(verb.Name);
  const std::string_view nearest = NearMiss(word, names);
  if (!nearest.empty()) {
    // TRANSLATORS: {1} the verb as typed ("decod"), {2} the nearest verb ("decode"), {3} every
    // verb, joined by commas ("decode, encode, series"); the verbs stay in English.
    return Fill(Tr("unknown verb '{1}'; did you mean '{2}'? (verbs: {3})"),
                {ShownWord(word), nearest, JoinedByCommas(VerbNames())});
  }
  // TRANSLATORS: {1} the verb as typed ("frob"), {2} the verbs, listed ("decode, encode and
  // divider"); they stay in English.
  return Fill(Tr("unknown verb '{1}'; the verbs are {2} (see vantorel-code --help)"),
              {ShownWord(word), WordsListed(VerbNames())});
}

bool TCommandLine::Has(std::string_view option) const { return Given.contains(option); }

std::optional<std::string> TCommandLine::Value(std::string_view option) const {
  if (const auto found = Given.find(option); found != Given.end()) return found->second.front();
  const TOption* known = FindOption(option);
  if (known == nullptr || known->Default.empty()) return std::nullopt;
  return std::string(known->Default);
}

std::vector<std::string> TCommandLine::Values(std::string_view option) const {
  const auto found = Given.find(option);
  return found == Given.end() ? std::vector<std::string>() : found->second;
}

TCommandLine ParseCommandLine(int argc, const char* const* argv, std::string_view version) {
  std::vector<std::string> words(argv, argv + argc);
  std::vector<char*> pointers;
  pointers.reserve(words.size() + 1);
  for (std::string& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);
  TGetopt getopt;

  std::vector<std::string> plain;  // the words that are no option: the verb and its operands
  std::vector<const TOption*> given;
  std::string misread, unknown;  // the first option misread, the first unknown
  int unknownAt = -1;
  bool help = false, asksVersion = false;
  TCommandLine line;
  opterr = 0;
  optind = 0;  // glibc starts afresh at argv[1]
  for (;;) {
    const int at = std::max(optind, 1);  // the word getopt_long reads now
    const int c = getopt.Next(pointers);
    if (c == -1) break;
    if (at == unknownAt) continue;  // the rest of a word of unknown letters
    const std::string_view word = words[static_cast<std::size_t>(at)];
    if (c == 1 || (c >= '0' && c <= '9' && word[1] == c)) {
      plain.emplace_back(word);
      continue;
    }
    const TOption* option = TGetopt::Answered(c);
    // getopt_long takes "--band" for --bands; only whole names are ours.
    if (option == nullptr ||
        (word.starts_with("--") && word.substr(0, word.find('=')) != option->Name)) {
      if (unknown.empty()) unknown = word;
      unknownAt = at;
      continue;
    }
    help = help || option->Name == "--help";
    // The word after an option is its value, but `--`, which ends the options;
    // "--bands=" gives none.
    const bool separate = optind == at + 2;
    if (c == ':' ||
        (option->Value != nullptr && std::string_view(optarg) == (separate ? "--" : ""))) {
      if (c != ':' && separate) --optind;
      if (misread.empty()) misread = NeedsValue(*option);
      continue;
    }
    if (option->Value == nullptr && optarg != nullptr && *optarg != '\0') {
      // TRANSLATORS: {1} an option that takes no value ("--json").
      if (misread.empty()) misread = Fill(Tr("{1} takes no value"), {option->Name});
      continue;
    }
    asksVersion = asksVersion || option->Name == "--version";
    given.push_back(option);
    line.Given[option->Name].emplace_back(optarg == nullptr ? "" : optarg);
  }
  // Every word after `--`.
  plain.insert(plain.end(), words.begin() + std::min<std::ptrdiff_t>(optind, argc), words.end());

  const TVerb* verb = plain.empty() ? nullptr : FindVerb(plain.front());
  const bool json = line.Has("--json");
  if (help) {
    if (json) throw NoJsonForText();
    line.Answer = HelpText(verb);
    return line;
  }
  if (!misread.empty()) throw TUsageError(misread);
  if (asksVersion) {
    if (json) throw NoJsonForText();
    line.Answer = std::string(version) + "\n";
    return line;
  }
  if (!plain.empty() && verb == nullptr) throw TUsageError(UnknownVerb(plain.front()));
  if (!unknown.empty()) throw TUsageError(UnknownOption(unknown, verb));
  if (verb == nullptr) {
    // TRANSLATORS: {1} the verbs to choose from ("decode, encode or divider"); they stay in
    // English.
    throw TUsageError(Fill(Tr("a verb is required: {1} (see vantorel-code --help)"),
                           {WordsListed(VerbNames(), TListEnd::Or)}));
  }
  for (auto option = given.begin(); option != given.end(); ++option) {
    if (!Takes(*verb, **option)) throw TUsageError(NotOf(**option, *verb));
    const bool once = !(*option)->Repeatable && !(*option)->Common;
    if (once && std::find(given.begin(), option, *option) != option)
      // TRANSLATORS: {1} an option ("--bands").
      throw TUsageError(Fill(Tr("{1} is given twice"), {(*option)->Name}));
  }
  if (json && verb->Name == "help") throw NoJsonForText();
  line.Verb = verb;
  line.Operands.assign(plain.begin() + 1, plain.end());
  line.Output = json ? TOutput::Json : TOutput::Text;
  return line;
}

}  // namespace vantorel::cli
