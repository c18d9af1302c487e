#pragma once
// The two directions between words and codes that the command line offers:
// colour names to a code, and a value (with a band count, tolerance and
// coefficient, each optional) to the code that shows it exactly. Errors are
// one lower-case phrase naming the bad word or the trouble, for a message
// such as "vantorel-code: unknown colour 'bleu' in band 2; did you mean 'blue'?".

#include <optional>
#include <span>
#include <string>

#include "core/decimal.h"
#include "core/resistor_code.h"

namespace vantorel {

struct TCodeAnswer {
  std::optional<TResistorCode> Code;
  std::string Error;  // empty when there is a code
};

// Colour names, first band first, read without regard to case (purple and
// gray too): 3 to 6 of them, each one its band takes.
TCodeAnswer DecodeColourNames(std::span<const std::string> names);

struct TEncodeRequest {
  TDecimal Value;
  // 3 to 6. None: 6 when a coefficient is given, 3 when the tolerance is 20
  // percent, otherwise the fewest of 4 and 5 that show the value exactly.
  std::optional<int> BandCount;
  // None: 5 percent (gold) for 4 bands, 1 (brown) for 5 and 6; a 3-band code
  // has no tolerance band and stands for 20.
  std::optional<TDecimal> TolerancePercent;
  // ppm/K, 6 bands only. None: 100 (brown) for 6 bands.
  std::optional<int> TempcoPpm;
};

// The code that shows the value exactly, or why none does; a value the
// chosen count cannot show names the count it would need.
TCodeAnswer EncodeValue(const TEncodeRequest& request);

// The canonical names of a code's bands separated by single spaces:
// "yellow violet red gold".
std::string CodeColourWords(const TResistorCode& code);

}  // namespace vantorel
