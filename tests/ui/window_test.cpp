// The window at start: its controls where they belong, the banner (only
// without arguments), the framed result box with the starting line, and the
// banner's font choice.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/named_param.h"
#include "tests/ui/window_fixture.h"

namespace vantorel::test {
namespace {

using WindowStart = WindowTest;

// SetUp has already made and shown a window without arguments, on an empty settings folder, so
// each test here starts from that state unless it calls MakeWindow again.
TEST_F(WindowStart, WindowSettings) {
  EXPECT_EQ(Form().Caption, "Vantorel");
  EXPECT_EQ(Form().Position, (TPoint{200, 108}));
  EXPECT_EQ(Form().OuterSize, (TSize{382, 307}));
  EXPECT_EQ(Form().Color, clWhite);
  // Room for every control: they reach x 360 and y 268.
  EXPECT_GE(Form().ClientSize.Width, 361);
  EXPECT_GE(Form().ClientSize.Height, 269);
  // Right and bottom are exclusive: Image11 gives 216 + 145 = 361 and 208 + 61 = 269. Hidden
  // controls do not count, or Image17 and Image18 would pull the left edge from 12 to 4.
  EXPECT_EQ(Form().ControlsExtent(), (TRect{12, 4, 361, 269}));
}

// Rows are matched to controls by index, so the table must follow creation order, and a control
// added in the middle needs its row at the same place.
TEST_F(WindowStart, ControlsInCreationOrderWithTheirPlaces) {
  struct TPlace {
    const char* name;
    int left, top, width, height;
    bool visible;
  };
  const TPlace expected[] = {
      {"Image1", 44, 30, 180, 50, true},
      {"Image2", 71, 80, 15, 180, true},
      {"Image3", 91, 80, 15, 180, true},
      {"Image4", 111, 80, 15, 180, true},
      {"Image5", 131, 80, 15, 180, true},
      {"Image6", 162, 80, 15, 180, true},
      {"Image7", 12, 80, 55, 180, true},
      {"Image8", 240, 30, 90, 25, true},
      {"Image9", 240, 62, 90, 25, true},
      {"Image10", 44, 4, 180, 25, true},
      {"Image11", 216, 208, 145, 61, true},
      {"Image12", 228, 100, 117, 21, true},
      {"Image13", 236, 4, 37, 17, false},
      {"Image14", 300, 4, 33, 17, false},
      {"Image15", 228, 128, 45, 25, false},
      {"Image16", 300, 128, 33, 21, false},
      {"Image17", 4, 24, 29, 21, false},
      {"Image18", 4, 52, 29, 21, false},
      // The colour names, in the colour-names view only.
      {"Image19", 228, 126, 140, 78, false},
  };
  const auto& controls = Form().Controls();
  // Must stop the test on a mismatch, since the loop indexes the table by the number of controls.
  ASSERT_EQ(controls.size(), std::size(expected));
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const TPlace& e = expected[i];
    SCOPED_TRACE(e.name);
    EXPECT_EQ(controls[i]->Name(), e.name);
    EXPECT_EQ(controls[i]->BoundsRect(),
              (TRect{e.left, e.top, e.left + e.width, e.top + e.height}));
    EXPECT_EQ(controls[i]->Visible(), e.visible);
  }
}

// Slot areas are relative to Image1, so its Left() is added before comparing with a column. x2 is
// the last pixel inside the slot while Right is one past the column, hence the strict comparison:
// Image2 covers 71 to 85, which leaves slot 1 the range 27 to 41 within Image1.
TEST_F(WindowStart, SlotsStandAboveTheirColumns) {
  const TImage* columns[] = {&Form().Image2, &Form().Image3, &Form().Image4, &Form().Image5,
                             &Form().Image6};
  for (std::size_t slot = 0; slot < 5; ++slot) {
    const TSlotArea& area = kSlotAreas[slot];
    EXPECT_GE(area.x1 + Form().Image1.Left(), columns[slot]->Left());
    EXPECT_LT(area.x2 + Form().Image1.Left(), columns[slot]->BoundsRect().Right);
  }
  // The strip lies right above the resistor, so BandX holds in both.
  EXPECT_EQ(Form().Image10.Left(), Form().Image1.Left());
  EXPECT_EQ(Form().Image10.Width(), Form().Image1.Width());
}

TEST_F(WindowStart, ResultBoxReadsTheStartingLineInItsFrame) {
  const TBitmap& box = Form().Image12.Picture();
  ASSERT_EQ(box.Width(), 117);
  ASSERT_EQ(box.Height(), 21);
  // The expected picture is drawn through the same canvas code, so the single pixels below check
  // the frame without relying on it.
  EXPECT_TRUE(SamePixels(box, ExpectedResultBox("162K Ohm   \xC2\xB1 1%")));
  // The frame on columns 0 and 116, rows 0 and 20; white just inside.
  for (int x = 0; x < 117; ++x) EXPECT_EQ(box.Pixel(x, 0), clBlack) << x;
  for (int x = 0; x < 117; ++x) EXPECT_EQ(box.Pixel(x, 20), clBlack) << x;
  for (int y = 0; y < 21; ++y) EXPECT_EQ(box.Pixel(116, y), clBlack) << y;
  EXPECT_EQ(box.Pixel(1, 1), clWhite);
  EXPECT_EQ(box.Pixel(115, 19), clWhite);
}

// The fixture's MakeWindow calls FormShow at once, so this state can only be seen on a second
// window built directly.
TEST_F(WindowStart, ResultBoxIsFramedBeforeTheFirstLine) {
  TfmRes window;  // created, not yet shown
  EXPECT_TRUE(SamePixels(window.Image12.Picture(), ExpectedResultBox("")));
}

// Whatever the redraw failed to clear of the longer 162K line would stick out to the right of the
// new text and break the pixel comparison.
TEST_F(WindowStart, EachRedisplayWipesThePreviousLine) {
  SetFourBandStart();  // a shorter line than the starting one
  Form().Refresh();
  EXPECT_TRUE(SamePixels(Form().Image12.Picture(), ExpectedResultBox("1K Ohm   \xC2\xB1 5%")));
}

TEST_F(WindowStart, StripHasNoPictureUntilAHintIsDrawn) {
  EXPECT_FALSE(Form().Image10.HasPicture());  // nothing drawn on the strip yet
  // Moving is enough to draw a hint; no button is pressed.
  MoveTo(OverRow(Form().Image3, 4));
  ASSERT_TRUE(Form().Image10.HasPicture());
  EXPECT_EQ(Form().Image10.Picture().Width(), 180);
  EXPECT_EQ(Form().Image10.Picture().Height(), 25);
}

// The banner: three lines without arguments, nothing at all with any.
TEST_F(WindowStart, BannerOnlyWithoutArguments) {
  // Counts only pixels of exactly the two colours, adding each comparison as 0 or 1; blended edge
  // pixels do not count, so the limits below are far under the full text area.
  const auto navyPixels = [](const TImage& banner) {
    int navy = 0, black = 0;
    for (int y = 0; y < banner.Picture().Height(); ++y)
      for (int x = 0; x < banner.Picture().Width(); ++x) {
        navy += banner.Picture().Pixel(x, y) == clNavy;
        black += banner.Picture().Pixel(x, y) == clBlack;
      }
    return std::pair{navy, black};
  };
  const auto [navy, black] = navyPixels(Form().Image11);
  EXPECT_GT(navy, 50);   // "Mirabent", 18 point, navy
  EXPECT_GT(black, 50);  // notice and address, 9 point, black

  for (const char* argument : {"x", "--anything", "\"quoted words\""}) {
    MakeWindow({argument});
    EXPECT_FALSE(Form().Image11.HasPicture()) << argument;
  }
  MakeWindow({"\"\""});  // an empty argument is no argument
  EXPECT_TRUE(Form().Image11.HasPicture());
}

TEST_F(WindowStart, BannerLinesFitTheBanner) {
  // Only measures text, so one pixel is enough. The font size has to be set before each
  // measurement it applies to.
  TBitmap probe(1, 1);
  probe.Canvas().Font.Name = BannerFontName;
  probe.Canvas().Font.Size = 18;
  EXPECT_LE(probe.Canvas().TextWidth(kBannerMaker), 145);
  probe.Canvas().Font.Size = 9;
  // The notice starts 10 pixels in and the address 40 pixels down, so those offsets count against
  // the 145 x 61 banner: the address may be at most 21 pixels high.
  EXPECT_LE(10 + probe.Canvas().TextWidth(kBannerNotice), 145);
  EXPECT_LE(probe.Canvas().TextWidth(kBannerAddress), 145);
  EXPECT_LE(40 + probe.Canvas().TextHeight(kBannerAddress), 61);
}

struct TFontChoice {
  const char* name;
  std::vector<std::string> installed;
  const char* chosen;
};

// Preference decides, not the order of the installed list: Technical, Verdena, Verdana, then Arial
// even when it is not installed. The result has the preferred spelling, so an installed
// "technical" gives "Technical", and only whole names match.
const TFontChoice kFontChoices[] = {
    {"TechnicalFirst", {"Verdana", "Technical", "Arial"}, "Technical"},
    {"IgnoresCase", {"technical"}, "Technical"},
    {"VerdenaBeforeVerdana", {"Verdana", "VERDENA"}, "Verdena"},
    {"Verdana", {"DejaVu Sans", "verdana"}, "Verdana"},
    {"NoneGivesArial", {"DejaVu Sans", "Liberation Sans"}, "Arial"},
    {"EmptyListGivesArial", {}, "Arial"},
    {"NoPartialNames", {"Technical Bold", "Verdanas"}, "Arial"},
};

// Needs no window or settings folder, because the choice depends on the list of names alone.
class BannerFont : public ::testing::TestWithParam<TFontChoice> {};

TEST_P(BannerFont, FirstInstalledOfThePreferred) {
  EXPECT_EQ(ChooseBannerFont(GetParam().installed), GetParam().chosen);
}

INSTANTIATE_TEST_SUITE_P(Choices, BannerFont, ::testing::ValuesIn(kFontChoices), ByName());

}  // namespace
}  // namespace vantorel::test
