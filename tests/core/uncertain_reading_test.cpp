// Readings of bands that are not certain: the words of a band set, the
// series each tolerance is made for, and the property over the whole table
// of codes: every 4-band code of an E24 value at 5 percent and every 5-band
// code of an E96 value at 1 percent, with one band replaced by the colours a
// reader confuses it with, still lists the true reading, first whenever it
// alone is in its tolerance's series, and first for most meter readings
// inside its tolerance range.

#include "core/code/uncertain_reading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "core/code/code_tables.h"
#include "core/code/colour_table.h"
#include "tests/support/decimal_print.h"

namespace vantorel {
namespace {

TEST(UncertainReading, BandSetWords) {
  const TBandSet any{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  const struct {
    const char* word;
    TBandSet rows;
    const char* error;
  } cases[] = {
      {"red", {rows::Red}, ""},
      {"red|brown", {rows::Red, rows::Brown}, ""},
      {" Red | BROWN ", {rows::Red, rows::Brown}, ""},
      {"red|red|brown", {rows::Red, rows::Brown}, ""},
      {"purple|gray|rosa", {rows::Violet, rows::Grey, rows::Pink}, ""},
      {"?", any, ""},
      {" ? ", any, ""},
      {"gold|?", any, ""},
      {"red|", {}, "band 3 has an empty colour in 'red|'; a set is colours joined by |"},
      {"|red", {}, "band 3 has an empty colour in '|red'"},
      {"|", {}, "band 3 has an empty colour in '|'"},
      {"", {}, "band 3 has an empty colour in ''"},
      {"red|bluu", {}, "unknown colour 'bluu' in band 3; did you mean 'blue'?"},
      {"xyzzy|red", {}, "unknown colour 'xyzzy' in band 3; the colours are black"},
  };
  for (const auto& c : cases) {
    const TBandSetReading reading = ReadBandSet(c.word, 3);
    EXPECT_EQ(reading.Rows, c.rows) << c.word;
    EXPECT_EQ(reading.Error.substr(0, std::string(c.error).size()), c.error) << c.word;
    EXPECT_EQ(reading.Error.empty(), std::string(c.error).empty()) << c.word;
  }
  EXPECT_TRUE(IsUncertainBand("red|brown"));
  EXPECT_TRUE(IsUncertainBand("?"));
  EXPECT_FALSE(IsUncertainBand("red"));
  EXPECT_FALSE(IsUncertainBand("r?d"));
}

TEST(UncertainReading, SeriesOfEachTolerance) {
  const std::pair<TDecimal, const char*> cases[] = {
      {{20, 0}, "E6"},   {{10, 0}, "E12"},  {{5, 0}, "E24"},    {{2, 0}, "E48"},
      {{1, 0}, "E96"},   {{5, -1}, "E192"}, {{25, -2}, "E192"}, {{1, -1}, "E192"},
      {{5, -2}, "E192"}, {{2, -2}, "E192"},
  };
  for (const auto& [percent, name] : cases) {
    EXPECT_EQ(SeriesForTolerance(percent).Name, name) << DecimalText(percent);
  }
}

// Who confuses which colours, on the window's own colours.
struct TVision {
  const char* name;
  std::vector<std::pair<int, int>> pairs;
};
const std::pair<int, int> kGreySilver{rows::Grey, rows::Silver};
const std::array<TVision, 3> kVisions{{
    {"everyone", {kGreySilver}},
    {"protanopia",
     {kGreySilver,
      {rows::Green, rows::Gold},
      {rows::Brown, rows::Red},
      {rows::Blue, rows::Violet},
      {rows::Yellow, rows::Gold}}},
    {"deuteranopia",
     {kGreySilver,
      {rows::Orange, rows::Green},
      {rows::Red, rows::Orange},
      {rows::Yellow, rows::Gold},
      {rows::Red, rows::Green}}},
}};

// The colour and those it is confused with, in row order: the set favours
// no colour, the true one included.
TBandSet ConfusedWith(int row, const TVision& vision) {
  TBandSet set{row};
  for (const auto& [a, b] : vision.pairs) {
    if (a == row) set.push_back(b);
    if (b == row) set.push_back(a);
  }
  std::sort(set.begin(), set.end());
  return set;
}

// Every code of a series' values at one tolerance, every multiplier a
// printed code has.
std::vector<TResistorCode> CodesOf(const char* seriesName, int toleranceRow) {
  const TESeries& series = *ESeriesByName(seriesName);
  std::vector<TResistorCode> codes;
  for (const int value : series.Values) {
    for (int power = kPrintedSmallestPower; power <= kCodeLargestPower; ++power) {
      TResistorCode code;
      code.DigitCount = series.Digits;
      for (int i = series.Digits - 1, rest = value; i >= 0; --i, rest /= 10)
        code.Digits[static_cast<std::size_t>(i)] = rest % 10;
      code.MultiplierRow = *PrintedMultiplierRowFor(power);
      code.ToleranceRow = toleranceRow;
      codes.push_back(code);
    }
  }
  return codes;
}

// The series a tolerance is made for, as the rule says it.
const char* SeriesNameFor(const TDecimal& percent) {
  if (percent == TDecimal{20, 0}) return "E6";
  if (percent == TDecimal{10, 0}) return "E12";
  if (percent == TDecimal{5, 0}) return "E24";
  if (percent == TDecimal{2, 0}) return "E48";
  if (percent == TDecimal{1, 0}) return "E96";
  return "E192";
}

struct TTally {
  int cases = 0, listed = 0, alone = 0, aloneFirst = 0, metered = 0, meteredFirst = 0;
};

// One code with one band replaced by a set: the true reading's place in the
// list without a meter and with meter readings across its tolerance range.
void TryOne(const TResistorCode& code, const std::vector<TBandSet>& bands, TTally& tally) {
  const std::vector<int> rows = CodeRows(code);
  const auto isTrue = [&code](const TReading& r) { return r.Code == code && !r.Reversed; };
  const TUncertainAnswer answer = ReadUncertain({bands, false, std::nullopt});
  ++tally.cases;
  const auto found = std::ranges::find_if(answer.Readings, isTrue);
  if (found == answer.Readings.end()) {
    ADD_FAILURE() << CodeText(code) << ": not listed";
    return;
  }
  ++tally.listed;
  const auto inOwnSeries = std::ranges::count_if(answer.Readings, [](const TReading& r) {
    return InSeries(*ESeriesByName(SeriesNameFor(r.TolerancePercent)), r.Ohms);
  });
  if (inOwnSeries == 1) {
    ++tally.alone;
    tally.aloneFirst += found == answer.Readings.begin() ? 1 : 0;
  }
  // Meter readings at -90, -60, -30, 0, 30, 60 and 90 percent of the way
  // to the range's edges: ohms x (1000 + k x tolerance) / 1000.
  const TDecimal ohms = Normalised(CodeOhms(code));
  const std::int64_t percent = CodeTolerancePercent(code).Significand;
  for (const int k : {-9, -6, -3, 0, 3, 6, 9}) {
    const TDecimal measured{ohms.Significand * (1000 + k * percent), ohms.Exponent - 3};
    const TUncertainAnswer metered = ReadUncertain({bands, false, measured});
    ++tally.metered;
    tally.meteredFirst += !metered.Readings.empty() && isTrue(metered.Readings[0]) ? 1 : 0;
  }
}

TEST(UncertainReading, ConfusedBandsOverTheWholeTable) {
  std::vector<TResistorCode> codes = CodesOf("E24", rows::Gold);
  const std::vector<TResistorCode> fiveBand = CodesOf("E96", rows::Brown);
  codes.insert(codes.end(), fiveBand.begin(), fiveBand.end());
  ASSERT_EQ(codes.size(), (24 + 96) * 13U);
  TTally tally;
  for (const TResistorCode& code : codes) {
    const std::vector<int> rows = CodeRows(code);
    for (std::size_t place = 0; place < rows.size(); ++place) {
      for (const TVision& vision : kVisions) {
        const TBandSet set = ConfusedWith(rows[place], vision);
        if (set.size() == 1) continue;
        std::vector<TBandSet> bands(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) bands[i] = {rows[i]};
        bands[place] = set;
        TryOne(code, bands, tally);
      }
    }
  }
  EXPECT_EQ(tally.listed, tally.cases);
  EXPECT_EQ(tally.aloneFirst, tally.alone);
  EXPECT_GT(tally.alone, 0);
  EXPECT_GE(tally.meteredFirst * 100, tally.metered * 95)
      << tally.meteredFirst << " of " << tally.metered;
  std::cout << tally.cases << " sets, " << tally.alone << " alone in their series (first in "
            << tally.aloneFirst << "), first with a meter reading in " << tally.meteredFirst
            << " of " << tally.metered << "\n";
}

}  // namespace
}  // namespace vantorel
