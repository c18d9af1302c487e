// The formatters on any value. Properties:
// - OhmsText, exact: a value in the reader's range, written and read again,
//   is the same value;
// - FormatOhms, the window's five characters: any double gives at most five
//   characters and a letter, never crashing; from 1 ohm to below 10^12 ohms
//   the text reads back within 0.1% of the value (its worst rounding is a
//   unit in the fourth digit: 999.9).

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/code/decimal.h"
#include "core/code/resistance_text.h"
#include "core/code/typed_value.h"
#include "fuzz_check.h"

using namespace vantorel;

namespace {

void CheckExact(std::int64_t significand, int exponent) {
  const TDecimal value = Normalised({significand, exponent});
  if (value.Significand <= 0 || SignificantDigits(value) > kMostTypedDigits) return;
  const long long order =
      value.Exponent + static_cast<long long>(std::to_string(value.Significand).size()) - 1;
  if (order < kSmallestReadPower || order >= kLargestReadPower) return;
  const std::string written = OhmsText(value);
  const TValueReading again = ReadValue(written);
  FuzzCheck(again.Value && *again.Value == value, "%s read back as %s", written.c_str(),
            again.Value ? OhmsText(*again.Value).c_str() : again.Error.c_str());
}

void CheckRounded(double ohms) {
  const std::string text = FormatOhms(ohms);
  FuzzCheck(text.size() <= 7, "%.17g formatted as %s", ohms, text.c_str());
  if (!(ohms >= 1 && ohms < 1e12)) return;
  const TValueReading read = ReadValue(text);
  FuzzCheck(read.Value.has_value(), "%.17g formatted as %s, which reads as: %s", ohms, text.c_str(),
            read.Error.c_str());
  const double back = ToDouble(*read.Value);
  FuzzCheck(std::fabs(back - ohms) <= 1e-3 * ohms, "%.17g formatted as %s", ohms, text.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 12) return 0;
  std::int64_t significand = 0;
  std::int32_t exponent = 0;
  std::memcpy(&significand, data, sizeof significand);
  std::memcpy(&exponent, data + 8, sizeof exponent);
  CheckExact(significand, exponent % 40);
  double ohms = 0;
  std::memcpy(&ohms, data, sizeof ohms);
  CheckRounded(ohms);
  // And a value of a few digits at a power of ten, as resistors are.
  CheckRounded(static_cast<double>(significand % 1000000) * std::pow(10.0, exponent % 16));
  return 0;
}
