#pragma once
// The reader of a resistance as a user types it, in the window or on the
// command line. It reads; it does not decide whether a colour code can show
// the value (see core/code_search.h).

#include <optional>
#include <string>
#include <string_view>

#include "core/decimal.h"

namespace vantorel {

// The most significant digits a typed value may carry. A double holds 15
// decimal digits exactly, so every accepted value survives the trip to the
// window's formatter and to a JSON number.
inline constexpr int kMostTypedDigits = 15;

// Reads a resistance as a user types it: "4700", "4.7k", "4.7K", "4K7", "0R22", "R47", "1M5",
// "470R", "2G2", optional "Ohm"/"ohm"/"ohms"/"Ω" after it with or without a space.
// Lower-case "m" is refused (it would mean milli). Error: one short English sentence, empty on
// success.
struct TValueReading {
  std::optional<TDecimal> Value;
  std::string Error;
};

// The letters R, K (or k), M and G scale by 1, 1000, 10^6 and 10^9. Written
// after the digits ("4.7K", "470R") a letter is the unit; written among them
// it stands for the decimal point too ("4K7" is 4.7K, "R47" is 0.47). Spaces
// are allowed around the whole and before the ohm word, nowhere else. The
// value comes back without trailing zeros in its significand ("4.7K" is
// {47, 2}); zero is read (a colour code cannot show it, but that is not the
// reader's business).
TValueReading ReadValue(std::string_view text);

}  // namespace vantorel
