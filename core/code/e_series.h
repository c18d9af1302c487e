#pragma once
// The E-series of preferred values (IEC 60063): E3, E6, E12 and E24 with two
// significant digits, E48, E96 and E192 with three, each as the standard
// lists its values in one decade. The lists are tables, not the rounded
// geometric sequence: E24 has 2.7, 3.0, 3.3, 3.6, 3.9, 4.3, 4.7 and 8.2
// where rounding 10^(i/24) gives other values, and E192 has 9.20 where
// rounding gives 9.19. Everything here is exact decimal arithmetic.

#include <span>
#include <string_view>
#include <vector>

#include "core/code/decimal.h"

namespace vantorel {

struct TESeries {
  std::string_view Name;        // "E24"
  int Digits;                   // significant digits of its values: 2 or 3
  std::span<const int> Values;  // one decade as whole numbers: E24 10 to 91, E96 100 to 976
};

// E3, E6, E12, E24, E48, E96, E192, in this order.
std::span<const TESeries> AllESeries();
// The series of that name ("E24"), or null.
const TESeries* ESeriesByName(std::string_view name);

// Whether a positive value is a member: its significant digits, in any
// decade, are one of the series' values ("4.7K" is in E3, 4.75K is in E96).
bool InSeries(const TESeries& series, const TDecimal& value);

// A member nearest to a value and how far it lies from it, in percent of
// the value, rounded to hundredths of a percent, halves away from zero; a
// deviation below a hundredth of a percent keeps two significant digits
// instead (the network verbs' rule), so only a member of the series is 0
// percent from the value.
struct TNearMember {
  TDecimal Ohms;
  TDecimal DeviationPercent;  // (member - value) / value x 100: 4.7 for 4.75 is -1.05
};

// The member or members (two when the value lies exactly halfway, lower
// first) nearest to a positive value of up to 17 significant digits, measured
// as plain differences; a member of the series is its own nearest, at 0
// percent. Empty for any other value.
inline constexpr int kMostNearestDigits = 17;
std::vector<TNearMember> NearestMembers(const TESeries& series, const TDecimal& value);

}  // namespace vantorel
