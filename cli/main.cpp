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

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2)
    return Fail("a verb is required: decode, encode or series (see vantorel-code --help)");
  if (const auto message = UnknownVerb(argc, argv)) return Fail(*message);

  CLI::App app{"The resistor colour code: colours to values, values to colours, E-series.",
               std::string(kName)};
  app.footer(kExamples);
  app.set_version_flag("--version", std::string(kName) + " " + VANTOREL_VERSION);
  app.require_subcommand(1);

  TDecodeArguments decodeArguments;
  bool decodeJson = false;
  CLI::App* decode = app.add_subcommand(
      "decode",
      "Print the value, tolerance (and coefficient) of 3 to 6 colours, first band first.");
  decode->add_option("colours", decodeArguments.Colours, "3 to 6 colour names");
  decode->add_flag("--json", decodeJson, "print one JSON object");
  decode->footer(kExamples);

  TEncodeArguments encodeArguments;
  bool encodeJson = false;
  std::string bands;
  std::string tolerance;
  std::string tempco;
  CLI::App* encode = app.add_subcommand(
      "encode", "Print the colours that show a value exactly, first band first.");
  encode->add_option("value", encodeArguments.Value, "a resistance: 4700, 4.7k, 4K7, 0R22...")
      ->required();
  CLI::Option* bandsOption = encode->add_option(
      "--bands", bands, "3, 4, 5 or 6 bands (default: the fewest of 4 and 5 that show it)");
  CLI::Option* toleranceOption = encode->add_option(
      "--tolerance", tolerance, "tolerance in percent (default: 5 for 4 bands, 1 for 5 and 6)");
  CLI::Option* tempcoOption = encode->add_option(
      "--tempco", tempco, "temperature coefficient in ppm/K, 6 bands (default 100)");
  encode->add_flag("--json", encodeJson, "print one JSON object");
  encode->footer(kExamples);

  TSeriesArguments seriesArguments;
  bool seriesJson = false;
  CLI::App* series = app.add_subcommand(
      "series",
      "Print which E-series (E3 to E192) hold a value, and the nearest value of the others.");
  series->add_option("value", seriesArguments.Value, "a resistance: 4700, 4.7k, 4K7...")
      ->required();
  series->add_flag("--json", seriesJson, "print one JSON object");
  series->footer(kExamples);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == 0) return app.exit(e);  // --help and --version
    return Fail(std::string(e.what()) + " (see " + std::string(kName) + " --help)");
  }

  try {
    std::string output;
    if (decode->parsed()) {
      decodeArguments.Output = decodeJson ? TOutput::Json : TOutput::Text;
      output = Decode(decodeArguments);
    } else if (encode->parsed()) {
      encodeArguments.Output = encodeJson ? TOutput::Json : TOutput::Text;
      if (bandsOption->count() > 0) encodeArguments.Bands = bands;
      if (toleranceOption->count() > 0) encodeArguments.Tolerance = tolerance;
      if (tempcoOption->count() > 0) encodeArguments.Tempco = tempco;
      output = Encode(encodeArguments);
    } else {
      seriesArguments.Output = seriesJson ? TOutput::Json : TOutput::Text;
      output = Series(seriesArguments);
    }
    std::fwrite(output.data(), 1, output.size(), stdout);
  } catch (const TUsageError& e) {
    return Fail(e.what());
  }
  return 0;
}
