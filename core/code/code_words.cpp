#include "core/code/code_words.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "core/code/code_search.h"
#include "core/code/code_tables.h"
#include "core/code/colour_names.h"
#include "core/code/colour_table.h"
#include "core/messages/shown_text.h"
#include "core/messages/translation.h"

namespace vantorel {

namespace {

TCodeAnswer Refuse(std::string error) { return {std::nullopt, false, std::move(error)}; }

TCodeAnswer ZeroOhmLink() { return {std::nullopt, true, {}}; }

// A name without the spaces around it, as a value is read: "red " is red.
std::string_view WithoutSpaces(std::string_view name) {
  constexpr std::string_view kSpaces = " \t\n\r\v\f";
  const std::size_t first = name.find_first_not_of(kSpaces);
  if (first == std::string_view::npos) return {};
  return name.substr(first, name.find_last_not_of(kSpaces) - first + 1);
}

std::string UnknownColour(const std::string& name, std::size_t band) {
  const std::string shown = ShownWord(name);
  const std::string number = std::to_string(band);
  const std::string_view nearest = ColourNearMiss(name);
  if (!nearest.empty()) {
    // TRANSLATORS: {1} the colour as typed ("blu"), {2} the band's number ("2"), {3} the nearest
    // colour name in the user's language ("blue").
    return Fill(Tr("unknown colour '{1}' in band {2}; did you mean '{3}'?"),
                {shown, number, nearest});
  }
  std::vector<std::string_view> names;
  names.reserve(static_cast<std::size_t>(kCodeColourRowCount));
  for (int row = 0; row < kCodeColourRowCount; ++row) names.push_back(ColourName(row));
  // TRANSLATORS: {1} the colour as typed ("frob"), {2} the band's number ("2"), {3} the colour
  // names, listed ("black, brown, ... and none").
  return Fill(Tr("unknown colour '{1}' in band {2}; the colours are {3}"),
              {shown, number, WordsListed(names)});
}

// The band counts with two and with three digit bands: "3 or 4 bands",
// counted by the larger.
std::string CountsWithDigits(int digits) {
  const unsigned long larger = digits == 2 ? 4 : 6;
  // TRANSLATORS: two band counts, put in "it needs {4}": {1} the smaller
  // ("3"), {2} the larger ("4"), which counts the noun.
  return Fill(TrN("{1} or {2} band", "{1} or {2} bands", larger),
              {std::to_string(larger - 1), std::to_string(larger)});
}

// The smallest and largest values a count of digit bands shows: 10 x 0.001
// (pink) and 99 x 1G with two, 100 x 0.001 and 999 x 1G with three.
TDecimal Smallest(int digits) { return digits == 2 ? TDecimal{1, -2} : TDecimal{1, -1}; }

// A printed code's value bands: multipliers from pink to white.
TFit FitPrinted(const TDecimal& value, int digitCount) {
  return FitCode(value, digitCount, kCodeLargestPower, kPrintedSmallestPower);
}
TDecimal Largest(int digits) { return digits == 2 ? TDecimal{99, 9} : TDecimal{999, 9}; }

// Why no code of any count shows the value.
std::string NoCodeShows(const TDecimal& value, const TFit& fit) {
  const std::string text = OhmsText(value);
  switch (fit.Failure) {
    case TFitFailure::Zero:
      // TRANSLATORS: {1} the value asked for, "0" (French says "0 ohm").
      return Fill(TrN("a colour code cannot show {1} ohm", "a colour code cannot show {1} ohms", 0),
                  {text});
    case TFitFailure::TooManyDigits:
      // TRANSLATORS: {1} the value asked for ("1.2345K"), {2} how many
      // significant digits it has ("5").
      return Fill(TrN("{1} has {2} significant digit; no colour code shows more than 3",
                      "{1} has {2} significant digits; no colour code shows more than 3",
                      static_cast<unsigned long>(fit.DigitsNeeded)),
                  {text, std::to_string(fit.DigitsNeeded)});
    case TFitFailure::TooLarge:
      // TRANSLATORS: {1} the value asked for ("2T"), {2} the largest value a
      // colour code shows ("999G").
      return Fill(Tr("{1} is above the largest value of any colour code, {2}"),
                  {text, OhmsText(Largest(3))});
    case TFitFailure::TooSmall:
      // TRANSLATORS: {1} the value asked for ("0.001"), {2} the smallest
      // value a colour code shows ("0.01").
      return Fill(Tr("{1} is below the smallest value of any colour code, {2}"),
                  {text, OhmsText(Smallest(2))});
    case TFitFailure::None: break;
  }
  return {};
}

// Why a code of `bandCount` bands cannot show the value, naming the counts
// that would; falls back on NoCodeShows when none would.
std::string CountCannotShow(const TDecimal& value, int bandCount, const TFit& fit) {
  const int digits = DigitCount(bandCount);
  const int other = digits == 2 ? 3 : 2;
  if (!FitPrinted(value, other).Rows) return NoCodeShows(value, fit);
  const std::string text = OhmsText(value);
  const std::string count = std::to_string(bandCount);
  const std::string need = CountsWithDigits(other);
  switch (fit.Failure) {
    case TFitFailure::TooManyDigits:
      // TRANSLATORS: {1} the value asked for ("1.234K"), {2} how many
      // significant digits it has ("4"), {3} the band count asked for ("4"),
      // {4} the digits that count shows ("2"), {5} the band counts that show
      // the value ("5 or 6 bands").
      return Fill(TrN("{1} has {2} significant digit and a {3}-band code shows {4}; it needs {5}",
                      "{1} has {2} significant digits and a {3}-band code shows {4}; it needs {5}",
                      static_cast<unsigned long>(fit.DigitsNeeded)),
                  {text, std::to_string(fit.DigitsNeeded), count, std::to_string(digits), need});
    case TFitFailure::TooLarge:
      // TRANSLATORS: {1} the value asked for ("200G"), {2} the band count
      // asked for ("4"), {3} the largest value that count shows ("99G"),
      // {4} the band counts that show the value ("5 or 6 bands").
      return Fill(Tr("{1} is above the largest {2}-band value, {3}; it needs {4}"),
                  {text, count, OhmsText(Largest(digits)), need});
    case TFitFailure::TooSmall:
      // TRANSLATORS: {1} the value asked for ("0.05"), {2} the band count
      // asked for ("5"), {3} the smallest value that count shows ("0.1"),
      // {4} the band counts that show the value ("3 or 4 bands").
      return Fill(Tr("{1} is below the smallest {2}-band value, {3}; it needs {4}"),
                  {text, count, OhmsText(Smallest(digits)), need});
    case TFitFailure::Zero:
    case TFitFailure::None: break;
  }
  return NoCodeShows(value, fit);
}

// "0.05, 0.1, ... 10 percent, or 20 with 3 bands", from the tables, smallest first.
std::string ToleranceList() {
  std::vector<TDecimal> percents;
  for (int row = 0; row < kCodeColourRowCount; ++row) {
    const auto percent = PrintedTolerancePercent(row);
    if (percent && std::find(percents.begin(), percents.end(), *percent) == percents.end())
      percents.push_back(*percent);
  }
  std::sort(percents.begin(), percents.end());
  std::string list;
  for (const TDecimal& percent : percents)
    list += (list.empty() ? "" : ", ") + DecimalText(percent);
  // TRANSLATORS: put after "the bands show": {1} the tolerances of the bands, joined by commas
  // ("0.05, 0.1, ..., 10"), {2} that of a 3-band code ("20").
  return Fill(Tr("{1} percent, or {2} with 3 bands"),
              {list, DecimalText(kThreeBandTolerancePercent)});
}

// "1, 5, ... 250 ppm/K", from the table, smallest first.
std::string TempcoList() {
  std::vector<int> tempcos;
  for (int row = 0; row < kColourRowCount; ++row) {
    if (const auto ppm = RowTempco(row)) tempcos.push_back(*ppm);
  }
  std::sort(tempcos.begin(), tempcos.end());
  std::string list;
  for (const int ppm : tempcos) list += (list.empty() ? "" : ", ") + std::to_string(ppm);
  return list + " ppm/K";
}

int DefaultBandCount(const TEncodeRequest& request) {
  if (request.TempcoPpm) return 6;
  if (request.TolerancePercent == kThreeBandTolerancePercent) return 3;
  return FitPrinted(request.Value, 2).Rows ? 4 : 5;
}

}  // namespace

TCodeAnswer DecodeColourNames(std::span<const std::string> names) {
  const auto count = static_cast<int>(names.size());
  if (count == 1) {
    const auto row = ColourRowByName(WithoutSpaces(names[0]));
    if (!row) return Refuse(UnknownColour(names[0], 1));
    if (*row == rows::Black) return ZeroOhmLink();
    return Refuse(
        // TRANSLATORS: {1} the colour given, as this catalogue names it ("red").
        Fill(Tr("one band alone marks a zero-ohm link and is black, not {1}"),
             {TranslatedColourName(*row)}));
  }
  if (count < kFewestBands || count > kMostBands) {
    // TRANSLATORS: {1} the count of colours given ("2").
    return Refuse(Fill(Tr("a colour code has 3 to 6 bands, not {1}"), {std::to_string(count)}));
  }
  std::vector<int> rows;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const auto row = ColourRowByName(WithoutSpaces(names[i]));
    if (!row) return Refuse(UnknownColour(names[i], i + 1));
    rows.push_back(*row);
  }
  const auto code = CodeFromRows(rows);
  if (const auto problem = CodeProblem(*code)) return Refuse(*problem);
  return {code, false, {}};
}

