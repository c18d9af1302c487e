#include "cli/verbs.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "cli/answer_text.h"
#include "cli/verb_table.h"
#include "core/code/code_words.h"
#include "core/code/colour_names.h"
#include "core/code/e_series.h"
#include "core/code/resistor_code.h"
#include "core/code/smd_marking.h"
#include "core/code/typed_value.h"
#include "core/messages/ascii.h"
#include "core/messages/display_width.h"
#include "core/messages/translation.h"

namespace vantorel::cli {

namespace {

// Keys stay in the order written, so the output's shape never changes.
using TJson = nlohmann::ordered_json;

TDecimal ReadValueArgument(const std::string& text) {
  const TValueReading reading = ReadValue(text);
  if (!reading.Value) {
    throw TUsageError(
        // TRANSLATORS: {1} the value as typed ("4.7.1k"), {2} why, a sentence of the value reader
        // as a clause ("only one decimal point").
        Fill(Tr("cannot read '{1}': {2}"), {ShownWord(text), AsClause(reading.Error)}));
  }
  return *reading.Value;
}

// Takes off one percent sign at most, so "5" and "5%" mean the same. The size of the number is not
// checked here; Encode puts it into the request for EncodeValue.
TDecimal ReadTolerance(std::string text) {
  const std::string given = text;
  if (!text.empty() && text.back() == '%') text.pop_back();
  const auto percent = ParseDecimal(text);
  if (!percent) {
    throw TUsageError(
        // TRANSLATORS: {1} the value given, quoted as typed ("x").
        Fill(Tr("--tolerance: '{1}' is not a percentage such as 5 or 0.25"), {ShownWord(given)}));
  }
  return *percent;
}

std::optional<int> WholeNumber(const std::string& text) {
  int number = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars stops quietly at the first character that does not belong to the number, so the end
  // pointer must be compared too: "4x" reads as 4 but stops short of the end. Numbers too large
  // for int come back in ec. A leading minus is accepted, a leading plus is not.
  if (text.empty() || result.ec != std::errc{} || result.ptr != text.data() + text.size()) {
    return std::nullopt;
  }
  return number;
}

// Refuses only text that is not a whole number. "7" comes back as 7 and goes on to EncodeValue
// with the rest of the request.
int ReadBands(const std::string& text) {
  const auto bands = WholeNumber(text);
  // TRANSLATORS: {1} the value given, quoted as typed ("7").
  if (!bands) throw TUsageError(Fill(Tr("--bands: '{1}' is not 3, 4, 5 or 6"), {ShownWord(text)}));
  return *bands;
}

int ReadTempco(const std::string& text) {
  const auto ppm = WholeNumber(text);
  if (!ppm)
    // TRANSLATORS: {1} the value given, quoted as typed ("7.5"), {2} an example ("100").
    throw TUsageError(Fill(Tr("--tempco: '{1}' is not a whole number of ppm/K such as {2}"),
                           {ShownWord(text), FindOption("--tempco")->Example}));
  return *ppm;
}

TJson AnswerJson(const TCodeAnswer& answer) {
  if (answer.ZeroOhmLink) {
    return TJson{{"bands", TJson::array({AnswerColourWords(answer)})},
                 {"ohms", 0},
                 {"tolerance_percent", nullptr},
                 {"tempco_ppm_per_k", nullptr},
                 {"text", kZeroOhmLinkText}};
  }
  const TResistorCode& code = *answer.Code;
  TJson names = TJson::array();
  for (const int row : CodeRows(code)) names.push_back(std::string(ColourName(row)));
  const auto tempco = CodeTempco(code);
  return TJson{{"bands", names},
               {"ohms", JsonNumber(CodeOhms(code))},
               {"tolerance_percent", JsonNumber(CodeTolerancePercent(code))},
               {"tempco_ppm_per_k", tempco ? TJson(*tempco) : TJson(nullptr)},
               {"text", CodeText(code)}};
}

// encode --smd: "three-digit  472", one line per kind; EIA-96 twins joined with "or".
std::string SmdMarkings(const TDecimal& value, TOutput output) {
  const std::vector<TSmdMarkings> found = SmdMarkingsFor(value);
  if (found.empty()) throw TUsageError(NoSmdMarking(value));
  if (output == TOutput::Json) {
    TJson markings = TJson::object();
    for (const TSmdMarkings& kind : found)
      markings[std::string(SmdKindName(kind.Kind))] = kind.Markings;
    return TJson{{"ohms", JsonNumber(value)}, {"markings", markings}}.dump() + "\n";
  }
  // The markings start in one column, after the widest kind word of the language.
  std::size_t column = 13;
  for (const TSmdKind kind :
       {TSmdKind::ZeroOhm, TSmdKind::ThreeDigit, TSmdKind::FourDigit, TSmdKind::Eia96})
    column = std::max(column, DisplayWidth(SmdKindWord(kind)) + 2);
  std::string text;
  for (const TSmdMarkings& kind : found) {
    const std::string word = SmdKindWord(kind.Kind);
    const std::vector<std::string_view> markings(kind.Markings.begin(), kind.Markings.end());
    text += word + std::string(column - DisplayWidth(word), ' ') +
            WordsListed(markings, TListEnd::Or) + "\n";
  }
  return text;
}

}  // namespace

// Plain text here is the full answer from AnswerText, whereas Encode prints only the colour words.
std::string Decode(const TDecodeArguments& arguments) {
  const TCodeAnswer answer = DecodeColourNames(arguments.Colours);
  if (!answer.Error.empty()) throw TUsageError(answer.Error);
  if (arguments.Output == TOutput::Json) return AnswerJson(answer).dump() + "\n";
  return AnswerText(answer) + "\n";
}

std::string Encode(const TEncodeArguments& arguments) {
  TEncodeRequest request;
  // The value is read before any option is looked at, so a bad value is reported first, with or
  // without --smd.
  request.Value = ReadValueArgument(arguments.Value);
  if (arguments.Smd) {
    // Refused rather than ignored, so nobody takes a marking to reflect a tolerance that had no
    // part in it.
    if (arguments.Bands || arguments.Tolerance || arguments.Tempco) {
      throw TUsageError(Tr("--smd gives markings, which have no --bands, --tolerance or --tempco"));
    }
    return SmdMarkings(request.Value, arguments.Output);
  }
  // Options that were not given leave the request's own defaults in place.
  if (arguments.Bands) request.BandCount = ReadBands(*arguments.Bands);
  if (arguments.Tolerance) request.TolerancePercent = ReadTolerance(*arguments.Tolerance);
  if (arguments.Tempco) request.TempcoPpm = ReadTempco(*arguments.Tempco);
  const TCodeAnswer answer = EncodeValue(request);
  if (!answer.Error.empty()) throw TUsageError(answer.Error);
  if (arguments.Output == TOutput::Json) return AnswerJson(answer).dump() + "\n";
  return AnswerColourWords(answer) + "\n";
}

std::string Series(const TSeriesArguments& arguments) {
  const TDecimal value = ReadValueArgument(arguments.Value);
  if (value <= TDecimal{})
    // TRANSLATORS: {1} the value asked for ("0").
    throw TUsageError(Fill(Tr("the E-series hold no value of {1}"), {OhmsText(value)}));

  // Per series: empty when it contains the value, else its nearest members.
  struct TAnswer {
    const TESeries* series;
    std::vector<TNearMember> nearest;
  };
  std::vector<TAnswer> answers;
  answers.reserve(AllESeries().size());
  for (const TESeries& series : AllESeries()) {
    if (InSeries(series, value)) {
      answers.push_back({&series, {}});
    } else {
      answers.push_back({&series, NearestMembers(series, value)});
    }
  }

  if (arguments.Output == TOutput::Json) {
    TJson in = TJson::array();
    TJson nearest = TJson::object();
    for (const TAnswer& answer : answers) {
      if (answer.nearest.empty()) {
        in.push_back(answer.series->Name);
        continue;
      }
      TJson members = TJson::array();
      for (const TNearMember& member : answer.nearest) {
        members.push_back(TJson{{"ohms", JsonNumber(member.Ohms)},
                                {"deviation_percent", JsonNumber(member.DeviationPercent)}});
      }
      nearest[std::string(answer.series->Name)] = std::move(members);
    }
    return TJson{{"ohms", JsonNumber(value)}, {"in", in}, {"nearest", nearest}}.dump() + "\n";
  }

  // "E3    nearest 4.7K (-1.05%)", "E96   contains 4.75K".
  std::string text;
  text.reserve(answers.size() * 48);
  for (const TAnswer& answer : answers) {
    std::string line(answer.series->Name);
    line.resize(6, ' ');
    if (answer.nearest.empty()) {
      // TRANSLATORS: a line of the series verb's answer, after the series' name ("E96   contains
      // 4.75K"): {1} the value asked for, which the series holds.
      line += Fill(Tr("contains {1}"), {OhmsText(value)});
    } else {
      std::vector<std::string> members;
      for (const TNearMember& member : answer.nearest) {
        // TRANSLATORS: a member of an E-series and how far it is from the value asked for, in
        // "nearest {1}": {1} the member ("4.7K"), {2} the deviation ("-1.05%").
        const char* const pattern = Tr("{1} ({2})");
        members.push_back(
            Fill(pattern, {OhmsText(member.Ohms), SignedPercentText(member.DeviationPercent)}));
      }
      const std::vector<std::string_view> words(members.begin(), members.end());
      // TRANSLATORS: a line of the series verb's answer, after the series' name ("E3    nearest
      // 4.7K (-1.05%)"): {1} the series' member or two members (joined by "or") nearest the
      // value asked for, which the series does not hold.
      line += Fill(Tr("nearest {1}"), {WordsListed(words, TListEnd::Or)});
    }
    text += line + '\n';
  }
  return text;
}

std::string Smd(const TSmdArguments& arguments) {
  const TSmdReading reading = ReadSmdMarking(arguments.Marking);
  if (!reading.Ohms) {
    throw TUsageError(
        // TRANSLATORS: {1} the marking as typed ("97C"), {2} why, a sentence of the marking reader
        // as a clause ("EIA-96 codes run from 01 to 96, not 97").
        Fill(Tr("cannot read marking '{1}': {2}"), {ShownWord(arguments.Marking), reading.Error}));
  }
  std::string marking = AsciiUpper(arguments.Marking);
  std::erase_if(marking, [](char c) { return c == ' ' || c == '\t'; });
  const bool zero = reading.Kind == TSmdKind::ZeroOhm;
  const std::string jsonText =
      zero ? std::string(kZeroOhmLinkText) : OhmsText(*reading.Ohms) + " Ohm";
  // 47R is EIA-96 (3.01) to the reader, and 47 with R for the point: both are told.
  const std::optional<TDecimal> other = PointReadingOfEia96(marking);
  const std::string otherText = other ? OhmsText(*other) + " Ohm" : std::string();
  if (arguments.Output == TOutput::Json) {
    TJson answer{{"marking", marking},
                 {"kind", SmdKindName(reading.Kind)},
                 {"ohms", JsonNumber(*reading.Ohms)},
                 {"text", jsonText}};
    if (other) {
      answer["other"] = TJson{{"kind", SmdKindName(TSmdKind::ThreeDigit)},
                              {"ohms", JsonNumber(*other)},
                              {"text", otherText}};
    }
    return answer.dump() + "\n";
  }
  if (zero) return ZeroOhmLinkWords() + "\n";
  // TRANSLATORS: the smd verb's answer ("4.7K Ohm   three-digit: 47 x 10^2"): {1} the value, {2}
  // the kind of marking, {3} how it reads. Keep the three spaces after {1}.
  const char* const answer = Tr("{1}   {2}: {3}");
  std::string line = Fill(answer, {jsonText, SmdKindWord(reading.Kind), reading.Explanation});
  if (other) {
    // TRANSLATORS: the smd verb's answer for a marking read two ways (47R, EIA-96 and with R for
    // the decimal point): {1} the first reading ("3.01 Ohm   EIA-96: 47 is 301, R is x 0.01"),
    // {2} the marking ("47R"), {3} its value with R for the point ("47 Ohm").
    line = Fill(Tr("{1}; with R for the point, {2} is {3}"), {line, marking, otherText});
  }
  return line + "\n";
}

}  // namespace vantorel::cli
