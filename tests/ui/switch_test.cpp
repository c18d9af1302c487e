// The band-count switch: what each button changes, that the button of the
// count already shown does nothing, and that switching back restores the
// start-up window whatever was painted.

#include <gtest/gtest.h>

#include <vector>

#include "assets/band_count_icon.h"
#include "assets/resistor_picture.h"
#include "assets/swatch_column.h"
#include "tests/ui/window_fixture.h"

namespace vantorel::test {
namespace {

// Copies of every control's picture and visibility.
struct TWindowPictures {
  std::vector<TBitmap> pictures;
  std::vector<bool> visible;
};

TWindowPictures Pictures(const TfmRes& window) {
  TWindowPictures shot;
  for (const TImage* control : window.Controls()) {
    shot.pictures.emplace_back(control->Picture());
    shot.visible.push_back(control->Visible());
  }
  return shot;
}

class Switching : public WindowTest {
 protected:
  void ExpectSameWindow(const TWindowPictures& expected) {
    const TWindowPictures now = Pictures(Form());
    const auto& controls = Form().Controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
      if (controls[i] == &Form().Image10) continue;  // the hint strip keeps its drawing
      // A hidden picture the window paints when first needed (the 4-band
      // ones) was none at the start.
      if (!controls[i]->Visible() && expected.pictures[i].Empty()) continue;
      EXPECT_TRUE(SamePixels(now.pictures[i], expected.pictures[i])) << controls[i]->Name();
      EXPECT_EQ(now.visible[i], expected.visible[i]) << controls[i]->Name();
    }
  }
  void PaintSomeBands() {
    ClickRow(Form().Image2, 9);
    ClickRow(Form().Image3, 0);
    ClickRow(Form().Image4, 7);
    if (!FourBand) ClickRow(Form().Image5, rows::Gold);
    ClickRow(Form().Image6, rows::Grey);
  }
};

TEST_F(Switching, ToFourBand) {
  ClickControl(Form().Image8);
  EXPECT_TRUE(FourBand);
  EXPECT_EQ(ResultLine(), "1K Ohm   \xC2\xB1 5%");
  EXPECT_TRUE(SamePixels(Form().Image12.Picture(), ExpectedResultBox("1K Ohm   \xC2\xB1 5%")));
  EXPECT_TRUE(SamePixels(Form().Image1.Picture(), PaintResistor(TBandCount::FourBand)));
  EXPECT_TRUE(SamePixels(Form().Image4.Picture(), PaintSwatchColumn(TBandKind::MultiplierBand)));
  EXPECT_TRUE(SamePixels(Form().Image8.Picture(),
                         PaintBandCountIcon(TBandCount::FourBand, TIconStyle::Grey)));
  EXPECT_TRUE(SamePixels(Form().Image9.Picture(),
                         PaintBandCountIcon(TBandCount::FiveBand, TIconStyle::Coloured)));
  EXPECT_FALSE(Form().Image5.Visible());
}

TEST_F(Switching, FourBandAndBackRestoresTheStartUpWindow) {
  const TWindowPictures start = Pictures(Form());
  const std::string startLine = ResultLine();
  for (int round = 0; round < 2; ++round) {
    PaintSomeBands();
    ClickControl(Form().Image8);
    PaintSomeBands();
    ClickControl(Form().Image9);
    ExpectSameWindow(start);
    EXPECT_EQ(ResultLine(), startLine);
    EXPECT_FALSE(FourBand);
  }
}

TEST_F(Switching, TheCurrentCountsButtonDoesNothing) {
  PaintSomeBands();
  const TWindowPictures painted = Pictures(Form());
  const double band1 = Band1;
  ForgetRedraws();
  ClickControl(Form().Image9);  // already 5-band
  ExpectSameWindow(painted);
  EXPECT_EQ(Band1, band1);
  EXPECT_FALSE(AnythingRedrawn());

  ClickControl(Form().Image8);
  PaintSomeBands();
  const TWindowPictures fourBand = Pictures(Form());
  ForgetRedraws();
  ClickControl(Form().Image8);  // already 4-band
  ExpectSameWindow(fourBand);
  EXPECT_FALSE(AnythingRedrawn());
}

TEST_F(Switching, TemplatesAreNeverPainted) {
  ClickControl(Form().Image8);
  PaintSomeBands();
  EXPECT_TRUE(SamePixels(Form().Image17.Picture(), PaintResistor(TBandCount::FourBand)));
  ClickControl(Form().Image9);
  PaintSomeBands();
  EXPECT_TRUE(SamePixels(Form().Image18.Picture(), PaintResistor(TBandCount::FiveBand)));
}

TEST_F(Switching, HintStripIsLeftAlone) {
  MoveTo(OverRow(Form().Image6, rows::Silver));
  const TBitmap strip(Form().Image10.Picture());
  ClickControl(Form().Image8);
  EXPECT_TRUE(SamePixels(Form().Image10.Picture(), strip));
  EXPECT_EQ(CurrentRow, rows::Silver);
}

// In 4-band the fourth column's place (x 131 to 145) is bare window.
TEST_F(Switching, FourthColumnPlaceBelongsToTheWindowInFourBand) {
  ClickControl(Form().Image8);
  ClickRow(Form().Image3, 4);
  const TBitmap before(Form().Image1.Picture());
  ForgetRedraws();
  for (const int x : {131, 138, 145}) ClickAt({x, 80 + rows::Gold * 15 + 7});
  EXPECT_TRUE(SamePixels(Form().Image1.Picture(), before));
  EXPECT_FALSE(ResultBoxRedrawn());
  EXPECT_EQ(CurrentRow, 4);  // the window's moves leave the row alone
}

}  // namespace
}  // namespace vantorel::test
