// The pictures drawn from the geometry tables at scales 2 and 3: each is its
// scale-1 picture with every pixel an N x N block, sharp-edged, and the
// border fill in a band slot still fills exactly that slot.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "assets/band_count_icon.h"
#include "assets/picture_colours.h"
#include "assets/resistor_picture.h"
#include "assets/swatch_column.h"
#include "tests/support/block_scale.h"
#include "tests/support/named_param.h"

namespace vantorel {
namespace {

using test::IsBlockScaled;

struct TPictureCase {
  std::string name;
  std::function<TBitmap(int scale)> paint;
};

class ScaledPicture : public ::testing::TestWithParam<TPictureCase> {};

TEST_P(ScaledPicture, IsItsScaleOnePictureInBlocks) {
  const TBitmap one = GetParam().paint(1);
  for (const int scale : {2, 3}) {
    const TBitmap scaled = GetParam().paint(scale);
    EXPECT_EQ(scaled.Scale(), scale);
    EXPECT_TRUE(IsBlockScaled(scaled, one)) << "scale " << scale;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, ScaledPicture,
    ::testing::Values(
        TPictureCase{"FiveBandResistor",
                     [](int s) { return PaintResistor(TBandCount::FiveBand, s); }},
        TPictureCase{"FourBandResistor",
                     [](int s) { return PaintResistor(TBandCount::FourBand, s); }},
        TPictureCase{"FirstDigitColumn",
                     [](int s) { return PaintSwatchColumn(TBandKind::FirstDigitBand, s); }},
        TPictureCase{"DigitColumn",
                     [](int s) { return PaintSwatchColumn(TBandKind::DigitBand, s); }},
        TPictureCase{"MultiplierColumn",
                     [](int s) { return PaintSwatchColumn(TBandKind::MultiplierBand, s); }},
        TPictureCase{"ToleranceColumn",
                     [](int s) { return PaintSwatchColumn(TBandKind::ToleranceBand, s); }},
        TPictureCase{
            "GreyFourBandIcon",
            [](int s) { return PaintBandCountIcon(TBandCount::FourBand, TIconStyle::Grey, s); }},
        TPictureCase{"ColouredFourBandIcon",
                     [](int s) {
                       return PaintBandCountIcon(TBandCount::FourBand, TIconStyle::Coloured, s);
                     }},
        TPictureCase{
            "GreyFiveBandIcon",
            [](int s) { return PaintBandCountIcon(TBandCount::FiveBand, TIconStyle::Grey, s); }},
        TPictureCase{"ColouredFiveBandIcon",
                     [](int s) {
                       return PaintBandCountIcon(TBandCount::FiveBand, TIconStyle::Coloured, s);
                     }}),
    test::ByName{});

// A fill at (BandX, 25) of the scale-2 resistor paints the same slot as at
// scale 1, in blocks, and the slot can be filled again in another colour.
TEST(ScaledPicture, BorderFillInEachSlotMatchesScaleOne) {
  for (std::size_t slot = 0; slot < BandX.size(); ++slot) {
    TBitmap one = PaintResistor(TBandCount::FiveBand);
    TBitmap two = PaintResistor(TBandCount::FiveBand, 2);
    for (const TColor colour : {kPaintColors[6], kPaintColors[11]}) {
      one.Canvas().Brush.Color = colour;
      one.Canvas().FloodFill(BandX[slot], kResistorHeight / 2, kOutline);
      two.Canvas().Brush.Color = colour;
      two.Canvas().FloodFill(BandX[slot], kResistorHeight / 2, kOutline);
      EXPECT_TRUE(IsBlockScaled(two, one)) << "slot " << slot + 1;
    }
  }
}

}  // namespace
}  // namespace vantorel
