// Exact decimals on any text. Properties:
// - a decimal parsed, written (DecimalText) and parsed again is the same value;
// - the comparison agrees with itself: a value equals its normalised form,
//   and orders against another one way round as the other does the other.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/code/decimal.h"
#include "fuzz_check.h"

using namespace vantorel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  // Two texts: before and after the first space.
  const std::size_t space = input.find(' ');
  const auto first = ParseDecimal(input.substr(0, space));
  if (!first) return 0;
  const std::string written = DecimalText(*first);
  const auto again = ParseDecimal(written);
  FuzzCheck(again && *again == *first, "%s read back differs", written.c_str());
  FuzzCheck(Normalised(*first) == *first, "%s differs from its normalised form", written.c_str());
  FuzzCheck(DecimalText(Normalised(*first)) == written, "%s written two ways", written.c_str());
  if (space == std::string_view::npos) return 0;
  const auto second = ParseDecimal(input.substr(space + 1));
  if (!second) return 0;
  FuzzCheck(CompareDecimals(*first, *second) == -CompareDecimals(*second, *first),
            "%s and %s compare unlike", written.c_str(), DecimalText(*second).c_str());
  return 0;
}
