#include "cli/uncertain_decode.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "cli/answer_text.h"
#include "cli/command_line.h"
#include "core/code/code_words.h"
#include "core/code/colour_names.h"
#include "core/code/typed_value.h"
#include "core/code/uncertain_reading.h"
#include "core/messages/shown_text.h"
#include "core/messages/translation.h"

namespace vantorel::cli {

namespace {

using TJson = nlohmann::ordered_json;

TUncertainRequest RequestOf(const TCommandLine& line) {
  TUncertainRequest request;
  for (std::size_t i = 0; i < line.Operands.size(); ++i) {
    TBandSetReading band = ReadBandSet(line.Operands[i], i + 1);
    if (!band.Error.empty()) throw TUsageError(band.Error);
    request.Bands.push_back(std::move(band.Rows));
  }
  request.EitherEnd = line.Has("--either-end");
  if (const auto measured = line.Value("--measured")) {
    const TValueReading reading = ReadValue(*measured);
    if (!reading.Value) {
      // TRANSLATORS: {1} the value as typed ("4k7k"), {2} why, a sentence of the value reader as a
      // clause ("only one unit letter").
      throw TUsageError(Fill(Tr("--measured: cannot read '{1}': {2}"),
                             {ShownWord(*measured), AsClause(reading.Error)}));
    }
    if (*reading.Value <= TDecimal{}) {
      throw TUsageError(
          // TRANSLATORS: {1} the value as typed ("0").
          Fill(Tr("--measured: a meter reading is above 0 ohms, not {1}"), {ShownWord(*measured)}));
    }
    request.MeasuredOhms = reading.Value;
  }
  return request;
}

std::string PercentText(const TDecimal& percent) { return "± " + DecimalText(percent) + "%"; }

// Why a reading stands where it does, as the rules of its rank say.
std::string Reasons(const TReading& reading, const TUncertainRequest& request) {
  std::vector<std::string> reasons;
  if (request.MeasuredOhms) {
    // TRANSLATORS: a reason beside a reading: {1} and {2} the ends of the
    // range its tolerance allows ("4.465K", "4.935K"), {3} the value measured
    // with --measured ("4.7K").
    const char* range = reading.HoldsMeasured ? Marked("{1} to {2} holds {3}")
                                              // TRANSLATORS: as "{1} to {2} holds {3}", for a
                                              // measured value outside the range.
                                              : Marked("{1} to {2} misses {3}");
    reasons.push_back(Fill(Tr(range), {OhmsText(reading.LowOhms), OhmsText(reading.HighOhms),
                                       OhmsText(*request.MeasuredOhms)}));
  }
  // TRANSLATORS: a reason beside a reading: {1} an E-series ("E24"), {2} its tolerance ("5%").
  const char* series = reading.InSeries ? Marked("in {1}, the series of {2}")
                                        // TRANSLATORS: as "in {1}, the series of {2}", for a value
                                        // not in the series.
                                        : Marked("not in {1}, the series of {2}");
  reasons.push_back(
      Fill(Tr(series), {reading.Series->Name, PercentText(reading.TolerancePercent)}));
  if (request.EitherEnd) {
    reasons.emplace_back(reading.Reversed ? Tr("read from the other end")
                                          : Tr("read from the end given"));
  }
  std::string text;
  for (const std::string& reason : reasons) text += (text.empty() ? "" : ", ") + reason;
  return text;
}

std::string Text(const TUncertainAnswer& answer, const TUncertainRequest& request) {
  std::vector<std::vector<std::string>> rows;
  for (std::size_t i = 0; i < answer.Readings.size(); ++i) {
    const TReading& reading = answer.Readings[i];
    rows.push_back({std::to_string(i + 1), CodeText(reading.Code), CodeColourWords(reading.Code),
                    Reasons(reading, request)});
  }
  std::string text = Table(rows);
  for (const std::string& note : answer.Notes) text += note + "\n";
  if (!answer.TellApart.empty()) {
    text += Tr("Meter readings that tell the first ones apart:") + std::string("\n");
    for (const TTellApart& range : answer.TellApart) {
      text += "  " +
              // TRANSLATORS: a line under the readings: {1} and {2} a range of measured values
              // ("4.5K", "4.6K"), {3} the number of the one reading it fits ("2").
              Fill(Tr("{1} to {2}: only reading {3}"),
                   {OhmsText(range.FromOhms), OhmsText(range.ToOhms),
                    std::to_string(range.Reading + 1)}) +
              "\n";
    }
  }
  return text;
}

TJson ReadingJson(std::size_t rank, const TReading& reading, const TUncertainRequest& request) {
  TJson bands = TJson::array();
  for (const int row : CodeRows(reading.Code)) bands.push_back(std::string(ColourName(row)));
  const auto tempco = CodeTempco(reading.Code);
  return TJson{
      {"rank", rank},
      {"bands", bands},
      {"ohms", JsonNumber(reading.Ohms)},
      {"tolerance_percent", JsonNumber(reading.TolerancePercent)},
      {"tempco_ppm_per_k", tempco ? TJson(*tempco) : TJson(nullptr)},
      {"text", CodeText(reading.Code)},
      {"reversed", reading.Reversed},
      {"series", reading.Series->Name},
      {"in_series", reading.InSeries},
      {"low_ohms", JsonNumber(reading.LowOhms)},
      {"high_ohms", JsonNumber(reading.HighOhms)},
      {"holds_measured", request.MeasuredOhms ? TJson(reading.HoldsMeasured) : TJson(nullptr)}};
}

std::string Json(const TUncertainAnswer& answer, const TUncertainRequest& request) {
  TJson candidates = TJson::array();
  for (std::size_t i = 0; i < answer.Readings.size(); ++i)
    candidates.push_back(ReadingJson(i + 1, answer.Readings[i], request));
  TJson ranges = TJson::array();
  for (const TTellApart& range : answer.TellApart) {
    ranges.push_back(TJson{{"from_ohms", JsonNumber(range.FromOhms)},
                           {"to_ohms", JsonNumber(range.ToOhms)},
                           {"rank", range.Reading + 1}});
  }
  return TJson{{"measured_ohms",
                request.MeasuredOhms ? JsonNumber(*request.MeasuredOhms) : TJson(nullptr)},
               {"candidates", candidates},
               {"notes", answer.Notes},
               {"tell_apart", ranges}}
             .dump() +
         "\n";
}

}  // namespace

bool IsUncertainDecode(const TCommandLine& line) {
  return line.Has("--either-end") || line.Has("--measured") ||
         std::ranges::any_of(line.Operands,
                             [](const std::string& word) { return IsUncertainBand(word); });
}

std::string DecodeUncertain(const TCommandLine& line) {
  const TUncertainRequest request = RequestOf(line);
  const TUncertainAnswer answer = ReadUncertain(request);
  if (!answer.Error.empty()) throw TUsageError(answer.Error);
  return line.Output == TOutput::Json ? Json(answer, request) : Text(answer, request);
}

}  // namespace vantorel::cli
