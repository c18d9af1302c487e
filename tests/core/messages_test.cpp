// SPDX-License-Identifier: MIT
// Letter case in ASCII. Every expected text is worked out by hand.
#include <gtest/gtest.h>

#include <string>

#include "core/messages/ascii.h"

namespace vantorel {
namespace {

TEST(AsciiCase, OnlyTheLettersAToZChange) {
  EXPECT_EQ(AsciiLower("DeCoDe 4K7 -H"), "decode 4k7 -h");
  EXPECT_EQ(AsciiUpper("01c 4r7 e24 z"), "01C 4R7 E24 Z");
  // The characters either side of the letters in ASCII, and UTF-8 bytes
  // (Ä is C3 84, é is C3 A9): all as they are.
  EXPECT_EQ(AsciiLower("@[`{\u00c4\u00e9"), "@[`{\u00c4\u00e9");
  EXPECT_EQ(AsciiUpper("@[`{\u00c4\u00e9"), "@[`{\u00c4\u00e9");
  EXPECT_EQ(AsciiLower(""), "");
  static_assert(AsciiLower('A') == 'a' && AsciiLower('Z') == 'z' && AsciiLower('a') == 'a');
  static_assert(AsciiUpper('a') == 'A' && AsciiUpper('z') == 'Z' && AsciiUpper('@') == '@');
}

}  // namespace
}  // namespace vantorel
