// Thousands of random pointer events (fixed seed): moves, clicks, double
// clicks, right and middle clicks, drags in and out of the window and
// band-count switches. After every event the picture and the state must
// agree; at the end, 4-band and back must give the start-up window again.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "assets/band_count_icon.h"
#include "assets/resistor_picture.h"
#include "assets/swatch_column.h"
#include "tests/ui/window_fixture.h"

namespace vantorel::test {
namespace {

// Feeds seeded random pointer events to one window and, after each, checks the pictures against
// the core's global state. RowOfSlot turns the stored band values back into colour rows, and
// ExpectAgreement uses them to judge the slots, then compares the rest with reference pictures
// painted directly from the assets, once per test. The state is taken as it is, so agreement alone
// does not prove that a click did anything; the loop's two counters cover that.
class RandomEvents : public WindowTest {
 protected:
  // The colour row whose value the state holds for a band slot.
  static int RowOfSlot(int slot) {
    for (int row = 0; row < 12; ++row) {
      switch (slot) {
        case 1:
          if (Band1 == row) return row;
          break;
        case 2:
          if (Band2 == row) return row;
          break;
        case 3:
          // With four bands Band3 holds a factor, not a digit: 1000 is found as row 3, just as a
          // plain 3 is with five bands.
          if (FourBand ? RowMultiplier(row) == Band3 : Band3 == row) return row;
          break;
        case 4:
          if (RowMultiplier(row) == Multiplier) return row;
          break;
        case 5:
          if (RowTolerance(row) == ToleranceText) return row;
          break;
        default: break;
      }
    }
    // No row matches the stored value; ExpectAgreement stops on this before the -1 can reach
    // Paint.
    return -1;
  }

  void ExpectAgreement(const std::string& after) {
    SCOPED_TRACE(after);
    const TBitmap& resistor = Form().Image1.Picture();
    const TBitmap& blank = FourBand ? m_fourBand : m_fiveBand;
    for (int slot = 1; slot <= 5; ++slot) {
      if (FourBand && slot == 4) continue;
      const int row = RowOfSlot(slot);
      ASSERT_GE(row, 0) << "slot " << slot << " holds no colour row's value";
      ASSERT_TRUE(SlotIs(slot, Paint(row))) << "slot " << slot << " is not painted row " << row;
    }
    // Catches paint that spills out of a slot. With four bands slot 4's area counts as background,
    // so it must look like the blank four-band resistor, with no band left over from five-band
    // mode.
    for (int y = 0; y < 50; ++y) {
      for (int x = 0; x < 180; ++x) {
        bool inSlot = false;
        for (int slot = 1; slot <= 5; ++slot) {
          if (!(FourBand && slot == 4))
            inSlot |= kSlotAreas[static_cast<std::size_t>(slot - 1)].Contains(x, y);
        }
        if (!inSlot) {
          ASSERT_EQ(resistor.Pixel(x, y), blank.Pixel(x, y)) << x << "," << y;
        }
      }
    }
    ASSERT_TRUE(SamePixels(Form().Image12.Picture(), ExpectedResultBox(ResultLine())));
    ASSERT_EQ(Form().Image5.Visible(), !FourBand);
    ASSERT_TRUE(SamePixels(Form().Image4.Picture(), FourBand ? m_multipliers : m_digits));
    ASSERT_TRUE(SamePixels(Form().Image8.Picture(), FourBand ? m_greyFour : m_colouredFour));
  }

