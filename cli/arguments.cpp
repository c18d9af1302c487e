/*
 * Turns the program's arguments into a TCommandLine, or throws TUsageError with a message that
 * tries to name a likely intended word. ParseCommandLine first has Split sort the words into
 * options, plain words and unknown options, then takes the first plain word as the verb and hands
 * each option to Apply. One table of options drives recognition, the check against the verb and
 * the spelling suggestions. Unknown options are collected rather than rejected at once, so that a
 * request for help still wins and the suggestions can be limited to the verb's own options.
 */
#include "cli/arguments.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "core/code_words.h"
#include "core/colour_names.h"

namespace vantorel::cli {

namespace {

// The order matters: messages list the verbs this way, and Nearest settles ties in favour of the
// earlier one.
constexpr std::array<std::string_view, 4> kVerbs{"decode", "encode", "series", "smd"};

// Each option and the verbs that take it; --help and --version go with all.
struct TOptionRule {
  std::string_view Name;
  bool TakesValue;
  // Searched as plain text, not word by word, so no verb may be part of another: a verb "code"
  // would also match "decode" and "encode".
  std::string_view Verbs;  // space separated
};
// A new option that takes a value also needs its line in Apply; without one it would be accepted
// and then ignored.
constexpr std::array<TOptionRule, 8> kOptions{
    TOptionRule{"--json", false, "decode encode series smd"},
    {"--bands", true, "encode"},
    {"--tolerance", true, "encode"},
    {"--tempco", true, "encode"},
    {"--smd", false, "encode"},
    {"--help", false, "decode encode series smd"},
    {"-h", false, "decode encode series smd"},
    {"--version", false, "decode encode series smd"}};

// An option as written, with its value if it takes one.
struct TGiven {
  const TOptionRule* rule;
  // Empty for a plain flag; "--bands=" still counts as given, with an empty string.
  std::optional<std::string> value;
};

// Handles ASCII letters alone and leaves other bytes as they are, whatever the locale.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Lowered(std::string_view word) {
  std::string lowered(word);
  std::transform(lowered.begin(), lowered.end(), lowered.begin(), Lower);
  return lowered;
}

// "-x...": an option, unless a digit or a point follows the dash (-0, -4k7, -.5).
bool IsOption(std::string_view word) {
  // A lone "-" counts as a plain word; the length test also guards the look at word[1].
  if (word.size() < 2 || word[0] != '-') return false;
  return !(word[1] >= '0' && word[1] <= '9') && word[1] != '.';
}

// One or two letters off, and not more than half the word.
bool NearMiss(std::string_view word, std::string_view name) {
  const std::size_t distance = EditDistance(word, name);
  // The half is rounded up: a three-letter word may be two off (4 <= 4), a two-letter word just
  // one (4 > 3 rules out two).
  return distance <= 2 && 2 * distance <= word.size() + 1;
}

// The strict comparison keeps the earlier name on a tie; an empty list gives an empty name.
std::string_view Nearest(std::string_view word, std::span<const std::string_view> names) {
  std::string_view best;
  std::size_t bestDistance = word.size() + 64;
  for (const std::string_view name : names) {
    if (const std::size_t distance = EditDistance(word, name); distance < bestDistance) {
      best = name;
      bestDistance = distance;
    }
  }
  return best;
}

// `last` goes before the final verb: " or " gives "decode, encode, series or smd".
std::string VerbList(std::string_view last) {
  std::string list;
  for (std::size_t i = 0; i < kVerbs.size(); ++i) {
    list += i == 0 ? "" : i + 1 == kVerbs.size() ? std::string(last) : ", ";
    list += kVerbs[i];
  }
  return list;
}

[[noreturn]] void UnknownVerb(std::string_view word) {
  const std::string start = "unknown verb '" + ShownWord(word) + "'";
  const std::string_view nearest = Nearest(word, kVerbs);
  if (NearMiss(word, nearest)) {
    throw TUsageError(start + "; did you mean '" + std::string(nearest) +
                      "'? (verbs: " + VerbList(", ") + ")");
  }
  throw TUsageError(start + "; the verbs are " + VerbList(" and ") + " (see vantorel-code --help)");
}

[[noreturn]] void UnknownOption(std::string_view word, std::string_view verb) {
  std::vector<std::string_view> names;
  for (const TOptionRule& rule : kOptions) {
    // Before a verb is known, every option is a candidate; afterwards just those the verb takes.
    if (verb.empty() || rule.Verbs.find(verb) != std::string_view::npos) names.push_back(rule.Name);
  }
  // The value is cut off so that it does not count as misspelling: "--band=5" is compared as
  // "--band", one letter from "--bands".
  const std::string_view name = word.substr(0, word.find('='));
  const std::string start = "unknown option '" + ShownWord(name) + "'";
  const std::string_view nearest = Nearest(name, names);
  if (NearMiss(name, nearest))
    throw TUsageError(start + "; did you mean '" + std::string(nearest) + "'?");
  const std::string help =
      verb.empty() ? "vantorel-code --help" : "vantorel-code " + std::string(verb) + " --help";
  throw TUsageError(start + " (see " + help + ")");
}

const TOptionRule* RuleFor(std::string_view word) {
  const std::string_view name = word.substr(0, word.find('='));
  for (const TOptionRule& rule : kOptions) {
    if (rule.Name == name) return &rule;
  }
  // Null tells Split to file the word as unknown; it is not an error yet.
  return nullptr;
}

// Splits the words into options and the rest; a value option takes the
// word after it unless written with "=".
void Split(std::span<const std::string_view> arguments, std::vector<TGiven>& options,
           std::vector<std::string_view>& words, std::vector<std::string_view>& unknown) {
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view word = arguments[i];
    if (!optionsEnded && word == "--") {
      optionsEnded = true;
    } else if (optionsEnded || !IsOption(word)) {
      // After "--" everything lands here, even "--json" or a second "--".
      words.push_back(word);
    } else if (const TOptionRule* rule = RuleFor(word)) {
      const std::size_t equals = word.find('=');
      if (!rule->TakesValue && equals != std::string_view::npos) {
        throw TUsageError(std::string(rule->Name) + " takes no value");
      }
      TGiven given{rule, std::nullopt};
      if (rule->TakesValue && equals != std::string_view::npos) {
        given.value = std::string(word.substr(equals + 1));
      } else if (rule->TakesValue) {
        if (i + 1 == arguments.size()) {
          throw TUsageError(std::string(rule->Name) + " needs a value, such as " +
                            std::string(rule->Name) + (rule->Name == "--tolerance" ? " 1" : " 5"));
        }
        // Takes the next word whatever it looks like, so "--tolerance --json" makes "--json" the
        // value. Advancing i keeps it from being sorted again.
        given.value = std::string(arguments[++i]);
      }
      options.push_back(std::move(given));
    } else {
      unknown.push_back(word);
    }
  }
}

