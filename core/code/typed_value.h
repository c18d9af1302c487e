#pragma once
// The reader of a resistance as people write it, in the window or on the
// command line. It reads; it does not decide whether a colour code can show
// the value (see core/code/code_search.h).

#include <optional>
#include <string>
#include <string_view>

#include "core/code/decimal.h"
#include "core/messages/translation.h"

namespace vantorel {

// The most significant digits a written value may carry. A double holds 15
// decimal digits exactly, so every accepted value survives the trip to the
// window's formatter and to a JSON number.
inline constexpr int kMostTypedDigits = 15;

// The range of values read, as powers of ten: from 10^-6 to 10^15 ohms (and
// zero). Far beyond any resistor either way, and inside it every value's
// text and JSON number stay short and exact.
inline constexpr int kSmallestReadPower = -6;
inline constexpr int kLargestReadPower = 15;

// Why a lower-case m is refused, as the reader and the window's keys say it.
inline constexpr const char* kMilliRefusal = Marked("m is milli: write M for mega.");

struct TValueReading {
  std::optional<TDecimal> Value;
  // Why there is no value: one short English sentence ending in a full stop
  // (translated where it is shown); empty on success.
  std::string Error;
};

// Reads a resistance in the forms people write:
// - RKM, a letter in place of the decimal point, in either case: 4k7, 4K7,
//   4r7, 4R7, R47, 0R22, 1M5, 2G2;
// - SI, a number with an optional prefix letter and an optional ohm word
//   (ohm, ohms in any case, Ω), with or without a space before them: 4.7k,
//   4.7 k, 4.7 kΩ, 4.7kohm, 2.2 Mohm, 10 OHM, 470 Ω, 470 R;
// - a decimal comma as well as a point: 4,7k (a comma before exactly three
//   digits is refused: 4,700 could be either);
// - whitespace around the whole is ignored; -0 is zero.
// R, K, M and G scale by 1, 1000, 10^6 and 10^9; a lower-case m is refused
// (it would mean milli). The value comes back without trailing zeros in its
// significand ("4.7K" is {47, 2}); zero is read (a colour code cannot show
// it, but that is not the reader's business). Every refusal names the
// trouble and echoes at most one character of the text.
TValueReading ReadValue(std::string_view text);

// Whether the character may stand in a value written without spaces or ohm
// words: a digit, a point or a comma, or a letter the reader scales by (R,
// K and G in either case, upper-case M). The window's entry takes these keys.
bool IsCompactValueCharacter(char c);

// Why a key that types `character` (its UTF-8 text) cannot extend `entry`, a
// value being typed without spaces or ohm words, in the words ReadValue() has
// for the text the two make (a minus first is "never negative", a lower-case
// m is milli, any other character is named); empty when it can.
std::string RefusedCharacter(std::string_view entry, std::string_view character);

}  // namespace vantorel