  const TBitmap m_fiveBand = PaintResistor(TBandCount::FiveBand);
  const TBitmap m_fourBand = PaintResistor(TBandCount::FourBand);
  const TBitmap m_digits = PaintSwatchColumn(TBandKind::DigitBand);
  const TBitmap m_multipliers = PaintSwatchColumn(TBandKind::MultiplierBand);
  const TBitmap m_greyFour = PaintBandCountIcon(TBandCount::FourBand, TIconStyle::Grey);
  const TBitmap m_colouredFour = PaintBandCountIcon(TBandCount::FourBand, TIconStyle::Coloured);
};

TEST_F(RandomEvents, PictureAndStateAlwaysAgree) {
  // The fixed seed lets a failing event number be reproduced, but only with the same standard
  // library: the engine's sequence is standardised, that of uniform_int_distribution is not.
  std::mt19937 random(20261215);
  const auto uniform = [&](int low, int high) {
    return std::uniform_int_distribution(low, high)(random);
  };
  const TImage* columns[] = {&Form().Image2, &Form().Image3, &Form().Image4, &Form().Image5,
                             &Form().Image6};
  // Mostly over the columns, rows -2 to 13; sometimes anywhere, outside too.
  const auto anywhere = [&]() -> TPoint {
    if (uniform(0, 3) > 0) {
      const TImage* column = columns[uniform(0, 4)];
      // Braces evaluate left to right, so x is drawn before y; as arguments of an ordinary
      // function call the order would be unspecified and the run could differ between compilers.
      return {column->Left() + uniform(-2, 16), column->Top() + uniform(-30, 200)};
    }
    return {uniform(-60, 430), uniform(-60, 340)};
  };
  const TMouseButton buttons[] = {TMouseButton::mbLeft, TMouseButton::mbRight,
                                  TMouseButton::mbMiddle};

  constexpr int kEvents = 6000;
  // Agreement alone would also hold for a window that ignored every click;
  // count what the events changed, too.
  int lineChanges = 0, switches = 0;
  for (int i = 0; i < kEvents; ++i) {
    const std::string lineBefore = ResultLine();
    const bool fourBandBefore = FourBand;
    const TPoint at = anywhere();
    std::string what;
    switch (uniform(0, 9)) {
      case 0:
      case 1:
      case 2:
        MoveTo(at);
        what = "move";
        break;
      case 3:
      case 4:
        ClickAt(at);
        what = "click";
        break;
      case 5: {  // a press, a drag somewhere, a release
        const TMouseButton b = buttons[uniform(0, 2)];
        MoveTo(at);
        Press(at, b);
        const TPoint to = anywhere();
        MoveTo(to);
        Release(to, b);
        what = "drag";
        break;
      }
      case 6:
        ClickAt(at);
        Router().DoublePress(at, TMouseButton::mbLeft);
        Release(at);
        what = "double click";
        break;
      case 7:
        // Starts at index 1 to leave out the left button.
        ClickAt(at, buttons[uniform(1, 2)]);
        what = "right or middle click";
        break;
      case 8:
        ClickControl(uniform(0, 1) == 0 ? Form().Image8 : Form().Image9);
        what = "band-count button";
        break;
      default:
        Press(at);
        MoveTo({uniform(-500, -1), uniform(-500, 900)});
        Release({-1, -1});
        what = "drag out of the window";
        break;
    }
    ExpectAgreement("event " + std::to_string(i) + ": " + what);
    // An ASSERT inside ExpectAgreement returns from that helper alone; without this check the loop
    // would go on and report the same damage after each later event.
    if (HasFatalFailure()) return;
    lineChanges += ResultLine() != lineBefore;
    switches += FourBand != fourBandBefore;
  }
  EXPECT_GT(lineChanges, 500);
  // About 600 of the 6000 events click a band-count button, and about half of those ask for the
  // count not shown, so some 300 switches are expected and 50 leaves ample room.
  EXPECT_GT(switches, 50);

  // The loop may end in either band count. Going to four bands first makes the second click a real
  // switch to five, which brings back the start-up bands; Image9 alone might be a click on the
  // count already shown.
  ClickControl(Form().Image8);
  ClickControl(Form().Image9);
  EXPECT_TRUE(SamePixels(Form().Image1.Picture(), m_fiveBand));
  EXPECT_EQ(ResultLine(), "162K Ohm   \xC2\xB1 1%");
}

}  // namespace
}  // namespace vantorel::test
