// The colour-names view through the window host, with Qt's own keys and
// the pointer router: Ctrl+N on and off, the frame with the view off the
// same as before it was ever on, the current swatches' rings, silver and
// gold shaded where grey is flat, the strip's darker text, pointing at each
// band, the names, and the user's settings written only on a toggle.

#include <gtest/gtest.h>

#include <QFile>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "assets/resistor_picture.h"
#include "core/state/resistor.h"
#include "platform/identity.h"
#include "tests/support/named_param.h"
#include "tests/ui/host_fixture.h"

namespace vantorel::test {
namespace {

const TPress kNames{Qt::Key_N, Qt::ControlModifier};

// The relative luminance of WCAG 2, from the sRGB channels.
double Luminance(TColor colour) {
  const auto channel = [](unsigned value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(colour & 0xFF) + 0.7152 * channel((colour >> 8) & 0xFF) +
         0.0722 * channel((colour >> 16) & 0xFF);
}

class NamesView : public KeyHostTest {
 protected:
  void SetUp() override {
    SetProgramIdentity({"vantorel", "", ""});
    KeyHostTest::SetUp();
  }
  std::filesystem::path SettingsFile() const {
    return SettingsFolder() / "vantorel" / "vantorel.conf";
  }
  std::string Settings() const {
    std::ifstream in(SettingsFile());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // The colours of a swatch's inside in a column picture.
  std::vector<TColor> SwatchColours(int slot, int row) {
    std::vector<TColor> colours;
    const TBitmap& column = Form().SwatchColumn(slot).Picture();
    for (int y = row * 15; y < row * 15 + 14; ++y)
      for (int x = 1; x < 14; ++x) {
        const TColor c = column.Pixel(x, y);
        if (std::find(colours.begin(), colours.end(), c) == colours.end()) colours.push_back(c);
      }
    return colours;
  }
  // Whether the swatch carries the ring: white in its middle, black round it.
  bool Ringed(int slot, int row) {
    const TBitmap& column = Form().SwatchColumn(slot).Picture();
    return column.Pixel(7, row * 15 + 6) == clWhite && column.Pixel(4, row * 15 + 3) == clBlack;
  }
  void PointAtBand(int slot) {
    MoveTo({Form().Image1.Left() + BandX[static_cast<std::size_t>(slot - 1)],
            Form().Image1.Top() + 25});
  }
};

TEST_F(NamesView, OnAndOffAgainTheFrameIsTheOneBefore) {
  const QImage before = Frame();
  EXPECT_FALSE(Form().View().NamesView);
  Key(kNames);
  EXPECT_TRUE(Form().View().NamesView);
  EXPECT_EQ(Form().View().Answer, "colour names on");
  EXPECT_GT(Differing(Frame(), before), 0);
  Key(kNames);
  EXPECT_EQ(Form().View().Answer, "colour names off");
  EXPECT_EQ(Differing(Frame(), before), 0);
}

TEST_F(NamesView, TheSettingsAreWrittenOnlyOnAToggle) {
  PointAtBand(3);
  Key({Qt::Key_B, Qt::ControlModifier});
  ClickRow(Form().Image3, 9);
  EXPECT_FALSE(std::filesystem::exists(SettingsFile()));
  Key(kNames);
  EXPECT_EQ(Settings(), "[view]\ncolour-names=true\n");
  // A window made now starts with the view on, and writes nothing.
  const auto written = std::filesystem::last_write_time(SettingsFile());
  {
    TfmRes another;
    another.FormShow();
    EXPECT_TRUE(another.View().NamesView);
  }
  EXPECT_EQ(std::filesystem::last_write_time(SettingsFile()), written);
  Key(kNames);
  EXPECT_EQ(Settings(), "[view]\ncolour-names=false\n");
}

TEST_F(NamesView, ASettingThatCannotBeWrittenIsTold) {
  // A file where the settings' folder should be.
  std::ofstream(SettingsFolder() / "vantorel") << "not a folder";
  Key(kNames);
  EXPECT_TRUE(Form().View().NamesView);  // on for now, not remembered
  const std::string said = Form().View().Answer;
  EXPECT_EQ(said.rfind("colour names on; not remembered: cannot make the folder \"", 0), 0U)
      << said;
  EXPECT_EQ(Form().View().Strip.LastText(), said);
}

TEST_F(NamesView, EachColumnRingsItsCurrentSwatchOnly) {
  Key(kNames);
  // 162K: brown, blue, red, orange, brown.
  const int rows[] = {1, 6, 2, 3, 1};
  for (int slot = 1; slot <= 5; ++slot) {
    for (int row = 0; row < 12; ++row) {
      if (!AcceptsRow(slot, row)) continue;
      EXPECT_EQ(Ringed(slot, row), row == rows[slot - 1]) << "slot " << slot << " row " << row;
    }
  }
  ClickRow(Form().Image3, 9);  // band 2 white
  EXPECT_TRUE(Ringed(2, 9));
  EXPECT_FALSE(Ringed(2, 6));
  EXPECT_EQ(SwatchColours(2, 6), std::vector<TColor>{Paint(6)});  // blue again, whole
  // Four bands: the third column is the multiplier's, ringed at red only.
  Key({Qt::Key_4, Qt::ControlModifier});
  for (int row = 0; row < 12; ++row) {
    if (AcceptsRow(3, row)) {
      EXPECT_EQ(Ringed(3, row), row == 2) << "row " << row;
    }
  }
}

TEST_F(NamesView, SilverAndGoldAreShadedAndGreyIsFlat) {
  Key(kNames);
  EXPECT_EQ(SwatchColours(5, 8).size(), 1U);   // grey
  EXPECT_GE(SwatchColours(5, 10).size(), 3U);  // gold: edge, paint, light
  EXPECT_GE(SwatchColours(5, 11).size(), 3U);  // silver
  // On the resistor too: the 4-band start's gold band.
  Key({Qt::Key_4, Qt::ControlModifier});
  const TBox& slot = kBandSlots[4];
  std::vector<TColor> band;
  for (int x = slot.x1; x <= slot.x2; ++x) band.push_back(Form().Image1.Picture().Pixel(x, 20));
  EXPECT_NE(band.front(), band[2]);
  EXPECT_NE(std::count(band.begin(), band.end(), Paint(10)), 0);
  Key(kNames);  // off: the band is flat gold again
  for (int x = slot.x1; x <= slot.x2; ++x)
    EXPECT_EQ(Form().Image1.Picture().Pixel(x, 20), Paint(10));
}

TEST_F(NamesView, TheStripsTextIsDarkEnough) {
  const double contrast = (Luminance(clWhite) + 0.05) / (Luminance(kDarkHintColour) + 0.05);
  EXPECT_GE(contrast, 4.5);
  EXPECT_LT((Luminance(clWhite) + 0.05) / (Luminance(clRed) + 0.05), 4.5);  // why
  Key(kNames);
  MoveTo(OverRow(Form().Image3, 6));
  const TBitmap& strip = Form().Image10.Picture();
  int dark = 0;
  for (int y = 0; y < strip.Height(); ++y)
    for (int x = 0; x < strip.Width(); ++x) {
      EXPECT_NE(strip.Pixel(x, y), clRed);
      dark += strip.Pixel(x, y) == kDarkHintColour;
    }
  EXPECT_GT(dark, 5);
}

struct TBandCase {
  const char* name;
  bool fourBand;
  int slot;
  std::string said;
};

// 162K 1%: brown, blue, red, orange, brown; 1K 5%: brown, black, red, gold.
const TBandCase kBandCases[] = {
    {"FiveBand1", false, 1, "band 1: brown, 1"},
    {"FiveBand2", false, 2, "band 2: blue, 6"},
    {"FiveBand3", false, 3, "band 3: red, 2"},
    {"FiveBand4", false, 4, "band 4: orange, \u00d7 1000"},
    {"FiveBand5", false, 5, "band 5: brown, \u00b1 1%"},
    {"FourBand3", true, 3, "band 3: red, \u00d7 100"},
    {"FourBand4", true, 5, "band 4: gold, \u00b1 5%"},
    {"FourBandNoSlot4", true, 4, ""},
};

class PointingAtBands : public NamesView, public ::testing::WithParamInterface<TBandCase> {};

TEST_P(PointingAtBands, TheStripSaysWhatTheBandIs) {
  const TBandCase& c = GetParam();
  if (c.fourBand) Key({Qt::Key_4, Qt::ControlModifier});
  PointAtBand(c.slot);
  EXPECT_EQ(Form().View().Strip.LastText(), "");  // not with the view off
  Key(kNames);
  MoveTo(Centre(Form().Image7));
  PointAtBand(c.slot);
  EXPECT_EQ(Form().View().Strip.LastText(), c.said);
  MoveTo({Form().Image1.Left() + 5, Form().Image1.Top() + 25});  // the lead: no band
  EXPECT_EQ(Form().View().Strip.LastText(), "");
}

INSTANTIATE_TEST_SUITE_P(Names, PointingAtBands, ::testing::ValuesIn(kBandCases), ByName());

TEST_F(NamesView, AWordThatDoesNotFitGivesWayToItsCode) {
  const TCanvas& names = Form().Image19.Canvas();
  const int room = names.TextWidth("band 3: red");
  EXPECT_EQ(BandNameLine(names, room, 3, 2), "band 3: red");
  EXPECT_EQ(BandNameLine(names, room - 1, 3, 2), "band 3: RD");
  EXPECT_EQ(BandNameLine(names, room, 5, 11), "band 5: SR");  // silver is longer than red
}

TEST_F(NamesView, TheNamesShowOnlyInTheView) {
  EXPECT_FALSE(Form().Image19.Visible());
  Key(kNames);
  EXPECT_TRUE(Form().Image19.Visible());
  // Five lines of black text, then four after the switch.
  const auto lines = [this] {
    int count = 0;
    const TBitmap& names = Form().Image19.Picture();
    for (int line = 0; line < 5; ++line) {
      bool ink = false;
      for (int y = line * 15 + 1; y < line * 15 + 15 && !ink; ++y)
        for (int x = 0; x < names.Width() && !ink; ++x) ink = names.Pixel(x, y) != clWhite;
      count += ink;
    }
    return count;
  };
  EXPECT_EQ(lines(), 5);
  Key({Qt::Key_4, Qt::ControlModifier});
  EXPECT_EQ(lines(), 4);
}

}  // namespace
}  // namespace vantorel::test
