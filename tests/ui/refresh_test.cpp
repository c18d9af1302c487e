// Every input changes state and one refresh shows it: a typed value is one
// change of the result, a key that moves nothing draws and announces
// nothing, and a change of scale draws the window from its state alone.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/band_count_icon.h"
#include "assets/picture_colours.h"
#include "assets/resistor_picture.h"
#include "assets/swatch_column.h"
#include "tests/support/named_param.h"
#include "tests/ui/host_fixture.h"
#include "ui/accessible_form.h"

namespace vantorel::test {
namespace {

const std::string kPm = "\xC2\xB1";

// The window on the desktop, with a record of every repaint it asked for and
// every change it told screen readers about.
class Refreshing : public KeyHostTest {
 protected:
  void SetUp() override {
    KeyHostTest::SetUp();
    auto host = Form().OnInvalidate;
    Form().OnInvalidate = [this, host](const TRect& area) {
      m_repaints.push_back(area);
      if (host) host(area);
    };
    Form().OnAccessibleChange = [this](TAccessibleId id, TAccessibleChange change) {
      m_events.push_back({id, change});
    };
  }
  void Forget() {
    m_repaints.clear();
    m_events.clear();
  }
  // The result box wiped and written afresh: the inside of its frame
  // filled whole.
  int ResultBoxRedraws() {
    const TRect box = Form().Image12.BoundsRect();
    const TRect inside{box.Left + 1, box.Top + 1, box.Right - 1, box.Bottom - 1};
    int count = 0;
    for (const TRect& area : m_repaints) count += area == inside;
    return count;
  }
  int Events(TAccessibleId id, TAccessibleChange change) const {
    int count = 0;
    for (const auto& [eventId, eventChange] : m_events)
      count += eventId == id && eventChange == change;
    return count;
  }
  const std::vector<TRect>& Repaints() const { return m_repaints; }
  std::size_t EventCount() const { return m_events.size(); }

