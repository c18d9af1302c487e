// A printed code as a value: codes of every band count with their value,
// tolerance, coefficient and text worked out by hand (digits, the multiplier's
// edges, gold and silver, every coefficient), and the codes it refuses.

#include "core/code/resistor_code.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/code/code_tables.h"
#include "core/code/colour_table.h"
#include "core/state/resistor.h"
#include "tests/support/current_code.h"
#include "tests/support/decimal_print.h"

namespace vantorel {
namespace {

using namespace rows;

// One printed code and what each function must read from it. The rows stand in reading order, and
// their number alone fixes the band count, so adding or dropping one changes what the later bands
// mean.
struct TCodeCase {
  std::vector<int> rows;
  // A significand and a power of ten: {22, -1} is 2.2 ohms. 1K is written {1000, 0} here and {10,
  // 2} in the multiplier test below, so these comparisons rest on equality by value, not by the
  // way a number is split.
  TDecimal ohms;
  // In percent, in the same form: {25, -2} is 0.25%.
  TDecimal tolerance;
  // In ppm/K; empty for codes of three to five bands, which have no such band.
  std::optional<int> tempco;
  const char* text;
};

const TCodeCase kCodes[] = {
    // 3 bands: two digits and a multiplier, 20 percent.
    {{Brown, Black, Red}, {1000, 0}, {20, 0}, {}, "1K Ohm   ± 20%"},
    {{Yellow, Violet, Brown}, {470, 0}, {20, 0}, {}, "470 Ohm   ± 20%"},
    {{Red, Red, Gold}, {22, -1}, {20, 0}, {}, "2.2 Ohm   ± 20%"},
    {{Brown, Black, Silver}, {1, -1}, {20, 0}, {}, "0.1 Ohm   ± 20%"},
    // 4 bands.
    {{Yellow, Violet, Red, Gold}, {4700, 0}, {5, 0}, {}, "4.7K Ohm   ± 5%"},
    {{Brown, Black, Silver, Silver}, {1, -1}, {10, 0}, {}, "0.1 Ohm   ± 10%"},
    {{White, White, White, Brown}, {99, 9}, {1, 0}, {}, "99G Ohm   ± 1%"},
    {{Orange, Orange, Violet, Green}, {33, 7}, {5, -1}, {}, "330M Ohm   ± 0.5%"},
    {{Red, Red, Grey, Blue}, {22, 8}, {25, -2}, {}, "2.2G Ohm   ± 0.25%"},
    {{Brown, Black, Black, Red}, {10, 0}, {2, 0}, {}, "10 Ohm   ± 2%"},
    // 5 bands.
    {{Brown, Blue, Red, Orange, Brown}, {162, 3}, {1, 0}, {}, "162K Ohm   ± 1%"},
    {{White, White, White, White, Violet}, {999, 9}, {1, -1}, {}, "999G Ohm   ± 0.1%"},
    {{Brown, Black, Black, Silver, Grey}, {1, 0}, {5, -2}, {}, "1 Ohm   ± 0.05%"},
    {{White, White, White, Blue, Gold}, {999, 6}, {5, 0}, {}, "999M Ohm   ± 5%"},
    {{Yellow, Violet, Green, Gold, Brown}, {475, -1}, {1, 0}, {}, "47.5 Ohm   ± 1%"},
    // 6 bands: every coefficient.
    {{Brown, Blue, Red, Orange, Brown, Black},
     {162, 3},
     {1, 0},
     250,
     "162K Ohm   ± 1%   250 ppm/K"},
    {{Brown, Blue, Red, Orange, Brown, Brown},
     {162, 3},
     {1, 0},
     100,
     "162K Ohm   ± 1%   100 ppm/K"},
    {{Red, Red, Black, Brown, Red, Red}, {2200, 0}, {2, 0}, 50, "2.2K Ohm   ± 2%   50 ppm/K"},
    {{Red, Red, Black, Brown, Red, Orange}, {2200, 0}, {2, 0}, 15, "2.2K Ohm   ± 2%   15 ppm/K"},
    {{Red, Red, Black, Brown, Red, Yellow}, {2200, 0}, {2, 0}, 25, "2.2K Ohm   ± 2%   25 ppm/K"},
    {{Red, Red, Black, Brown, Red, Green}, {2200, 0}, {2, 0}, 20, "2.2K Ohm   ± 2%   20 ppm/K"},
    {{Red, Red, Black, Brown, Red, Blue}, {2200, 0}, {2, 0}, 10, "2.2K Ohm   ± 2%   10 ppm/K"},
    {{Red, Red, Black, Brown, Red, Violet}, {2200, 0}, {2, 0}, 5, "2.2K Ohm   ± 2%   5 ppm/K"},
    {{Red, Red, Black, Brown, Red, Grey}, {2200, 0}, {2, 0}, 1, "2.2K Ohm   ± 2%   1 ppm/K"},
};

// Takes each code from rows to a value and back to rows, so a band that is stored in the wrong
// place shows up even where the value happens to agree.
TEST(ResistorCode, ValueToleranceCoefficientAndText) {
  for (const TCodeCase& c : kCodes) {
    const auto code = CodeFromRows(c.rows);
    // An assertion rather than an expectation, because the lines below dereference the code; a
    // failure here ends the test and leaves the remaining cases unchecked.
    ASSERT_TRUE(code) << c.text;
    EXPECT_EQ(code->BandCount(), static_cast<int>(c.rows.size()));
    EXPECT_EQ(CodeProblem(*code), std::nullopt) << c.text;
    EXPECT_EQ(CodeOhms(*code), c.ohms) << c.text;
    EXPECT_EQ(CodeTolerancePercent(*code), c.tolerance) << c.text;
    EXPECT_EQ(CodeTempco(*code), c.tempco) << c.text;
    EXPECT_EQ(CodeText(*code), c.text);
    EXPECT_EQ(CodeRows(*code), c.rows) << c.text;
  }
}

struct TRefusedCode {
  std::vector<int> rows;
  const char* problem;
};

// Each entry has exactly one band that is wrong, so the expected message does not depend on the
// order in which bands are examined. The band count matters too: gold is refused in band 3 of
// five, a digit, but would be a multiplier in band 3 of four. A row without a colour name is
// reported by its number.
const TRefusedCode kRefusedCodes[] = {
    {{Black, Violet, Red, Gold}, "band 1 (first digit) cannot be black"},
    {{Gold, Violet, Red}, "band 1 (first digit) cannot be gold"},
    {{Yellow, Silver, Red, Gold}, "band 2 (digit) cannot be silver"},
    {{Yellow, Violet, Gold, Red, Brown}, "band 3 (digit) cannot be gold"},
    {{Yellow, Violet, Red, Black}, "band 4 (tolerance) cannot be black"},
    {{Yellow, Violet, Red, White}, "band 4 (tolerance) cannot be white"},
    {{Yellow, Violet, Red, Pink}, "band 4 (tolerance) cannot be pink"},
    {{Pink, Violet, Red}, "band 1 (first digit) cannot be pink"},
    {{Yellow, Violet, Black, Red, White}, "band 5 (tolerance) cannot be white"},
    {{Yellow, Violet, Black, Red, Brown, White},
     "band 6 (temperature coefficient) cannot be white"},
    {{Yellow, Violet, Black, Red, Brown, Gold}, "band 6 (temperature coefficient) cannot be gold"},
    {{Yellow, Violet, Black, Red, Brown, Silver},
     "band 6 (temperature coefficient) cannot be silver"},
    {{Yellow, Violet, Black, Red, Brown, Pink}, "band 6 (temperature coefficient) cannot be pink"},
    {{Yellow, Violet, Black, Red, Brown, 13}, "band 6 (temperature coefficient) cannot be row 13"},
    {{-1, Violet, Red}, "band 1 (first digit) cannot be row -1"},
};

TEST(ResistorCode, RefusesBandsThatTakeNoSuchColour) {
  for (const TRefusedCode& c : kRefusedCodes) {
    // Building succeeds even for impossible colours and for row -1; only the number of rows can
    // make it fail. The refusal comes from CodeProblem, so a caller has to ask it before using the
    // value.
    const auto code = CodeFromRows(c.rows);
    ASSERT_TRUE(code) << c.problem;
    EXPECT_EQ(CodeProblem(*code), c.problem);
  }
}

TEST(ResistorCode, EveryMultiplierRowIsAPowerOfTen) {
  // Black to white 10^0 to 10^9, gold 0.1, silver 0.01: brown black x row.
  const TDecimal expected[] = {{10, 0}, {10, 1}, {10, 2}, {10, 3}, {10, 4}, {10, 5},
                               {10, 6}, {10, 7}, {10, 8}, {10, 9}, {1, 0},  {1, -1}};
  // The row is also the index into expected, whose twelve entries must keep pace with
  // kColourRowCount. Gold, for instance, gives 10 times 0.1, which is {1, 0}.
  for (int row = 0; row < kColourRowCount; ++row) {
    const std::vector<int> rows{Brown, Black, row, Gold};
    const auto code = CodeFromRows(rows);
    EXPECT_EQ(CodeProblem(*code), std::nullopt) << row;
    EXPECT_EQ(CodeOhms(*code), expected[row]) << row;
  }
}

TEST(ResistorCode, BandCountsOutsideThreeToSix) {
  // Two and seven rows give no code at all, unlike a bad colour, which gives a code with a
  // problem.
  EXPECT_FALSE(CodeFromRows(std::vector<int>{Brown, Black}));
  EXPECT_FALSE(CodeFromRows(std::vector<int>{Brown, Black, Red, Gold, Brown, Brown, Brown}));
  // The count follows from the bands there: 5 digits and a tolerance make 7.
  TResistorCode code;
  // The fields are set directly, since CodeFromRows yields no code with this many bands. The
  // multiplier always counts as one band: 5 + 1 + 1 is 7. The same object is changed step by step
  // below, so the order of these lines matters.
  code.DigitCount = 5;
  code.ToleranceRow = Gold;
  EXPECT_EQ(CodeProblem(code), "a colour code has 3 to 6 bands, not 7");
  code.DigitCount = 1;  // and a multiplier: 2 bands
  code.ToleranceRow.reset();
  EXPECT_EQ(CodeProblem(code), "a colour code has 3 to 6 bands, not 2");
  // Right counts, wrong mixes: a 4-band code has 2 digits and a tolerance,
  // not 3 digits; a coefficient comes only after a tolerance.
  code.DigitCount = 3;
  // Three digits and a multiplier add up to 4 with the tolerance still unset, so the count passes
  // and the mix is what gets refused.
  EXPECT_EQ(CodeProblem(code), "a 4-band code has no such band");
  code.DigitCount = 2;
  // Two digits, a multiplier and a coefficient are 4 bands again, still without a tolerance.
  code.TempcoRow = Brown;
  EXPECT_EQ(CodeProblem(code), "a 4-band code has no such band");
}

TEST(ResistorCode, BandKindsByPlace) {
  EXPECT_EQ(DigitCount(3), 2);
  EXPECT_EQ(DigitCount(4), 2);
  EXPECT_EQ(DigitCount(5), 3);
  EXPECT_EQ(DigitCount(6), 3);
  // The arguments are the band count, then the place counted from 1. Place 3 is the multiplier of
  // a 3-band code but a digit of a 5-band one.
  EXPECT_EQ(BandKindAt(3, 3), TBandKind::MultiplierBand);
  EXPECT_EQ(BandKindAt(4, 4), TBandKind::ToleranceBand);
  EXPECT_EQ(BandKindAt(5, 3), TBandKind::DigitBand);
  EXPECT_EQ(BandKindAt(5, 4), TBandKind::MultiplierBand);
  EXPECT_EQ(BandKindAt(6, 6), TBandKind::TempcoBand);
  // Places a code does not have.
  EXPECT_EQ(BandKindAt(4, 5), TBandKind::NoBand);
  EXPECT_EQ(BandKindAt(3, 4), TBandKind::NoBand);
  EXPECT_EQ(BandKindAt(5, 0), TBandKind::NoBand);
  EXPECT_EQ(BandKindAt(7, 1), TBandKind::NoBand);
}

TEST(ResistorCode, TheWindowsStartingResistorsAsCodes) {
  // The start functions change state shared by the whole process, and CurrentCode reads it afresh
  // at each call.
  SetFiveBandStart();
  EXPECT_EQ(CodeRows(CurrentCode()), (std::vector<int>{Brown, Blue, Red, Orange, Brown}));
  EXPECT_EQ(CodeText(CurrentCode()), "162K Ohm   ± 1%");
  SetFourBandStart();
  EXPECT_EQ(CodeRows(CurrentCode()), (std::vector<int>{Brown, Black, Red, Gold}));
  EXPECT_EQ(CodeText(CurrentCode()), "1K Ohm   ± 5%");
  // Leaves the shared state on the five-band resistor, so a later test in the same process does
  // not inherit the four-band one.
  SetFiveBandStart();
}

TEST(CodeTables, RowsAndTheirMeanings) {
  // The tolerance and coefficient tables both ways.
  const struct {
    int row;
    TDecimal percent;
  } tolerances[] = {{Brown, {1, 0}},   {Red, {2, 0}},   {Green, {5, -1}}, {Blue, {25, -2}},
                    {Violet, {1, -1}}, {Grey, {5, -2}}, {Gold, {5, 0}},   {Silver, {10, 0}}};
  for (const auto& t : tolerances) {
    EXPECT_EQ(RowTolerancePercent(t.row), t.percent);
    EXPECT_EQ(ToleranceRowFor(t.percent), t.row);
  }
  for (const int row : {Black, Orange, Yellow, White, -1, 12}) {
    EXPECT_FALSE(RowTolerancePercent(row)) << row;
  }
  // 20% is what a code without a tolerance band means, so no row stands for it.
  EXPECT_FALSE(ToleranceRowFor({20, 0}));
  EXPECT_FALSE(ToleranceRowFor({3, 0}));
  // Indexed by row from black, so the order is that of the colours and not of size: 15 (orange)
  // comes before 25 (yellow).
  const int tempcos[] = {250, 100, 50, 15, 25, 20, 10, 5, 1};
  for (int row = Black; row <= Grey; ++row) {
    EXPECT_EQ(RowTempco(row), tempcos[row]);
    EXPECT_EQ(TempcoRowFor(tempcos[row]), row);
  }
  for (const int row : {White, Gold, Silver}) EXPECT_FALSE(RowTempco(row));
  EXPECT_FALSE(TempcoRowFor(0));
  // The lookup wants an exact entry; 30 is not taken to the nearby 25.
  EXPECT_FALSE(TempcoRowFor(30));
  for (int row = 0; row <= 9; ++row) EXPECT_EQ(RowDigit(row), row);
  EXPECT_FALSE(RowDigit(Gold));
  EXPECT_EQ(RowMultiplierPower(White), 9);
  EXPECT_EQ(RowMultiplierPower(Gold), -1);
  EXPECT_EQ(RowMultiplierPower(Silver), -2);
}

}  // namespace
}  // namespace vantorel
