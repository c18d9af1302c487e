#include "cli/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

#include "cli/help.h"
#include "cli/verb_table.h"
#include "core/code/code_words.h"
#include "core/code/colour_names.h"
#include "core/messages/translation.h"

namespace vantorel::cli {

namespace {

// The options with a value that encode reads into fields of its own.
constexpr std::array<std::string_view, 3> kEncodeValueOptions{"--bands", "--tolerance", "--tempco"};

// Where CLI11 stores the options while it reads them.
struct TValues {
  bool json = false;
  bool smd = false;
  std::string bands, tolerance, tempco;
  std::map<std::string, std::vector<std::string>, std::less<>> network;
  std::vector<std::vector<std::string>> operands =
      std::vector<std::vector<std::string>>(Verbs().size());
};

std::vector<std::string_view> VerbNames() {
  std::vector<std::string_view> names;
  for (const TVerb& verb : Verbs()) names.push_back(verb.Name);
  return names;
}

// The help pages are laid out by hand, each with its own examples that the
// tests run; CLI11 asks this formatter for them, for the program or a verb.
class THelpFormatter : public CLI::Formatter {
 public:
  std::string make_help(const CLI::App* app, std::string, CLI::AppFormatMode) const override {
    return HelpText(app->get_parent() == nullptr ? std::string() : app->get_name());
  }
};

// "-x...": an option, unless a digit follows the dash (-0 is a value), as CLI11 reads it.
bool IsOption(std::string_view word) {
  return word.size() >= 2 && word[0] == '-' && !(word[1] >= '0' && word[1] <= '9');
}

// The verbs that answer, without help, which the refusals point to by itself.
std::string VerbList(std::string_view last) {
  std::vector<std::string_view> names = VerbNames();
  std::erase(names, "help");
  std::string list;
  for (std::size_t i = 0; i < names.size(); ++i) {
    list += i == 0 ? "" : i + 1 == names.size() ? std::string(last) : ", ";
    list += names[i];
  }
  return list;
}

std::string UnknownVerb(std::string_view word) {
  const std::string shown = ShownWord(word);
  const std::string_view nearest = NearMiss(word, VerbNames());
  if (!nearest.empty()) {
    return Fill(Tr("unknown verb '{1}'; did you mean '{2}'? (verbs: {3})"),
                {shown, nearest, VerbList(", ")});
  }
  return Fill(Tr("unknown verb '{1}'; the verbs are {2} (see vantorel-code --help)"),
              {shown, VerbList(Tr(" and "))});
}

// An option CLI11 does not know, left among the extras; suggested from the verb's options.
std::string UnknownOption(std::string_view word, std::string_view verb) {
  std::vector<std::string_view> names(CommonOptions().begin(), CommonOptions().end());
  for (const TVerb& known : Verbs()) {
    if (verb.empty() || verb == known.Name) {
      for (const std::string_view option : known.Options) {
        if (std::find(names.begin(), names.end(), option) == names.end()) names.push_back(option);
      }
    }
  }
  const std::string_view name = word.substr(0, word.find('='));
  const std::string shown = ShownWord(name);
  const std::string_view nearest = NearMiss(name, names);
  if (!nearest.empty())
    return Fill(Tr("unknown option '{1}'; did you mean '{2}'?"), {shown, nearest});
  const std::string help =
      verb.empty() ? "vantorel-code --help" : "vantorel-code " + std::string(verb) + " --help";
  return Fill(Tr("unknown option '{1}' (see {2})"), {shown, help});
}

// The first unknown option among the words CLI11 left over, if any; and with
// no verb, the first word that is no option, the verb that was not known.
std::string LeftOver(const CLI::App& app, std::string_view verb) {
  std::string option;
  bool optionsEnded = false;
  // remaining() answers with a new vector: keep it, and copy what outlives it.
  const std::vector<std::string> words = app.remaining(true);
  for (const std::string& word : words) {
    if (!optionsEnded && word == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && IsOption(word)) {
      if (option.empty()) option = word;
    } else if (verb.empty()) {
      return UnknownVerb(word);
    }
  }
  if (!option.empty()) return UnknownOption(option, verb);
  return verb.empty() ? Fill(Tr("a verb is required: {1} (see vantorel-code --help)"),
                             {VerbList(Tr(" or "))})
                      : std::string();
}

// Whether CLI11's message is about this option: it starts with its name,
// with its dashes ("--bands: 1 required TEXT missing") or without ("json was
// given a disallowed flag override").
bool Names(std::string_view what, std::string_view name) {
  for (const std::string_view form : {name, name.substr(name.find_first_not_of('-'))}) {
    if (what.starts_with(form) &&
        (what.size() == form.size() || what[form.size()] == ':' || what[form.size()] == ' '))
      return true;
  }
  return false;
}

// What the refusal of an option given no value shows as its value.
std::string_view ExampleValue(std::string_view option) {
  if (option == "--tolerance") return "1";
  if (option == "--series") return "E96";
  if (option == "--range") return "10..1M";
  if (option == "--stock") return "drawer.txt";
  if (option == "--exclude" || option == "--total") return "10K";
  if (option == "--impedance") return "1K";
  if (option == "--max") return "3";
  if (option == "--ratio") return "0.66";
  if (option == "--vin") return "5";
  if (option == "--vout") return "3.3";
  if (option == "--within") return "5%";
  return "5";
}

// CLI11's refusals in the tool's words. Which of our options its
// ArgumentMismatch names tells what went wrong: a flag given a value, or a
// value option given none or twice.
std::string FailureLine(const CLI::App* app, const CLI::Error& error) {
  if (dynamic_cast<const CLI::RequiredError*>(&error) != nullptr && app->get_subcommands().empty())
    return LeftOver(*app, {});
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) {
    for (const CLI::Option* option : app->get_options()) {
      const std::string name = option->get_name();
      if (name.empty() || !Names(error.what(), name)) continue;
      if (option->get_expected_max() == 0) return Fill(Tr("{1} takes no value"), {name});
      if (option->count() > 1) return Fill(Tr("{1} is given twice"), {name});
      return Fill(Tr("{1} needs a value, such as {1} {2}"), {name, ExampleValue(name)});
    }
  }
  return error.what();
}

// The options go on the program, and every verb falls through to it, so they
// are read before or after the verb alike.
void AddOptions(CLI::App& app, TValues& values, const std::string& version) {
  app.formatter(std::make_shared<THelpFormatter>());
  app.failure_message(FailureLine);
  app.set_help_flag("-h,--help");
  app.set_version_flag("--version", version);
  app.allow_extras();
  app.fallthrough();
  app.require_subcommand(1);
  app.add_flag("--json", values.json)->disable_flag_override();
  app.add_flag("--smd", values.smd)->disable_flag_override();
  app.add_option("--bands", values.bands);
  app.add_option("--tolerance", values.tolerance);
  app.add_option("--tempco", values.tempco);
  // The other options with a value, from the verb table; each occurrence
  // takes one word, and the verb check refuses a second where one is meant.
  for (const TVerb& verb : Verbs()) {
    for (const std::string_view option : verb.Options) {
      const std::string name(option);
      if (IsFlag(name) || values.network.contains(name) ||
          std::find(kEncodeValueOptions.begin(), kEncodeValueOptions.end(), name) !=
              kEncodeValueOptions.end())
        continue;
      app.add_option(name, values.network[name])
          ->allow_extra_args(false)
          ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    }
  }
  for (std::size_t i = 0; i < Verbs().size(); ++i) {
    CLI::App* verb = app.add_subcommand(std::string(Verbs()[i].Name));
    verb->ignore_case();
    // Every word after the verb, in order: the verb itself says how many it takes.
    verb->add_option("operands", values.operands[i]);
  }
}

// An option given to a verb that does not take it, the first as written, or
// a one-value option given twice.
void CheckVerbOptions(const CLI::App& app, std::string_view verb) {
  const TVerb* known = FindVerb(verb);
  for (const CLI::Option* option : app.parse_order()) {
    const std::string name = option->get_name();
    const auto& common = CommonOptions();
    if (std::find(common.begin(), common.end(), name) != common.end()) continue;
    if (std::find(known->Options.begin(), known->Options.end(), name) == known->Options.end()) {
      std::string owners;
      std::vector<std::string_view> takers;
      for (const TVerb& other : Verbs()) {
        if (std::find(other.Options.begin(), other.Options.end(), name) != other.Options.end())
          takers.push_back(other.Name);
      }
      for (std::size_t i = 0; i < takers.size(); ++i) {
        owners += i == 0 ? "" : i + 1 == takers.size() ? Tr(" and ") : ", ";
        owners += takers[i];
      }
      throw TUsageError(Fill(Tr("{1} is an option of {2}, not of {3}"), {name, owners, verb}));
    }
    if (!IsRepeatable(name) && option->count() > 1)
      throw TUsageError(Fill(Tr("{1} is given twice"), {name}));
  }
}

// help VERB names a verb, in any case, as the verbs are read.
void CheckHelpOperand(std::vector<std::string>& operands) {
  if (operands.size() != 1) return;
  std::string name = operands[0];
  for (char& c : name) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (FindVerb(name) == nullptr) throw TUsageError(UnknownVerb(operands[0]));
  operands[0] = name;
}

// Whether -h or --help was given, to the program or its verb: it wins over
// --version and over CLI11's refusals of the rest of the line.
bool AsksHelp(const CLI::App& app) {
  if (app.get_help_ptr() != nullptr && app.get_help_ptr()->count() > 0) return true;
  const std::vector<CLI::App*> verbs = app.get_subcommands();
  return !verbs.empty() && verbs.front()->get_help_ptr() != nullptr &&
         verbs.front()->get_help_ptr()->count() > 0;
}

// Reads the words before `--`; those after it are operands. CLI11 2.1 keeps a
// `--` for the verb only while the verb still waits for its first operand
// (App::_parse_single); one after it hands the rest back to the program,
// which would read them as options again or drop them. So the words after the
// first `--` never reach CLI11: they follow the verb's operands, and with no
// verb before it, the first of them is the verb.
TCommandLine Parse(std::vector<std::string> head, const std::vector<std::string>& tail,
                   std::string_view version) {
  CLI::App app{"", "vantorel-code"};
  TValues values;
  AddOptions(app, values, std::string(version));
  TCommandLine line;
  try {
    std::vector<std::string> words(head.rbegin(), head.rend());  // CLI11 reads from the back
    app.parse(words);
  } catch (const CLI::ParseError& e) {
    if (AsksHelp(app)) {
      line.Answer = app.help();
      return line;
    }
    if (dynamic_cast<const CLI::RequiredError*>(&e) != nullptr && app.get_subcommands().empty() &&
        app.remaining(true).empty() && !tail.empty()) {
      if (IsOption(tail.front())) throw TUsageError(UnknownVerb(tail.front()));
      head.push_back(tail.front());
      return Parse(head, {tail.begin() + 1, tail.end()}, version);
    }
    // CLI11 answers --version with status 0, and refuses all else.
    std::ostringstream out, err;
    if (app.exit(e, out, err) != 0) throw TUsageError(err.str());
    line.Answer = out.str();
    return line;
  }
  const CLI::App* verb = app.get_subcommands().front();
  line.Verb = verb->get_name();
  if (const std::string left = LeftOver(app, line.Verb); !left.empty()) throw TUsageError(left);
  CheckVerbOptions(app, line.Verb);
  const auto index = static_cast<std::size_t>(FindVerb(line.Verb) - Verbs().data());
  line.Operands = std::move(values.operands[index]);
  line.Operands.insert(line.Operands.end(), tail.begin(), tail.end());
  if (line.Verb == "help") CheckHelpOperand(line.Operands);
  line.Output = values.json ? TOutput::Json : TOutput::Text;
  line.Smd = values.smd;
  if (app.count("--bands") > 0) line.Bands = values.bands;
  if (app.count("--tolerance") > 0) line.Tolerance = values.tolerance;
  if (app.count("--tempco") > 0) line.Tempco = values.tempco;
  for (auto& [name, given] : values.network) {
    if (!given.empty()) line.Values[name] = std::move(given);
  }
  return line;
}

}  // namespace

std::optional<std::string> TCommandLine::Value(std::string_view option) const {
  const auto found = Values.find(option);
  if (found == Values.end() || found->second.empty()) return std::nullopt;
  return found->second.front();
}

TCommandLine ParseCommandLine(int argc, const char* const* argv, std::string_view version) {
  std::vector<std::string> head(argv + 1, argv + argc);
  const auto mark = std::find(head.begin(), head.end(), "--");
  const std::vector<std::string> tail(mark == head.end() ? mark : mark + 1, head.end());
  head.erase(mark, head.end());
  return Parse(std::move(head), tail, version);
}

}  // namespace vantorel::cli
