/*
 * Adds up terminal columns character by character, looking up each code point's width in the
 * sorted ranges.
 */
#include "core/messages/display_width.h"

#include <algorithm>
#include <iterator>

#include "core/messages/shown_text.h"

namespace vantorel {

std::size_t CharacterColumns(std::uint32_t point) {
  const std::span<const TWidthRange> ranges = WidthRanges();
  // Finds the first range starting beyond the point; only the one before it can hold the point.
  const auto after = std::ranges::upper_bound(ranges, point, {}, &TWidthRange::First);
  if (after == ranges.begin() || point > std::prev(after)->Last) return 1;
  return std::prev(after)->Columns;
}

std::size_t DisplayWidth(std::string_view utf8) {
  std::size_t columns = 0;
  while (!utf8.empty()) {
    const TCharacter c = FirstCharacter(utf8);
    columns += c.Length == 0 ? 1 : CharacterColumns(c.Point);
    // Dropping one undecodable byte keeps the loop advancing.
    utf8.remove_prefix(c.Length == 0 ? 1 : c.Length);
  }
  return columns;
}

}  // namespace vantorel
