#pragma once
// The two directions between words and codes that the command line offers:
// colour names to a code, and a value (with a band count, tolerance and
// coefficient, each optional) to the code that shows it exactly. Errors are
// one lower-case phrase naming the bad word or the trouble, for a message
// such as "vantorel-code: unknown colour 'bleu' in band 2; did you mean 'blue'?".

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/code/decimal.h"
#include "core/code/resistor_code.h"
// ShownWord: the messages here and their callers echo words by its rule.
#include "core/messages/shown_text.h"

namespace vantorel {

// A code of 3 to 6 bands, or a zero-ohm link: one black band, 0 ohms, no
// tolerance. Error is empty when there is either.
struct TCodeAnswer {
  std::optional<TResistorCode> Code;
  bool ZeroOhmLink = false;
  std::string Error;
};

// The text of a zero-ohm link, as a code's text stands beside it: in English,
// as the JSON answers keep it.
inline constexpr std::string_view kZeroOhmLinkText = "0 Ohm   zero-ohm link";
// The same in the user's language, for a person.
std::string ZeroOhmLinkWords();

// Colour names, first band first, read without regard to case (purple and
// gray too): 3 to 6 of them, each one its band takes, or one black band for
// a zero-ohm link. An unknown name is named with the nearest known one when
// it is a near miss (one or two letters off), else with the list of colours.
TCodeAnswer DecodeColourNames(std::span<const std::string> names);
// The refusal of an unknown name in band `band` (1 = first), as above.
std::string UnknownColourError(const std::string& name, std::size_t band);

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
// chosen count cannot show names the count it would need. Zero is a
// zero-ohm link (with no count, or a count of 1, and no tolerance or
// coefficient).
TCodeAnswer EncodeValue(const TEncodeRequest& request);

// The canonical names of a code's bands separated by single spaces:
// "yellow violet red gold".
std::string CodeColourWords(const TResistorCode& code);
// The same for an answer that has a code or a zero-ohm link ("black").
std::string AnswerColourWords(const TCodeAnswer& answer);
// The result text of such an answer: CodeText, or ZeroOhmLinkWords.
std::string AnswerText(const TCodeAnswer& answer);

}  // namespace vantorel