// Puts one option in its place, once.
void Apply(const TGiven& given, std::string_view verb, TCommandLine& line) {
  const std::string_view name = given.rule->Name;
  if (given.rule->Verbs.find(verb) == std::string_view::npos) {
    throw TUsageError(std::string(name) + " is an option of " + std::string(given.rule->Verbs) +
                      ", not of " + std::string(verb));
  }
  const auto once = [&](std::optional<std::string>& slot) {
    // A repeat is refused even with the same value, whereas repeating a flag such as --json
    // changes nothing.
    if (slot) throw TUsageError(std::string(name) + " is given twice");
    slot = given.value;
  };
  if (name == "--json") line.Output = TOutput::Json;
  if (name == "--smd") line.Smd = true;
  if (name == "--bands") once(line.Bands);
  if (name == "--tolerance") once(line.Tolerance);
  if (name == "--tempco") once(line.Tempco);
}

}  // namespace

std::span<const std::string_view> VerbNames() { return kVerbs; }

TCommandLine ParseCommandLine(std::span<const std::string_view> arguments) {
  std::vector<TGiven> options;
  std::vector<std::string_view> words;
  std::vector<std::string_view> unknown;
  Split(arguments, options, words, unknown);

  TCommandLine line;
  // The verb may be written in any case and may follow options, as in "--json DECODE 4k7"; option
  // names must match exactly.
  const std::string verb = words.empty() ? std::string() : Lowered(words.front());
  const bool known = std::find(kVerbs.begin(), kVerbs.end(), verb) != kVerbs.end();
  const auto asks = [&](std::string_view a, std::string_view b) {
    return std::any_of(options.begin(), options.end(),
                       [&](const TGiven& g) { return g.rule->Name == a || g.rule->Name == b; });
  };
  // Comes before the verb and unknown options are checked, so help is given even beside mistakes
  // there. Split's own errors, such as a missing value, have already been thrown by then.
  if (asks("--help", "-h")) {
    line.Action = TAction::Help;
    // With an unknown verb the field keeps its default.
    if (known) line.Verb = verb;
    return line;
  }
  if (asks("--version", "--version")) {
    line.Action = TAction::Version;
    return line;
  }
  if (words.empty()) {
    if (!unknown.empty()) UnknownOption(unknown.front(), {});
    throw TUsageError("a verb is required: " + VerbList(" or ") + " (see vantorel-code --help)");
  }
  if (!known) UnknownVerb(words.front());
  if (!unknown.empty()) UnknownOption(unknown.front(), verb);
  line.Verb = verb;
  for (const TGiven& given : options) Apply(given, verb, line);
  // Skips the verb; words is known not to be empty here, because that case threw above.
  line.Operands.assign(words.begin() + 1, words.end());
  return line;
}

}  // namespace vantorel::cli