 private:
  std::vector<TRect> m_repaints;
  std::vector<std::pair<TAccessibleId, TAccessibleChange>> m_events;
};

struct TTypedCase {
  const char* name;
  bool fourBandBefore;
  const char* typed;
  bool fourBandAfter;
  std::string result;
};

const TTypedCase kTypedCases[] = {
    // 4, 7, 0 x 10 on the 5-band resistor it already is.
    {"StaysFiveBand", false, "4k7", false, "4.7K Ohm   " + kPm + " 1%"},
    // 0.1 ohm needs two digits (1, 0 x 0.01): the 4-band start's 5 percent.
    {"SwitchesToFourBand", false, "0R1", true, "0.1 Ohm   " + kPm + " 5%"},
    // Three digits: the 5-band start's 1 percent.
    {"SwitchesToFiveBand", true, "4.75K", false, "4.75K Ohm   " + kPm + " 1%"},
};

class TypedValue : public Refreshing, public ::testing::WithParamInterface<TTypedCase> {};

TEST_P(TypedValue, IsOneChangeOfTheResult) {
  const TTypedCase& c = GetParam();
  if (c.fourBandBefore) QtClick(Centre(Form().Image8));
  Type(c.typed);
  Forget();
  Key({Qt::Key_Return});
  ASSERT_EQ(ResultLine(), c.result);
  EXPECT_EQ(FourBand, c.fourBandAfter);
  EXPECT_EQ(ResultBoxRedraws(), 1);
  EXPECT_EQ(Events({accessible::ResultBox, -1}, TAccessibleChange::Name), 1);
  EXPECT_EQ(Events({accessible::Resistor, -1}, TAccessibleChange::Name), 1);
  const int switches = c.fourBandAfter != c.fourBandBefore ? 1 : 0;
  EXPECT_EQ(Events({accessible::FourBandButton, -1}, TAccessibleChange::Checked), switches);
  EXPECT_EQ(Events({}, TAccessibleChange::Children), switches);
  EXPECT_TRUE(SamePixels(Form().Image12.Picture(), ExpectedResultBox(c.result)));
}

INSTANTIATE_TEST_SUITE_P(Typing, TypedValue, ::testing::ValuesIn(kTypedCases), ByName());

TEST_F(Refreshing, AHeldKeyThatMovesNothingDrawsAndSaysNothing) {
  Keys({{Qt::Key_Tab}, {Qt::Key_End}});  // band 1, white: the column's end
  Forget();
  for (int i = 0; i < 200; ++i) Key({Qt::Key_Down});
  EXPECT_TRUE(Repaints().empty());
  EXPECT_EQ(EventCount(), 0u);
  EXPECT_EQ(Form().View().Focus, (TKeyFocus{TFocusPlace::Swatch, 1, rows::White}));

  // One real move is one focus event.
  Key({Qt::Key_Up});
  EXPECT_EQ(Events({1, rows::Grey}, TAccessibleChange::Focus), 1);
  EXPECT_EQ(Events({accessible::HintStrip, -1}, TAccessibleChange::Name), 1);
}

TEST_F(Refreshing, PickingTheColourABandHasDrawsAndSaysNothing) {
  Keys({{Qt::Key_Tab}});  // band 1 on brown, its colour
  Forget();
  Key({Qt::Key_Return});
  ClickRow(Form().Image3, rows::Blue);  // band 2 is blue
  Key({Qt::Key_Space});
  // The pointer's move over the column shows its hint; nothing else.
  EXPECT_EQ(ResultBoxRedraws(), 0);
  EXPECT_EQ(Events({accessible::ResultBox, -1}, TAccessibleChange::Name), 0);
  EXPECT_EQ(Events({accessible::Resistor, -1}, TAccessibleChange::Name), 0);
  for (const TRect& area : Repaints())
    EXPECT_TRUE(area.Intersect(Form().Image1.BoundsRect()).IsEmpty());
}

// A change of scale with every picture wiped first: what comes back can only
// have come from the state.
TEST_F(WindowTest, AChangeOfScaleDrawsFromTheStateAlone) {
  ClickControl(Form().Image8);
  ClickRow(Form().Image3, rows::Violet);
  ClickRow(Form().Image4, rows::Gold);
  MoveTo(OverRow(Form().Image2, rows::Yellow));
  const std::string line = ResultLine();
  ASSERT_EQ(line, "1.7 Ohm   " + kPm + " 5%");  // 1, 7 x 0.1
  for (TImage* control : Form().Controls()) {
    if (!control->HasPicture()) continue;
    control->Canvas().Brush.Color = clBlack;
    control->Canvas().FillRect({0, 0, control->Width(), control->Height()});
  }

  Form().FormScaleChange();

  TBitmap resistor = PaintResistor(TBandCount::FourBand);
  resistor.Canvas().Brush.Color = Paint(rows::Violet);
  resistor.Canvas().FloodFill(kBandX[1], 25, kOutline);
  resistor.Canvas().Brush.Color = Paint(rows::Gold);
  resistor.Canvas().FloodFill(kBandX[2], 25, kOutline);
  EXPECT_TRUE(SamePixels(Form().Image1.Picture(), resistor));
  EXPECT_TRUE(SamePixels(Form().Image4.Picture(), PaintSwatchColumn(TBandKind::MultiplierBand)));
  EXPECT_FALSE(Form().Image5.Visible());
  EXPECT_TRUE(SamePixels(Form().Image8.Picture(),
                         PaintBandCountIcon(TBandCount::FourBand, TIconStyle::Grey)));
  EXPECT_TRUE(SamePixels(Form().Image9.Picture(),
                         PaintBandCountIcon(TBandCount::FiveBand, TIconStyle::Coloured)));
  // The multiplier's hint, and the digit drawn over it as the pointer went
  // straight onto the first column.
  EXPECT_TRUE(SamePixels(Form().Image10.Picture(), ExpectedStrip({{3, "\xC3\xB7 10"}, {1, "4"}})));
  EXPECT_TRUE(SamePixels(Form().Image12.Picture(), ExpectedResultBox(line)));
  EXPECT_EQ(ResultLine(), line);
}

}  // namespace
}  // namespace vantorel::test
