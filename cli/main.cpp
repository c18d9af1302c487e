// vantorel-code: the resistor colour code on the command line.
//
//   vantorel-code decode COLOUR...     colours to value, tolerance, coefficient
//   vantorel-code encode VALUE [...]   value to colours
//   vantorel-code series VALUE         the E-series that hold a value, or their nearest
//
// Exit status 0 on success, 2 on any invalid input or usage, with one line on
// standard error and nothing on standard output.

#include <CLI/CLI.hpp>
#include <array>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "cli/verbs.h"
#include "core/colour_names.h"

namespace {

using namespace vantorel;
using namespace vantorel::cli;

constexpr std::string_view kName = "vantorel-code";
constexpr int kUsageStatus = 2;
constexpr std::array<std::string_view, 3> kVerbs{"decode", "encode", "series"};

constexpr const char* kExamples = R"(
Examples:
  vantorel-code decode yellow violet red gold
      4.7K Ohm   ± 5%
  vantorel-code decode brown black black red brown brown
      10K Ohm   ± 1%   100 ppm/K
  vantorel-code encode 4k7
      yellow violet red gold
  vantorel-code encode 4.75K --bands 6 --tempco 50
      yellow violet green brown brown red
  vantorel-code series 4.75K
      one line per E-series: contains 4.75K, or its nearest values
  vantorel-code decode --json red red orange gold
      {"bands":["red","red","orange","gold"],"ohms":22000,...}

Colours: black brown red orange yellow green blue violet (purple) grey (gray)
white gold silver, in any case. Values: 4700, 4.7k, 4K7, 0R22, R47, 1M5, 2G2,
with or without Ohm, ohms or Ω after them.
Exit status: 0 on success, 2 on invalid input or usage.
)";

int Fail(const std::string& message) {
  std::cerr << kName << ": " << message << "\n";
  return kUsageStatus;
}

// A first word that is no verb and no option: name the nearest verb.
std::optional<std::string> UnknownVerb(int argc, char** argv) {
  if (argc < 2 || argv[1][0] == '-') return std::nullopt;
  const std::string_view word = argv[1];
  std::string_view nearest = kVerbs[0];
  std::size_t distance = EditDistance(word, nearest);
  for (const std::string_view verb : kVerbs) {
    if (verb == word) return std::nullopt;
    if (EditDistance(word, verb) < distance) {
      distance = EditDistance(word, verb);
      nearest = verb;
    }
  }
  return "unknown verb '" + std::string(word) + "'; did you mean '" + std::string(nearest) +
         "'? (verbs: decode, encode, series)";
}

// Each verb's arguments live as long as the verb, shared with its callback,
// which CLI11 runs once the whole command line has been read; the callback
// leaves the verb's answer in `output` or throws TUsageError.
void AddDecode(CLI::App& app, std::string& output) {
  CLI::App* verb = app.add_subcommand(
      "decode",
      "Print the value, tolerance (and coefficient) of 3 to 6 colours, first band first.");
  const auto arguments = std::make_shared<TDecodeArguments>();
  const auto json = std::make_shared<bool>(false);
  verb->add_option("colours", arguments->Colours, "3 to 6 colour names");
  verb->add_flag("--json", *json, "print one JSON object");
  verb->footer(kExamples);
  verb->callback([arguments, json, &output] {
    arguments->Output = *json ? TOutput::Json : TOutput::Text;
    output = Decode(*arguments);
  });
}

void AddEncode(CLI::App& app, std::string& output) {
  CLI::App* verb = app.add_subcommand(
      "encode", "Print the colours that show a value exactly, first band first.");
  struct TStore {
    TEncodeArguments arguments;
    bool json = false;
    std::string bands, tolerance, tempco;
  };
  const auto store = std::make_shared<TStore>();
  verb->add_option("value", store->arguments.Value, "a resistance: 4700, 4.7k, 4K7, 0R22...")
      ->required();
  CLI::Option* bands = verb->add_option(
      "--bands", store->bands, "3, 4, 5 or 6 bands (default: the fewest of 4 and 5 that show it)");
  CLI::Option* tolerance =
      verb->add_option("--tolerance", store->tolerance,
                       "tolerance in percent (default: 5 for 4 bands, 1 for 5 and 6)");
  CLI::Option* tempco = verb->add_option("--tempco", store->tempco,
                                         "temperature coefficient in ppm/K, 6 bands (default 100)");
  verb->add_flag("--json", store->json, "print one JSON object");
  verb->footer(kExamples);
  verb->callback([store, bands, tolerance, tempco, &output] {
    TEncodeArguments& arguments = store->arguments;
    arguments.Output = store->json ? TOutput::Json : TOutput::Text;
    if (bands->count() > 0) arguments.Bands = store->bands;
    if (tolerance->count() > 0) arguments.Tolerance = store->tolerance;
    if (tempco->count() > 0) arguments.Tempco = store->tempco;
    output = Encode(arguments);
  });
}

void AddSeries(CLI::App& app, std::string& output) {
  CLI::App* verb = app.add_subcommand(
      "series",
      "Print which E-series (E3 to E192) hold a value, and the nearest value of the others.");
  const auto arguments = std::make_shared<TSeriesArguments>();
  const auto json = std::make_shared<bool>(false);
  verb->add_option("value", arguments->Value, "a resistance: 4700, 4.7k, 4K7...")->required();
  verb->add_flag("--json", *json, "print one JSON object");
  verb->footer(kExamples);
  verb->callback([arguments, json, &output] {
    arguments->Output = *json ? TOutput::Json : TOutput::Text;
    output = Series(*arguments);
  });
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    return Fail("a verb is required: decode, encode or series (see vantorel-code --help)");
  }
  if (const auto message = UnknownVerb(argc, argv)) return Fail(*message);

  CLI::App app{"The resistor colour code: colours to values, values to colours, E-series.",
               std::string(kName)};
  app.footer(kExamples);
  app.set_version_flag("--version", std::string(kName) + " " + VANTOREL_VERSION);
  app.require_subcommand(1);
  std::string output;
  AddDecode(app, output);
  AddEncode(app, output);
  AddSeries(app, output);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == 0) return app.exit(e);  // --help and --version
    return Fail(std::string(e.what()) + " (see " + std::string(kName) + " --help)");
  } catch (const TUsageError& e) {
    return Fail(e.what());
  }
  std::fwrite(output.data(), 1, output.size(), stdout);
  return 0;
}
