#pragma once
// A resistor read without trusting every colour: each band a set of colours
// it may be (a band that cannot be read at all may be any colour), perhaps
// from either end, perhaps with a meter reading. The answer lists every code
// the bands allow, most plausible first, by rules a reader can follow:
//
// 1. With a meter reading, the readings whose tolerance range holds it.
// 2. A value of the E-series its tolerance is made for (20% E6, 10% E12, 5%
//    E24, 2% E48, 1% E96, finer E192): a part is far more likely one.
// 3. With a meter reading, the value nearest it and, at equal distance, the
//    narrower tolerance (a reading inside a narrow range says more).
// 4. Read from the end given before read from the other end.
// 5. Each band's colours in the order its set names them.
//
// Which colours a band can take at its place (a tolerance band's gold
// cannot be a first digit) decides which end can be the first band; an end
// that cannot is said in a note. Everything is exact decimal arithmetic.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/code/decimal.h"
#include "core/code/e_series.h"
#include "core/code/resistor_code.h"

namespace vantorel {

// The colours a band may be, in the order named, each once.
using TBandSet = std::vector<int>;

// A band's word: a colour, colours joined by | ("red|brown"), or ? for any
// colour at all (the thirteen rows of a printed code, in row order).
struct TBandSetReading {
  TBandSet Rows;
  std::string Error;  // empty when read: "unknown colour 'bleu' in band 2; ..."
};
TBandSetReading ReadBandSet(std::string_view word, std::size_t band);
// Whether a word is more than one colour: a set or a ?.
bool IsUncertainBand(std::string_view word);

struct TUncertainRequest {
  std::vector<TBandSet> Bands;  // as they lie from the end given, 3 to 6
  bool EitherEnd = false;       // the other end may be the first band
  std::optional<TDecimal> MeasuredOhms;
};

struct TReading {
  TResistorCode Code;
  TDecimal Ohms, TolerancePercent;
  bool Reversed = false;             // read from the other end
  const TESeries* Series = nullptr;  // the series its tolerance is made for
  bool InSeries = false;
  TDecimal LowOhms, HighOhms;  // its tolerance range
  bool HoldsMeasured = false;
  std::vector<std::size_t> SetPlaces;  // each band's place in its set, as given
};

// A range of meter readings that only one of the top readings holds.
struct TTellApart {
  std::size_t Reading = 0;  // its index in Readings
  TDecimal FromOhms, ToOhms;
};

// More readings than this are refused: the bands say too little.
inline constexpr std::size_t kMostReadings = 20000;

struct TUncertainAnswer {
  std::vector<TReading> Readings;     // most plausible first
  std::vector<TTellApart> TellApart;  // without a meter reading, for the top readings
  std::vector<std::string> Notes;     // why an end cannot be the first band
  std::string Error;                  // no reading at all, or too many
};

TUncertainAnswer ReadUncertain(const TUncertainRequest& request);

// The series a tolerance is made for: 20% E6, 10% E12, 5% E24, 2% E48, 1%
// E96, finer E192 (a tolerance between two of these takes the finer's).
const TESeries& SeriesForTolerance(const TDecimal& percent);

}  // namespace vantorel
