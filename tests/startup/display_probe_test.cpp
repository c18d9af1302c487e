// SPDX-License-Identifier: MIT
// What a server's first bytes say, worked out from the X protocol's
// connection setup: a reply starts with its status (0 failed, 1 success,
// 2 authenticate), the reason's length and the protocol version, 11.0.

#include "startup/display_probe.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace vantorel {
namespace {

using namespace std::string_view_literals;

TEST(DisplayProbe, FirstBytesTellAnXServerFromAnythingElse) {
  struct TCase {
    std::string_view received;
    bool ended;
    TXAnswer answer;
  };
  const TCase cases[] = {
      {"\x01\x00\x0b\x00\x00\x00\x10\x00"sv, false, TXAnswer::Answered},  // success
      {"\x00\x16\x0b\x00\x00\x00\x06\x00"sv, true,
       TXAnswer::Answered},  // refused, no authorisation
      {"\x02\x00\x00\x00\x00\x00\x02\x00"sv, false, TXAnswer::Answered},  // authenticate
      {""sv, false, TXAnswer::Silent},
      {"\x01\x00\x0b"sv, false, TXAnswer::Silent},  // part of a reply, then nothing
      {""sv, true, TXAnswer::Closed},
      {"\x01\x00"sv, true, TXAnswer::Closed},
      {"HTTP/1.1"sv, false, TXAnswer::NotX},
      {"H"sv, false, TXAnswer::NotX},                                 // no status starts so
      {"\x01\x00\x0c\x00\x00\x00\x00\x00"sv, false, TXAnswer::NotX},  // protocol 12
      {"\x01\x00\x0b\x01\x00\x00\x00\x00"sv, false, TXAnswer::NotX},  // protocol 11.1
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(ClassifySetupReply(c.received, c.ended), c.answer)
        << testing::PrintToString(std::string(c.received)) << " ended " << c.ended;
  }
}

TEST(DisplayProbe, OnlyLocalDisplaysHaveANumber) {
  EXPECT_EQ(LocalDisplayNumber(":7"), 7);
  EXPECT_EQ(LocalDisplayNumber(":7.0"), 7);
  EXPECT_EQ(LocalDisplayNumber("unix:12"), 12);
  EXPECT_EQ(LocalDisplayNumber(":65535"), 65535);
  for (const std::string_view other : {"host:0", "", ":", ":65536", "wayland-0", ":x"})
    EXPECT_EQ(LocalDisplayNumber(other), -1) << other;
}

}  // namespace
}  // namespace vantorel
