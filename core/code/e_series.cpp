#include "core/code/e_series.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace vantorel {

namespace {

__extension__ typedef __int128 i128;

// One decade of each series as IEC 60063 lists it.
constexpr std::array<int, 3> kE3{10, 22, 47};
constexpr std::array<int, 6> kE6{10, 15, 22, 33, 47, 68};
constexpr std::array<int, 12> kE12{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr std::array<int, 24> kE24{10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                   33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
constexpr std::array<int, 48> kE48{100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169,
                                   178, 187, 196, 205, 215, 226, 237, 249, 261, 274, 287, 301,
                                   316, 332, 348, 365, 383, 402, 422, 442, 464, 487, 511, 536,
                                   562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953};
constexpr std::array<int, 96> kE96{
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
    147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
    215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
    316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
    464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};
constexpr std::array<int, 192> kE192{
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120, 121, 123,
    124, 126, 127, 129, 130, 132, 133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152,
    154, 156, 158, 160, 162, 164, 165, 167, 169, 172, 174, 176, 178, 180, 182, 184, 187, 189,
    191, 193, 196, 198, 200, 203, 205, 208, 210, 213, 215, 218, 221, 223, 226, 229, 232, 234,
    237, 240, 243, 246, 249, 252, 255, 258, 261, 264, 267, 271, 274, 277, 280, 284, 287, 291,
    294, 298, 301, 305, 309, 312, 316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361,
    365, 370, 374, 379, 383, 388, 392, 397, 402, 407, 412, 417, 422, 427, 432, 437, 442, 448,
    453, 459, 464, 470, 475, 481, 487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556,
    562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642, 649, 657, 665, 673, 681, 690,
    698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816, 825, 835, 845, 856,
    866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988};

const std::array<TESeries, 7> kSeries{TESeries{"E3", 2, kE3},    TESeries{"E6", 2, kE6},
                                      TESeries{"E12", 2, kE12},  TESeries{"E24", 2, kE24},
                                      TESeries{"E48", 3, kE48},  TESeries{"E96", 3, kE96},
                                      TESeries{"E192", 3, kE192}};

constexpr std::int64_t Power10(int n) {
  std::int64_t p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

// A positive value placed in its decade, its digits as whole units of
// 10^unitPower so that the series' values compare with it as whole numbers.
struct TPlaced {
  std::int64_t scaled;  // the value in units; lies in [unit, 10 x unit)
  std::int64_t unit;    // the decade's 1 in units (10^places or more)
  int unitPower;
};

// Digits d1 d2 ... dn x 10^e is the decade mantissa d1.d2...dn x 10^(e + n - 1).
// With `places` decimals of that mantissa as whole units: 4.75K = 4.75 x 10^3,
// places 2 gives scaled 475, unit 100, unitPower 1 (475 x 10^1). `v` has no
// trailing zeros and n significant digits.
TPlaced Place(const TDecimal& v, int n, int places) {
  const int decimals = std::max(places, n - 1);
  const std::int64_t scaled = v.Significand * Power10(decimals - (n - 1));
  return {scaled, Power10(decimals), v.Exponent + n - 1 - decimals};
}

// (member - value) / value x 100 in percent, rounded half away from zero to
// hundredths; below a hundredth of a percent to two significant digits
// instead, as the network verbs write theirs (core/networks/number_text.h), so a near
// miss never reads as a match (3.3 for 3.299939 is +0.0018%) and 0.0083% is
// not +0.01%.
TDecimal Deviation(std::int64_t member, std::int64_t value) {
  const i128 difference = static_cast<i128>(member) - value;
  if (difference == 0) return {};
  const i128 magnitude = difference < 0 ? -difference : difference;
  const i128 whole = value;
  int places = 2;
  i128 scale = 10000;  // percent, then hundredths
  if (magnitude * scale < whole) {
    // Below a hundredth: widen the scale until the quotient magnitude x
    // scale / value has two digits. magnitude x scale stays below 100 x value.
    while (magnitude * scale < 10 * whole) {
      scale *= 10;
      ++places;
    }
  }
  const i128 rounded = (2 * magnitude * scale + whole) / (2 * whole);
  const auto signedRounded = static_cast<std::int64_t>(difference < 0 ? -rounded : rounded);
  return Normalised({signedRounded, -places});
}

}  // namespace

std::span<const TESeries> AllESeries() { return kSeries; }

const TESeries* ESeriesByName(std::string_view name) {
  for (const TESeries& series : kSeries) {
    if (series.Name == name) return &series;
  }
  return nullptr;
}

bool InSeries(const TESeries& series, const TDecimal& value) {
  const TDecimal v = Normalised(value);
  const int n = SignificantDigits(v);
  if (v.Significand <= 0 || n > series.Digits) return false;
  const TPlaced placed = Place(v, n, series.Digits - 1);
  return std::binary_search(series.Values.begin(), series.Values.end(), placed.scaled);
}

std::vector<TNearMember> NearestMembers(const TESeries& series, const TDecimal& value) {
  const TDecimal v = Normalised(value);
  const int n = SignificantDigits(v);
  if (v.Significand <= 0 || n > kMostNearestDigits) return {};
  const TPlaced placed = Place(v, n, series.Digits - 1);
  const std::int64_t step = placed.unit / Power10(series.Digits - 1);  // one unit of a table value
  // The members either side within the decade; above the last comes the next decade's 1.
  // The first member at or above the value, by binary search over the table.
  const auto at =
      std::lower_bound(series.Values.begin(), series.Values.end(), placed.scaled,
                       [step](int member, std::int64_t scaled) { return member * step < scaled; });
  const std::int64_t above = at == series.Values.end() ? 10 * placed.unit : *at * step;
  const std::int64_t below =
      above == placed.scaled ? above : *(at == series.Values.begin() ? at : at - 1) * step;
  const std::int64_t downward = placed.scaled - below;
  const std::int64_t upward = above - placed.scaled;
  std::vector<TNearMember> nearest;
  const auto add = [&](std::int64_t member) {
    nearest.push_back({Normalised({member, placed.unitPower}), Deviation(member, placed.scaled)});
  };
  if (downward <= upward) add(below);
  if (upward <= downward && above != below) add(above);
  return nearest;
}

}  // namespace vantorel
