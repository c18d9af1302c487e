// The legend and banner prepared at build time: the same pixels as the
// legend drawn here, used only at scale 1 and for the banner only in
// "Arial"; their palette encoding; and which installed face draws "Arial".
// One program of its own: once the prepared set is handed over, nothing in
// the program draws the legend at 1x again.

#include "assets/prepared_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/legend_picture.h"
#include "platform/window_font.h"

namespace vantorel {
namespace {

constexpr TColor kWhite = MakeColor(255, 255, 255);
constexpr TColor kBlack = MakeColor(0, 0, 0);

int CountDifferences(const TBitmap& a, const TBitmap& b) {
  int differences = 0;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) differences += a.Pixel(x, y) != b.Pixel(x, y) ? 1 : 0;
  }
  return differences;
}

int CountPixels(const TBitmap& picture, TColor colour) {
  int count = 0;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) count += picture.Pixel(x, y) == colour ? 1 : 0;
  }
  return count;
}

TEST(PreparedTexts, TheLegendIsTheLegendDrawnHereAtScaleOne) {
  const TBitmap drawn = PaintLegend(1);  // nothing handed over yet: drawn now
  ASSERT_FALSE(PreparedLegend(1).has_value());
  UsePreparedTexts(kPreparedTexts);
  // The build prepared them on this machine, in the face that draws "Arial" here.
  ASSERT_TRUE(PreparedLegend(1).has_value()) << "prepared in " << kPreparedTexts.Face;
  const TBitmap prepared = PaintLegend(1);
  ASSERT_EQ(prepared.Width(), drawn.Width());
  ASSERT_EQ(prepared.Height(), drawn.Height());
  EXPECT_EQ(CountDifferences(prepared, drawn), 0);
  EXPECT_GT(CountPixels(prepared, kBlack), 0);  // there are names to compare
}

// Whether a prepared picture is offered, by scale and banner font.
struct TOffer {
  std::string_view bannerFont;
  int scale;
  bool legend;
  bool banner;
};

TEST(PreparedTexts, OfferedAtScaleOneAndForTheArialBannerOnly) {
  UsePreparedTexts(kPreparedTexts);
  for (const TOffer& offer :
       {TOffer{"Arial", 1, true, true}, TOffer{"arial", 1, true, true},
        TOffer{"Verdana", 1, true, false}, TOffer{"Technical", 1, true, false},
        TOffer{"Arial", 2, false, false}, TOffer{"Arial", 3, false, false}}) {
    SCOPED_TRACE(std::string(offer.bannerFont) + " at " + std::to_string(offer.scale));
    EXPECT_EQ(PreparedLegend(offer.scale).has_value(), offer.legend);
    EXPECT_EQ(PreparedBanner(offer.bannerFont, offer.scale).has_value(), offer.banner);
  }
}

TEST(PreparedTexts, TheBannerIsTheBannerControlsPicture) {
  UsePreparedTexts(kPreparedTexts);
  const std::optional<TBitmap> banner = PreparedBanner("Arial", 1);
  ASSERT_TRUE(banner.has_value());
  EXPECT_EQ(banner->Width(), 145);
  EXPECT_EQ(banner->Height(), 61);
  // The maker's name in navy, the notice and address in black, on white.
  EXPECT_GT(CountPixels(*banner, clNavy), 0);
  EXPECT_GT(CountPixels(*banner, kBlack), 0);
  EXPECT_EQ(
      CountPixels(*banner, clNavy) + CountPixels(*banner, kBlack) + CountPixels(*banner, kWhite),
      145 * 61);
}

TEST(PreparedTexts, PictureColoursNumberTheColoursInTheOrderTheyAppear) {
  // 3 x 2:  red   white red
  //         blue  blue  white
  TBitmap picture(3, 2);
  const TColor red = MakeColor(255, 0, 0);
  const TColor blue = MakeColor(0, 0, 255);
  picture.SetPixel(0, 0, red);
  picture.SetPixel(2, 0, red);
  picture.SetPixel(0, 1, blue);
  picture.SetPixel(1, 1, blue);
  const std::optional<TPictureColours> colours = PictureColours(picture);
  ASSERT_TRUE(colours.has_value());
  EXPECT_EQ(colours->Palette,
            (std::vector<std::uint32_t>{TBitmap::ToNative(red), TBitmap::ToNative(kWhite),
                                        TBitmap::ToNative(blue)}));
  EXPECT_EQ(colours->Pixels, (std::vector<std::uint8_t>{0, 1, 0, 2, 2, 1}));
}

TEST(PreparedTexts, PictureColoursRefuseMoreThan256Colours) {
  TBitmap picture(257, 1);
  for (int x = 0; x < 257; ++x) {
    picture.SetPixel(
        x, 0, MakeColor(static_cast<std::uint8_t>(x % 256), static_cast<std::uint8_t>(x / 256), 7));
  }
  EXPECT_FALSE(PictureColours(picture).has_value());
  TBitmap fewer(256, 1);
  for (int x = 0; x < 256; ++x) fewer.SetPixel(x, 0, MakeColor(static_cast<std::uint8_t>(x), 0, 7));
  EXPECT_TRUE(PictureColours(fewer).has_value());
}

// scripts/install-deps installs Liberation Sans and DejaVu Sans, and no face
// named Arial: Liberation Sans, the first stand-in, draws "Arial".
TEST(ArialStandIn, TheFirstInstalledStandInDrawsArial) {
  const std::pair<std::string_view, bool> cases[] = {
      {"Liberation Sans", true}, {"liberation sans", true}, {"DejaVu Sans", false},
      {"Arimo", false},          {"Arial", false},          {"", false}};
  for (const auto& [family, drawsArial] : cases) {
    EXPECT_EQ(ArialIsDrawnIn(family), drawsArial) << family;
  }
}

}  // namespace
}  // namespace vantorel
