#pragma once
// The characters every echo escapes (core/messages/shown_text.h): Unicode's
// control and format characters and its line and paragraph separators, as
// Unicode's own data names them. The table is written at build time from
// UnicodeData.txt (Debian's unicode-data) by unicode_tables.py.

#include <cstdint>
#include <span>

namespace vantorel {

// The code points First to Last, both included.
struct TCodeRange {
  std::uint32_t First = 0;
  std::uint32_t Last = 0;
};

// Sorted, apart from each other and never empty.
std::span<const TCodeRange> EscapedCharacters();

}  // namespace vantorel