std::string UnknownColourError(const std::string& name, std::size_t band) {
  return UnknownColour(name, band);
}

TCodeAnswer EncodeValue(const TEncodeRequest& request) {
  if (request.Value == TDecimal{}) {
    if (request.BandCount && *request.BandCount != 1) {
      // TRANSLATORS: {1} the band count asked for ("4").
      return Refuse(Fill(Tr("0 ohms is a zero-ohm link, one black band; no {1}-band code shows it"),
                         {std::to_string(*request.BandCount)}));
    }
    if (request.TolerancePercent || request.TempcoPpm) {
      return Refuse(Tr("a zero-ohm link is one black band, without tolerance or coefficient"));
    }
    return ZeroOhmLink();
  }
  const int bandCount = request.BandCount.value_or(DefaultBandCount(request));
  if (bandCount < kFewestBands || bandCount > kMostBands) {
    return Refuse(Fill(Tr("a colour code has 3 to 6 bands, not {1}"), {std::to_string(bandCount)}));
  }
  TResistorCode code;
  code.DigitCount = DigitCount(bandCount);

  if (bandCount == 3) {
    if (request.TolerancePercent && *request.TolerancePercent != kThreeBandTolerancePercent) {
      return Refuse(Tr("a 3-band code has no tolerance band and always stands for 20 percent"));
    }
  } else {
    const TDecimal percent =
        request.TolerancePercent.value_or(bandCount == 4 ? TDecimal{5, 0} : TDecimal{1, 0});
    code.ToleranceRow = PrintedToleranceRowFor(percent);
    if (!code.ToleranceRow) {
      // TRANSLATORS: {1} the tolerance asked for ("3"), {2} those the bands show ("0.05, 0.1, ...
      // 10 percent, or 20 with 3 bands").
      return Refuse(Fill(Tr("no tolerance band shows {1} percent; the bands show {2}"),
                         {DecimalText(percent), ToleranceList()}));
    }
  }

  if (bandCount == 6) {
    const int ppm = request.TempcoPpm.value_or(100);
    code.TempcoRow = TempcoRowFor(ppm);
    if (!code.TempcoRow) {
      // TRANSLATORS: {1} the coefficient asked for ("30"), {2} those the bands show ("1, 5, ... 250
      // ppm/K").
      return Refuse(Fill(Tr("no band shows {1} ppm/K; the bands show {2}"),
                         {std::to_string(ppm), TempcoList()}));
    }
  } else if (request.TempcoPpm) {
    return Refuse(Tr("only a 6-band code shows a temperature coefficient"));
  }

  const TFit fit = FitPrinted(request.Value, DigitCount(bandCount));
  if (!fit.Rows) {
    // Without a count the fewest that fit was tried, so CountCannotShow
    // finds no other count either and says that no code shows the value.
    if (fit.Failure == TFitFailure::Zero) return Refuse(NoCodeShows(request.Value, fit));
    return Refuse(CountCannotShow(request.Value, bandCount, fit));
  }
  code.Digits = fit.Rows->Digits;
  code.MultiplierRow = fit.Rows->MultiplierRow;
  return {code, false, {}};
}

std::string CodeColourWords(const TResistorCode& code) {
  std::string words;
  for (const int row : CodeRows(code)) {
    if (!words.empty()) words += ' ';
    words += ColourName(row);
  }
  return words;
}

}  // namespace vantorel

namespace vantorel {

std::string ZeroOhmLinkWords() {
  // TRANSLATORS: the value of a zero-ohm link (one black band, an SMD marking of zeros), shown as
  // a resistor's value and tolerance are ("162K Ohm   ± 1%"): keep "0 Ohm" and the three spaces.
  return Tr("0 Ohm   zero-ohm link");
}

std::string AnswerColourWords(const TCodeAnswer& answer) {
  if (answer.ZeroOhmLink) return std::string(ColourName(rows::Black));
  return answer.Code ? CodeColourWords(*answer.Code) : std::string();
}

std::string AnswerText(const TCodeAnswer& answer) {
  if (answer.ZeroOhmLink) return ZeroOhmLinkWords();
  return answer.Code ? CodeText(*answer.Code) : std::string();
}

}  // namespace vantorel
