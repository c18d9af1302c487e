// The resistor pictures: colours, exact pixels of the outline, and the band
// slots, which a border fill from (BandX, 25) must paint exactly.

#include "assets/resistor_picture.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/colour_code.h"
#include "tests/support/resistor_geometry.h"

namespace vantorel {
namespace {

constexpr TColor kWhite = MakeColor(255, 255, 255);
constexpr TColor kOutline = MakeColor(153, 153, 153);
constexpr TColor kBody = MakeColor(255, 255, 204);

using test::kBandX;
using test::kSlotAreas;

struct TTemplate {
  TBandCount bands;
  std::vector<int> slots;
  std::vector<TColor> slotColours;
};
const TTemplate kFiveBand{TBandCount::FiveBand,
                          {1, 2, 3, 4, 5},
                          {MakeColor(153, 102, 51), MakeColor(0, 0, 255), MakeColor(255, 0, 0),
                           MakeColor(255, 102, 0), MakeColor(153, 102, 51)}};
const TTemplate kFourBand{
    TBandCount::FourBand,
    {1, 2, 3, 5},
    {MakeColor(153, 102, 51), MakeColor(0, 0, 0), MakeColor(255, 0, 0), MakeColor(255, 204, 51)}};

class ResistorPicture : public ::testing::TestWithParam<TTemplate> {
 protected:
  const TBitmap picture = PaintResistor(GetParam().bands);
};

TEST_P(ResistorPicture, UsesOnlyItsColours) {
  ASSERT_EQ(picture.Width(), 180);
  ASSERT_EQ(picture.Height(), 50);
  std::vector<TColor> allowed{kWhite, kOutline, kBody};
  allowed.insert(allowed.end(), GetParam().slotColours.begin(), GetParam().slotColours.end());
  for (int y = 0; y < 50; ++y) {
    for (int x = 0; x < 180; ++x) {
      const TColor c = picture.Pixel(x, y);
      EXPECT_NE(std::find(allowed.begin(), allowed.end(), c), allowed.end()) << x << "," << y;
      // The stored pictures keep to the 216 colours of multiples of 51.
      EXPECT_EQ((c & 0xFF) % 51 + ((c >> 8) & 0xFF) % 51 + ((c >> 16) & 0xFF) % 51, 0u);
    }
  }
}

TEST_P(ResistorPicture, SlotsHoldTheirStartingColourThroughout) {
  const TTemplate& t = GetParam();
  for (std::size_t i = 0; i < t.slots.size(); ++i) {
    const auto slot = static_cast<std::size_t>(t.slots[i] - 1);
    const test::TSlotArea& s = kSlotAreas[slot];
    for (int y = s.y1; y <= s.y2; ++y) {
      for (int x = s.x1; x <= s.x2; ++x) {
        ASSERT_EQ(picture.Pixel(x, y), t.slotColours[i])
            << "slot " << slot + 1 << " " << x << "," << y;
      }
    }
    EXPECT_TRUE(s.Contains(kBandX[slot], 25));
    EXPECT_EQ(BandX[slot], kBandX[slot]);
  }
}

// Every paint colour, in every slot, twice over: each fill must change
// exactly the slot's pixels and nothing else.
TEST_P(ResistorPicture, BorderFillPaintsExactlyTheSlotInEveryColour) {
  const TTemplate& t = GetParam();
  for (const int slot : t.slots) {
    const test::TSlotArea& s = kSlotAreas[static_cast<std::size_t>(slot - 1)];
    TBitmap canvas(picture);
    for (std::size_t row = 0; row < kPaintColors.size(); ++row) {
      // Each colour, then another over it.
      for (const TColor colour : {kPaintColors[row], kPaintColors[(row + 1) % 12]}) {
        canvas.Canvas().Brush.Color = colour;
        canvas.Canvas().FloodFill(kBandX[static_cast<std::size_t>(slot - 1)], 25, kOutline);
        for (int y = 0; y < 50; ++y) {
          for (int x = 0; x < 180; ++x) {
            const TColor expected = s.Contains(x, y) ? colour : picture.Pixel(x, y);
            ASSERT_EQ(canvas.Pixel(x, y), expected) << "slot " << slot << " at " << x << "," << y;
          }
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Templates, ResistorPicture, ::testing::Values(kFiveBand, kFourBand),
                         [](const auto& param) {
                           return param.param.bands == TBandCount::FiveBand ? "FiveBand"
                                                                            : "FourBand";
                         });

TEST(ResistorPicture, FourBandBodyWhereTheFourthSlotWouldBe) {
  const TBitmap original = PaintResistor(TBandCount::FourBand);
  TBitmap filled(original);
  filled.Canvas().Brush.Color = MakeColor(255, 0, 0);
  filled.Canvas().FloodFill(94, 25, kOutline);
  int changed = 0;
  for (int y = 0; y < 50; ++y) {
    for (int x = 0; x < 180; ++x) {
      const bool bodyBetween = x >= 78 && x <= 121 && original.Pixel(x, y) == kBody;
      EXPECT_EQ(filled.Pixel(x, y) != original.Pixel(x, y), bodyBetween) << x << "," << y;
      changed += bodyBetween;
    }
  }
  // At least the plain body rows 7 to 42 from x 78 to 121.
  EXPECT_GE(changed, 44 * 36);
  for (int y = 7; y <= 42; ++y) EXPECT_EQ(original.Pixel(91, y), kBody);
}

// A few pixels exactly as the description gives them.
TEST(ResistorPicture, OutlinePixels) {
  const TBitmap p = PaintResistor(TBandCount::FiveBand);
  struct TPixel {
    int x, y;
    TColor colour;
  };
  const TPixel expected[] = {
      // left lead: from x 0, 1, 2; white line in row 23 from x 2 to 21
      {0, 22, kOutline},
      {0, 23, kOutline},
      {1, 23, kOutline},
      {2, 23, kWhite},
      {21, 23, kWhite},
      {22, 23, kOutline},
      {0, 24, kWhite},
      {1, 24, kOutline},
      {1, 25, kWhite},
      {2, 26, kOutline},
      {0, 21, kWhite},
      {5, 27, kWhite},
      // right lead: to x 161, 160, 159, 158, 158; white line from 137 to 159
      {161, 22, kOutline},
      {162, 22, kWhite},
      {160, 23, kOutline},
      {159, 23, kWhite},
      {137, 23, kWhite},
      {136, 23, kOutline},
      {159, 24, kOutline},
      {160, 24, kWhite},
      {158, 26, kOutline},
      {159, 26, kWhite},
      // left cap corners: rows 0 and 1 span 27..38 and 26..39
      {26, 0, kWhite},
      {27, 0, kOutline},
      {38, 0, kOutline},
      {39, 0, kWhite},
      {25, 1, kWhite},
      {26, 1, kOutline},
      {39, 1, kOutline},
      {40, 1, kWhite},
      {24, 2, kWhite},
      {25, 2, kOutline},
      {26, 2, kOutline},
      {27, 2, kBody},
      {24, 3, kOutline},
      {23, 3, kWhite},
      {26, 3, kBody},
      {40, 2, kOutline},
      {41, 2, kWhite},
      {41, 3, kOutline},
      {42, 4, kOutline},
      {43, 4, kWhite},
      {26, 49, kWhite},
      {27, 49, kOutline},
      {25, 47, kOutline},
      {24, 47, kWhite},
      // body outline: rows 5 and 44 from 42 to 117, rows 6 and 43 from 43 to 116
      {42, 5, kOutline},
      {117, 5, kOutline},
      {41, 5, kBody},
      {118, 5, kBody},
      {42, 6, kBody},
      {43, 6, kOutline},
      {116, 6, kOutline},
      {117, 6, kBody},
      {60, 7, kBody},
      {60, 44, kOutline},
      {60, 45, kWhite},
      // right cap: the left cap reflected, x becoming 159 - x
      {120, 0, kWhite},
      {121, 0, kOutline},
      {132, 0, kOutline},
      {133, 0, kWhite},
      {134, 2, kOutline},
      {135, 2, kWhite},
      {135, 3, kOutline},
      {136, 3, kWhite},
      // dividers
      {31, 2, kOutline},
      {37, 47, kOutline},
      {51, 7, kOutline},
      {57, 42, kOutline},
      {122, 2, kOutline},
      {129, 47, kOutline},
      {91, 25, kOutline},
      {97, 25, kOutline},
  };
  for (const TPixel& e : expected) EXPECT_EQ(p.Pixel(e.x, e.y), e.colour) << e.x << "," << e.y;
}

TEST(ResistorPicture, CapsMirrorEachOther) {
  const TBitmap p = PaintResistor(TBandCount::FiveBand);
  for (int y = 0; y < 50; ++y) {
    for (int x = 24; x <= 42; ++x) {
      if (x >= 30 && x <= 37) continue;  // slot 5 is one pixel wider than slot 1
      EXPECT_EQ(p.Pixel(x, y) == kOutline, p.Pixel(159 - x, y) == kOutline) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace vantorel
