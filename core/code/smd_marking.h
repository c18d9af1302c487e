#pragma once
// The markings printed on surface-mount resistors, read and written exactly:
//
//   three-digit  two digits and a power of ten: 472 is 47 x 10^2 = 4.7K;
//                R marks the point: 4R7 is 4.7, R47 is 0.47
//   four-digit   three digits and a power of ten: 4701 is 470 x 10 = 4.7K;
//                R marks the point: 10R0 is 10, R470 is 0.47
//   EIA-96       a code 01 to 96 for the E96 values in order (01 is 100,
//                96 is 976) and a multiplier letter: Z 0.001, Y or R 0.01,
//                X or S 0.1, A 1, B or H 10, C 100, D 1000, E 10^4, F 10^5;
//                01C is 100 x 100 = 10K
//   zero-ohm     0, 00, 000 or 0000, or zero digits and any power (001,
//                0009): a zero-ohm link
//
// Three characters ending in a letter are EIA-96 (47R is 301 x 0.01), so
// there R never marks the point. Letters are read in either case.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/code/decimal.h"

namespace vantorel {

enum class TSmdKind { ZeroOhm, ThreeDigit, FourDigit, Eia96 };

// "zero-ohm", "three-digit", "four-digit", "EIA-96": the names the JSON
// answers keep in every language.
std::string_view SmdKindName(TSmdKind kind);
// The same kind named in the user's language, for a person.
std::string SmdKindWord(TSmdKind kind);

struct TSmdReading {
  std::optional<TDecimal> Ohms;
  TSmdKind Kind = TSmdKind::ThreeDigit;
  // How the marking was read, for a person, in the user's language: "47 x
  // 10^2", "R marks the point", "01 is 100, C is x 100", "a zero-ohm link".
  std::string Explanation;
  // Empty on success, else one lower-case phrase without a full stop that
  // names the trouble without echoing the marking: "EIA-96 codes run from
  // 01 to 96, not 97".
  std::string Error;
};

// Reads one marking; spaces around it are ignored.
TSmdReading ReadSmdMarking(std::string_view marking);

// The other reading of a marking that has two: three characters ending in R
// are EIA-96 to ReadSmdMarking (47R is 3.01), but with R for the point they
// also read 47. None for every other marking, and for one that is no EIA-96
// code (97R).
std::optional<TDecimal> PointReadingOfEia96(std::string_view marking);

// The markings of one kind that show a value exactly: EIA-96 gives the
// letter's twins too ("01B", "01H").
struct TSmdMarkings {
  TSmdKind Kind;
  std::vector<std::string> Markings;
};

// Every kind that shows the value exactly, in the order zero-ohm (for 0
// only), three-digit, four-digit, EIA-96; empty when none does.
std::vector<TSmdMarkings> SmdMarkingsFor(const TDecimal& value);

// Why no marking shows a value (for which SmdMarkingsFor is empty), as one
// lower-case phrase: "1.234K has 4 significant digits; a marking shows 3 at
// most".
std::string NoSmdMarking(const TDecimal& value);

}  // namespace vantorel
