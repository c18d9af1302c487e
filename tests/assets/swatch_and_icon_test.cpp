// The swatch columns, built pixel by pixel from their description and
// compared whole, and the band-count icons.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "assets/band_count_icon.h"
#include "assets/swatch_column.h"
#include "core/colour_code.h"
#include "tests/support/named_param.h"

namespace vantorel {
namespace {

constexpr TColor kWhite = MakeColor(255, 255, 255);
constexpr TColor kBlack = MakeColor(0, 0, 0);
// The same grey is used for outlines, for the dividers beside the bands and for grey-style bands,
// so a test that looks for this colour cannot tell these apart.
constexpr TColor kOutline = MakeColor(153, 153, 153);
constexpr TColor kBody = MakeColor(255, 255, 204);

// The swatch of each row; the grey swatch is the outline grey.
const TColor kSwatch[12] = {
    MakeColor(0, 0, 0),       MakeColor(153, 102, 51), MakeColor(255, 0, 0),
    MakeColor(255, 102, 0),   MakeColor(255, 255, 0),  MakeColor(51, 204, 51),
    MakeColor(0, 0, 255),     MakeColor(204, 0, 204),  MakeColor(153, 153, 153),
    MakeColor(255, 255, 255), MakeColor(255, 204, 51), MakeColor(204, 204, 204)};

struct TColumnCase {
  const char* name;
  TBandKind kind;
  // Row numbers from 0 to 11. Being a set, it gives a count of 0 or 1, which the tests compare
  // with 1 to get a yes or no.
  std::set<int> offered;
};

// The gaps in these sets matter: Multiplier skips rows 7 to 9, so row 6 needs its own closing line
// and row 10 needs a line drawn in the unoffered row above it.
const TColumnCase kColumns[] = {
    {"FirstDigit", TBandKind::FirstDigitBand, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {"Digit", TBandKind::DigitBand, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {"Multiplier", TBandKind::MultiplierBand, {0, 1, 2, 3, 4, 5, 6, 10, 11}},
    {"Tolerance", TBandKind::ToleranceBand, {1, 2, 5, 6, 7, 8, 10, 11}},
};

// The column as described: an offered row r has its swatch at x 1..13,
// y 15r..15r+13, black at x 0 and 14 beside it, and black lines at
// y 15r + 14 and (for r > 0) 15r - 1. Everything else is white.
TColor DescribedPixel(const std::set<int>& offered, int x, int y) {
  const int row = y / 15;
  const int inRow = y % 15;
  const bool here = offered.count(row) == 1;
  // This must come before the test for an unoffered row, since the line belongs to the row below.
  // In FirstDigit, y 14 lies in row 0, which is not offered, yet it is black across the full width
  // because row 1 is. For row 11 the lookup of 12 finds nothing, so the last row needs no special
  // case.
  if (inRow == 14 && offered.count(row + 1) == 1) return kBlack;  // line above the next row
  if (!here) return kWhite;
  if (inRow == 14 || x == 0 || x == 14) return kBlack;
  return kSwatch[row];
}

class SwatchColumn : public ::testing::TestWithParam<TColumnCase> {};

TEST_P(SwatchColumn, MatchesItsDescriptionPixelForPixel) {
  const TBitmap column = PaintSwatchColumn(GetParam().kind);
  // The size is asserted first so that the loops below read only pixels inside the picture.
  ASSERT_EQ(column.Width(), 15);
  ASSERT_EQ(column.Height(), 180);
  for (int y = 0; y < 180; ++y) {
    for (int x = 0; x < 15; ++x) {
      ASSERT_EQ(column.Pixel(x, y), DescribedPixel(GetParam().offered, x, y)) << x << "," << y;
    }
  }
}

// A column offers exactly what the band it fills accepts.
TEST_P(SwatchColumn, OffersWhatTheBandAccepts) {
  // Goes through all twelve rows, so a row accepted but not offered fails just as one offered but
  // not accepted does.
  for (int row = 0; row < 12; ++row) {
    EXPECT_EQ(WindowBandAccepts(GetParam().kind, row), GetParam().offered.count(row) == 1) << row;
  }
}

INSTANTIATE_TEST_SUITE_P(Columns, SwatchColumn, ::testing::ValuesIn(kColumns), test::ByName());

// A plain test can share the fixture's name because the parameterised suite is registered with the
// prefix "Columns/".
TEST(SwatchColumn, BlackRowIsASolidBlock) {
  const TBitmap column = PaintSwatchColumn(TBandKind::DigitBand);
  for (int y = 0; y <= 14; ++y)
    for (int x = 0; x < 15; ++x) EXPECT_EQ(column.Pixel(x, y), kBlack) << x << "," << y;
}

// ------------------------------------------------------------------ icons

struct TIconCase {
  const char* name;
  TBandCount bands;
  TIconStyle style;
  // Needs one entry per band, four or five; BandsAtTheirPlaces asserts this before it indexes the
  // list.
  std::vector<TColor> bandColours;  // at the band places, left to right
};

const TIconCase kIcons[] = {
    {"ColouredFourBand",
     TBandCount::FourBand,
     TIconStyle::Coloured,
     {MakeColor(255, 255, 0), MakeColor(204, 0, 204), MakeColor(255, 102, 0),
      MakeColor(255, 204, 51)}},
    {"ColouredFiveBand",
     TBandCount::FiveBand,
     TIconStyle::Coloured,
     {MakeColor(255, 255, 0), MakeColor(204, 0, 204), MakeColor(51, 204, 51), MakeColor(255, 0, 0),
      MakeColor(153, 102, 51)}},
    {"GreyFourBand",
     TBandCount::FourBand,
     TIconStyle::Grey,
     {kOutline, kOutline, kOutline, kOutline}},
    {"GreyFiveBand",
     TBandCount::FiveBand,
     TIconStyle::Grey,
     {kOutline, kOutline, kOutline, kOutline, kOutline}},
};

class BandCountIcon : public ::testing::TestWithParam<TIconCase> {
 protected:
  // GoogleTest sets the parameter before it constructs the fixture, so a member initialiser may
  // call GetParam(). Each test gets a freshly painted icon.
  const TBitmap icon = PaintBandCountIcon(GetParam().bands, GetParam().style);
  // A grey icon's body is white like its background, so there only the outline separates inside
  // from outside.
  TColor BodyColour() const { return GetParam().style == TIconStyle::Coloured ? kBody : kWhite; }
};

TEST_P(BandCountIcon, OutlineAndLeads) {
  ASSERT_EQ(icon.Width(), 90);
  ASSERT_EQ(icon.Height(), 25);
  struct TPixel {
    int x, y;
    TColor colour;
  };
  // Built per test because the body colour depends on the style. Right-hand points mirror
  // left-hand ones as 89 - x: the cap's top row starts at x 16 and ends at x 73.
  const TPixel expected[] = {
      {0, 11, kOutline},     {0, 12, kWhite},        {1, 12, kOutline},      {2, 13, kOutline},
      {1, 13, kWhite},       {0, 10, kWhite},        {89, 11, kOutline},     {89, 12, kWhite},
      {88, 12, kOutline},    {87, 13, kOutline},     {15, 0, kWhite},        {16, 0, kOutline},
      {21, 0, kOutline},     {22, 0, kWhite},        {73, 0, kOutline},      {74, 0, kWhite},
      {14, 1, kWhite},       {15, 1, kOutline},      {17, 1, kOutline},      {21, 1, kOutline},
      {22, 1, kOutline},     {23, 1, kWhite},        {66, 1, kWhite},        {67, 1, kOutline},
      {74, 1, kOutline},     {14, 2, kOutline},      {14, 22, kOutline},     {14, 23, kWhite},
      {75, 12, kOutline},    {40, 2, kOutline},      {40, 22, kOutline},     {40, 23, kWhite},
      {16, 1, BodyColour()}, {73, 23, BodyColour()}, {16, 12, BodyColour()}, {25, 12, BodyColour()},
      {64, 3, BodyColour()},
  };
  for (const TPixel& e : expected) EXPECT_EQ(icon.Pixel(e.x, e.y), e.colour) << e.x << "," << e.y;
}

TEST_P(BandCountIcon, BandsAtTheirPlaces) {
  std::vector<int> centres{19, 30, 41, 70};
  // Inserted before the last centre to keep left-to-right order, giving 19, 30, 41, 52, 70, which
  // matches the order of bandColours.
  if (GetParam().bands == TBandCount::FiveBand) centres.insert(centres.begin() + 3, 52);
  ASSERT_EQ(centres.size(), GetParam().bandColours.size());
  const bool grey = GetParam().style == TIconStyle::Grey;
  for (std::size_t i = 0; i < centres.size(); ++i) {
    const int c = centres[i];
    // The end bands sit in the taller caps and run from row 1 to 23; the others fill the body
    // between its outline rows 2 and 22.
    const int top = (c == 19 || c == 70) ? 1 : 3;
    const int bottom = (c == 19 || c == 70) ? 23 : 21;
    for (int y = top; y <= bottom; ++y) {
      for (int x = c - 1; x <= c + 1; ++x) ASSERT_EQ(icon.Pixel(x, y), GetParam().bandColours[i]);
      // Dividers; a grey band and its dividers make one 5-pixel bar.
      EXPECT_EQ(icon.Pixel(c - 2, y), kOutline);
      EXPECT_EQ(icon.Pixel(c + 2, y), kOutline);
    }
    // Checks that the bar is no wider than five pixels: for centre 30 it covers x 28 to 32, and x
    // 33 must be white again.
    if (grey && top == 3) {
      EXPECT_EQ(icon.Pixel(c + 3, 12), kWhite);
    }
  }
  if (GetParam().bands == TBandCount::FourBand) {
    // These are the five columns that the band at centre 52 and its dividers take up in the
    // five-band icon.
    for (int x = 50; x <= 54; ++x) EXPECT_EQ(icon.Pixel(x, 12), BodyColour());
  }
}

TEST_P(BandCountIcon, OutlineIsSymmetric) {
  // From the lead to the body's first band place; the body's band places
  // are not mirrored.
  for (int y = 0; y < 25; ++y) {
    // Stops before x 28, the left divider of the band at 30, whose mirror image at x 61 has no
    // band.
    for (int x = 0; x < 27; ++x) {
      // Compares only whether each pixel is outline grey, because the end bands at 19 and 70
      // mirror each other in place but may differ in colour, such as yellow and gold.
      EXPECT_EQ(icon.Pixel(x, y) == kOutline, icon.Pixel(89 - x, y) == kOutline) << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Icons, BandCountIcon, ::testing::ValuesIn(kIcons), test::ByName());

}  // namespace
}  // namespace vantorel
