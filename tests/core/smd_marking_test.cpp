// SMD markings: the EIA-96 codes against the published table, every
// multiplier letter, three- and four-digit markings with and without R,
// zero-ohm links, refusals; and the markings of a value, read back.

#include "core/code/smd_marking.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/decimal_print.h"

namespace vantorel {
namespace {

// The EIA-96 table as published: code 01 to 96, the value of each.
constexpr int kPublishedEia96[96] = {
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
    147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
    215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
    316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
    464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};

// Pads with a single zero, so the two-digit form holds for codes 1 to 99: code 7 with 'A' gives
// "07A", code 68 with 'Z' gives "68Z".
std::string Code(int code, char letter) {
  return std::string(code < 10 ? "0" : "") + std::to_string(code) + letter;
}

// Letter A multiplies by 1, so the reading must equal the table entry itself, with exponent 0.
// Codes start at 1 and the array at 0, hence code - 1: code 68 is entry 67, which is 499.
TEST(SmdMarking, EveryEia96CodeAsPublished) {
  for (int code = 1; code <= 96; ++code) {
    const TSmdReading reading = ReadSmdMarking(Code(code, 'A'));
    ASSERT_TRUE(reading.Ohms) << code << ": " << reading.Error;
    EXPECT_EQ(*reading.Ohms, (TDecimal{kPublishedEia96[code - 1], 0})) << code;
    EXPECT_EQ(reading.Kind, TSmdKind::Eia96);
  }
}

// The code stays fixed while the letter changes, so the expected exponent is the letter's power of
// ten: 68Z is 499 x 0.001 = 0.499, and 68F is 499 x 100000 = 49.9M. Y and R, X and S, and B and H
// are pairs with the same multiplier.
TEST(SmdMarking, EveryEia96Letter) {
  // Code 68 is 499.
  const struct {
    char letter;
    TDecimal ohms;
  } cases[] = {{'Z', {499, -3}}, {'Y', {499, -2}}, {'R', {499, -2}}, {'X', {499, -1}},
               {'S', {499, -1}}, {'A', {499, 0}},  {'B', {499, 1}},  {'H', {499, 1}},
               {'C', {499, 2}},  {'D', {499, 3}},  {'E', {499, 4}},  {'F', {499, 5}}};
  for (const auto& c : cases) {
    // Each letter is tried in both cases. The cast is needed because the arithmetic yields an int,
    // and a braced list in a range-for must hold one type.
    for (const char letter : {c.letter, static_cast<char>(c.letter - 'A' + 'a')}) {
      const TSmdReading reading = ReadSmdMarking(Code(68, letter));
      ASSERT_TRUE(reading.Ohms) << letter << ": " << reading.Error;
      EXPECT_EQ(*reading.Ohms, c.ohms) << letter;
    }
  }
  EXPECT_EQ(ReadSmdMarking("01C").Explanation, "01 is 100, C is x 100");
}

// Without R, the last digit is a power of ten on the digits before it: 472 is 47 x 100 and 4701 is
// 470 x 10, both 4700. With R, the digits are read as written with R as the point, so R047 is
// 0.047. Lower case and surrounding spaces are accepted.
TEST(SmdMarking, DigitMarkingsAndZero) {
  const struct {
    const char* marking;
    TDecimal ohms;
    TSmdKind kind;
  } cases[] = {
      {"472", {4700, 0}, TSmdKind::ThreeDigit},
      {"100", {10, 0}, TSmdKind::ThreeDigit},
      {"101", {100, 0}, TSmdKind::ThreeDigit},
      {"109", {1, 10}, TSmdKind::ThreeDigit},
      {"4R7", {47, -1}, TSmdKind::ThreeDigit},
      {"R47", {47, -2}, TSmdKind::ThreeDigit},
      {"r10", {1, -1}, TSmdKind::ThreeDigit},
      {"4701", {4700, 0}, TSmdKind::FourDigit},
      {"1002", {10000, 0}, TSmdKind::FourDigit},
      {"10R0", {10, 0}, TSmdKind::FourDigit},
      {"4R75", {475, -2}, TSmdKind::FourDigit},
      {"R047", {47, -3}, TSmdKind::FourDigit},
      {"9999", {999, 9}, TSmdKind::FourDigit},
      {" 472 ", {4700, 0}, TSmdKind::ThreeDigit},
      {"0", {0, 0}, TSmdKind::ZeroOhm},
      {"000", {0, 0}, TSmdKind::ZeroOhm},
      {"0000", {0, 0}, TSmdKind::ZeroOhm},
      {"0R0", {0, 0}, TSmdKind::ZeroOhm},
      // Zero digits stay zero whatever the power of ten.
      {"00", {0, 0}, TSmdKind::ZeroOhm},
      {"001", {0, 0}, TSmdKind::ZeroOhm},
      {"009", {0, 0}, TSmdKind::ZeroOhm},
      {"0001", {0, 0}, TSmdKind::ZeroOhm},
      {"0007", {0, 0}, TSmdKind::ZeroOhm},
      // Three characters ending in a letter are EIA-96: 47 is 301, R is x 0.01.
      {"47R", {301, -2}, TSmdKind::Eia96},
  };
  for (const auto& c : cases) {
    const TSmdReading reading = ReadSmdMarking(c.marking);
    // Must be an ASSERT, since the next line dereferences the optional; a failed row ends the
    // whole test, leaving later rows unchecked.
    ASSERT_TRUE(reading.Ohms) << c.marking << ": " << reading.Error;
    EXPECT_EQ(*reading.Ohms, c.ohms) << c.marking;
    EXPECT_EQ(reading.Kind, c.kind) << c.marking;
    EXPECT_TRUE(reading.Error.empty()) << c.marking;
  }
}

// Messages are compared whole, so any change of wording in the reader has to be made here too. A
// length of two is refused for "47", although "00" reads as a zero-ohm link.
TEST(SmdMarking, RefusesNamingTheTrouble) {
  const struct {
    const char* marking;
    const char* error;
  } cases[] = {
      {"97A", "EIA-96 codes run from 01 to 96, not 97"},
      {"00C", "EIA-96 codes run from 01 to 96, not 00"},
      {"01W", "'W' is no EIA-96 multiplier letter; they are Z, Y, R, X, S, A, B, H, C, D, E and F"},
      {"47", "a marking has 3 or 4 characters (472, 4R7, 01C, 4701, 10R0), not 2"},
      {"47011", "a marking has 3 or 4 characters (472, 4R7, 01C, 4701, 10R0), not 5"},
      {"", "a marking has 3 or 4 characters (472, 4R7, 01C, 4701, 10R0), not 0"},
      {"RR1", "a marking takes one R at most"},
      {"4K7",
       "'K' is out of place; only R marks the point, and an EIA-96 letter ends a code of "
       "two digits"},
      {"4.7", "'.' is not part of a marking"},
      // Echoed by the one rule: a backslash and the echo's own quote escaped.
      {"47\\2", "'\\\\' is not part of a marking"},
      {"47'2", "'\\'' is not part of a marking"},
      {"4\n7", "a marking holds digits and letters only"},
  };
  for (const auto& c : cases) {
    const TSmdReading reading = ReadSmdMarking(c.marking);
    EXPECT_FALSE(reading.Ohms) << c.marking;
    EXPECT_EQ(reading.Error, c.error);
  }
}

// Lists are compared in order as well as content, so "66B" must come before "66H". For 4750, three
// characters leave only two significant digits and no marking fits; four give 475 x 10; EIA-96
// code 66 is 475, with B or H for x 10.
TEST(SmdMarking, MarkingsOfAValue) {
  const struct {
    TDecimal value;
    std::vector<std::string> three, four, eia;
  } cases[] = {
      {{10000, 0}, {"103"}, {"1002"}, {"01C"}},
      {{4700, 0}, {"472"}, {"4701"}, {}},
      {{4750, 0}, {}, {"4751"}, {"66B", "66H"}},
      {{1, 0}, {"1R0"}, {"1R00"}, {"01Y", "01R"}},
      {{47, -1}, {"4R7"}, {"4R70"}, {}},
      {{47, -2}, {"R47"}, {"R470"}, {}},
      {{1, -1}, {"R10"}, {"R100"}, {"01Z"}},
      {{10, 0}, {"100"}, {"10R0"}, {"01X", "01S"}},
      {{47, -3}, {}, {"R047"}, {}},
      {{1, 9}, {"108"}, {"1007"}, {}},
      {{999, 9}, {}, {"9999"}, {}},
      {{976, 5}, {}, {"9765"}, {"96F"}},
  };
  for (const auto& c : cases) {
    // Fresh for each row: a kind that is not returned leaves its list empty, which is what {} in
    // the table expects.
    std::vector<std::string> three, four, eia;
    for (const TSmdMarkings& kind : SmdMarkingsFor(c.value)) {
      (kind.Kind == TSmdKind::ThreeDigit  ? three
       : kind.Kind == TSmdKind::FourDigit ? four
                                          : eia) = kind.Markings;
      // Each reads back to the value, as that kind.
      for (const std::string& marking : kind.Markings) {
        const TSmdReading reading = ReadSmdMarking(marking);
        ASSERT_TRUE(reading.Ohms) << marking;
        EXPECT_EQ(*reading.Ohms, c.value) << marking;
        EXPECT_EQ(reading.Kind, kind.Kind) << marking;
      }
    }
    EXPECT_EQ(three, c.three) << c.value.Significand << "e" << c.value.Exponent;
    EXPECT_EQ(four, c.four) << c.value.Significand << "e" << c.value.Exponent;
    EXPECT_EQ(eia, c.eia) << c.value.Significand << "e" << c.value.Exponent;
  }
  // Zero yields a single entry of its own kind rather than one for each of the other kinds.
  const std::vector<TSmdMarkings> zero = SmdMarkingsFor({});
  // Stops here on any other size, since the lines below index the first element.
  ASSERT_EQ(zero.size(), 1u);
  EXPECT_EQ(zero[0].Kind, TSmdKind::ZeroOhm);
  EXPECT_EQ(zero[0].Markings, (std::vector<std::string>{"0", "000", "0000"}));
}

// Each row breaks a different limit: too many digits, too large (above 999 x 10^9), too fine
// (below three decimals), or negative.
TEST(SmdMarking, WhyNoMarkingShowsAValue) {
  const struct {
    TDecimal value;
    const char* why;
  } cases[] = {
      {{1234, 0}, "1.234K has 4 significant digits; a marking shows 3 at most"},
      {{1, 12}, "1000G is above the largest marking, 9999 (999G)"},
      {{475, -5}, "0.00475 is finer than a marking shows; the finest is R001 (0.001)"},
      {{-47, 0}, "no marking shows a negative value"},
  };
  for (const auto& c : cases) {
    // The two functions must agree: a value that is given a reason here must also get an empty
    // list.
    EXPECT_TRUE(SmdMarkingsFor(c.value).empty()) << c.why;
    EXPECT_EQ(NoSmdMarking(c.value), c.why);
  }
}

// Two digits and R are EIA-96 (R is x 0.01) and, with R for the point, a
// value: both readings; every other marking has one.
TEST(SmdMarking, TheOtherReadingOfTwoDigitsAndR) {
  // 47R is 301 x 0.01 = 3.01 as EIA-96 and 47 with R as the point. For 01R both readings come to
  // 1, and the second is still reported. 97R has none, as 97 is no EIA-96 code.
  const struct {
    const char* marking;
    std::optional<TDecimal> other;
  } cases[] = {
      {"47R", TDecimal{47, 0}}, {"47r", TDecimal{47, 0}}, {" 10R ", TDecimal{10, 0}},
      {"01R", TDecimal{1, 0}},  {"47S", std::nullopt},    {"47Y", std::nullopt},
      {"4R7", std::nullopt},    {"R47", std::nullopt},    {"472", std::nullopt},
      {"97R", std::nullopt},    {"47R0", std::nullopt},   {"", std::nullopt},
  };
  for (const auto& c : cases) {
    // Compares the optionals themselves, so a missing reading matches only std::nullopt and
    // nothing is dereferenced.
    EXPECT_EQ(PointReadingOfEia96(c.marking), c.other) << c.marking;
  }
}

}  // namespace
}  // namespace vantorel
