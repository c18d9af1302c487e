// Typed values, through the window host as the desktop delivers keys: each
// case types a text (and maybe edits it), presses Enter, and checks the band
// count, every slot's colour, the result line and the hint strip.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/support/named_param.h"
#include "tests/ui/host_fixture.h"

namespace vantorel::test {
namespace {

const std::string kPm = "\xC2\xB1";

// A step of typing: text typed character by character, or one key.
struct TTyping {
  const char* text = nullptr;
  int key = 0;
};
TTyping Text(const char* text) { return {text, 0}; }
TTyping KeyPress(int key) { return {nullptr, key}; }
const TTyping kEnter = KeyPress(Qt::Key_Return);

struct TEntryCase {
  const char* name;
  bool fourBand;
  std::vector<TTyping> typing;
  bool fourBandAfter;
  std::map<int, int> bands;  // band slot -> colour row painted there
  std::string result;        // the result line afterwards
  std::string strip;         // red text at (4, 10) on the cleared strip, or "" for a blank strip
};

const std::map<int, int> kStart5{
    {1, rows::Brown}, {2, rows::Blue}, {3, rows::Red}, {4, rows::Orange}, {5, rows::Brown}};
const std::map<int, int> kStart4{
    {1, rows::Brown}, {2, rows::Black}, {3, rows::Red}, {5, rows::Gold}};
const std::map<int, int> k4k7In5{
    {1, rows::Yellow}, {2, rows::Violet}, {3, rows::Black}, {4, rows::Brown}, {5, rows::Brown}};

// clang-format off
const TEntryCase kEntryCases[] = {
    // 4.7K in 5-band: 4, 7, 0 x 10, the tolerance kept.
    {"LowerKAsPoint", false, {Text("4k7"), kEnter}, false, k4k7In5, "4.7K Ohm   " + kPm + " 1%", ""},
    {"UpperKAsPoint", false, {Text("4K7"), kEnter}, false, k4k7In5, "4.7K Ohm   " + kPm + " 1%", ""},
    {"DecimalWithUnit", false, {Text("4.7k"), kEnter}, false, k4k7In5, "4.7K Ohm   " + kPm + " 1%", ""},
    {"PlainOhms", false, {Text("4700"), kEnter}, false, k4k7In5, "4.7K Ohm   " + kPm + " 1%", ""},
    {"Megohms", false, {Text("1M5"), kEnter}, false,
     {{1, rows::Brown}, {2, rows::Green}, {3, rows::Black}, {4, rows::Yellow}, {5, rows::Brown}},
     "1.5M Ohm   " + kPm + " 1%", ""},
    // 470R = 4, 7, 0 x 1.
    {"RAsUnit", false, {Text("470R"), kEnter}, false,
     {{1, rows::Yellow}, {2, rows::Violet}, {3, rows::Black}, {4, rows::Black}, {5, rows::Brown}},
     "470 Ohm   " + kPm + " 1%", ""},
    // 4-band shows 4.7K as 4, 7 x 100 and keeps its gold.
    {"FourBandKeepsItsCount", true, {Text("4k7"), kEnter}, true,
     {{1, rows::Yellow}, {2, rows::Violet}, {3, rows::Red}, {5, rows::Gold}},
     "4.7K Ohm   " + kPm + " 5%", ""},
    // 0.22 needs silver with two digits: the window switches to 4-band,
    // whose starting tolerance is gold.
    {"SwitchesToFourBand", false, {Text("0R22"), kEnter}, true,
     {{1, rows::Red}, {2, rows::Red}, {3, rows::Silver}, {5, rows::Gold}},
     "0.22 Ohm   " + kPm + " 5%", ""},
    {"LeadingR", false, {Text("R47"), kEnter}, true,
     {{1, rows::Yellow}, {2, rows::Violet}, {3, rows::Silver}, {5, rows::Gold}},
     "0.47 Ohm   " + kPm + " 5%", ""},
    // 162K needs three digits: back to 5-band, brown tolerance.
    {"SwitchesToFiveBand", true, {Text("162k"), kEnter}, false, kStart5,
     "162K Ohm   " + kPm + " 1%", ""},
    {"TooManyDigits", false, {Text("1234"), kEnter}, false, kStart5,
     "162K Ohm   " + kPm + " 1%", "1234 needs 4 digits (3 at most)"},
    {"BeyondTheLargest", false, {Text("1G"), kEnter}, false, kStart5,
     "162K Ohm   " + kPm + " 1%", "1G is beyond 999M"},
    {"FourBandBeyondTheLargest", true, {Text("1G"), kEnter}, true, kStart4,
     "1K Ohm   " + kPm + " 5%", "1G is beyond 999M"},
    {"Zero", false, {Text("0"), kEnter}, false, kStart5,
     "162K Ohm   " + kPm + " 1%", "0 Ohm has no colour code"},
    {"TooFine", false, {Text("0.005"), kEnter}, false, kStart5,
     "162K Ohm   " + kPm + " 1%", "0.005 needs a multiplier below \xC3\xB7 100"},
    // Lower-case m is refused with a message and not added to the entry.
    {"MilliRefused", false, {Text("4m")}, false, kStart5,
     "162K Ohm   " + kPm + " 1%", "m is milli: type M for mega"},
    {"MilliRefusedThenGoesOn", false, {Text("4mk7"), kEnter}, false, k4k7In5,
     "4.7K Ohm   " + kPm + " 1%", ""},
    // The entry shows as it is typed.
    {"ShownWhileTyped", false, {Text("4.7k")}, false, kStart5, "162K Ohm   " + kPm + " 1%", "4.7k"},
    {"BackspaceEdits", false, {Text("47"), KeyPress(Qt::Key_Backspace), Text("k7")}, false, kStart5,
     "162K Ohm   " + kPm + " 1%", "4k7"},
    {"BackspaceThenEnter", false, {Text("48"), KeyPress(Qt::Key_Backspace), Text("k7"), kEnter},
     false, k4k7In5, "4.7K Ohm   " + kPm + " 1%", ""},
    {"EscapeCancels", false, {Text("4k7"), KeyPress(Qt::Key_Escape), kEnter}, false, kStart5,
     "162K Ohm   " + kPm + " 1%", ""},
    {"BackspaceToNothingClears", false, {Text("4"), KeyPress(Qt::Key_Backspace), kEnter}, false,
     kStart5, "162K Ohm   " + kPm + " 1%", ""},
};
// clang-format on

class TypedEntry : public KeyHostTest, public ::testing::WithParamInterface<TEntryCase> {
 protected:
  static TBitmap StripWith(const std::string& text) {
    TBitmap strip(180, 25);
    if (text.empty()) return strip;
    strip.Canvas().Font.Color = clRed;
    strip.Canvas().TextOut(4, 10, text);
    return strip;
  }
};

TEST_P(TypedEntry, SetsTheResistorOrSaysWhy) {
  const TEntryCase& c = GetParam();
  if (c.fourBand) QtClick(Centre(Form().Image8));
  QTest::mouseMove(&Host(), QPoint(360, 20));  // the bare window: a blank strip
  for (const TTyping& step : c.typing) {
    if (step.text != nullptr)
      Type(step.text);
    else
      Key({step.key});
  }
  EXPECT_EQ(FourBand, c.fourBandAfter);
  EXPECT_EQ(Form().Image5.Visible(), !c.fourBandAfter);
  for (const auto& [slot, row] : c.bands) {
    EXPECT_TRUE(SlotIs(slot, Paint(row))) << "slot " << slot << " should be row " << row;
  }
  EXPECT_TRUE(SamePixels(Form().Image12.Picture(), ExpectedResultBox(c.result)));
  EXPECT_TRUE(SamePixels(Form().Image10.Picture(), StripWith(c.strip)));
  // The picture agrees with the state: the result line is the core's.
  EXPECT_EQ(ResultLine(), c.result);
}

INSTANTIATE_TEST_SUITE_P(Typing, TypedEntry, ::testing::ValuesIn(kEntryCases), ByName());

// A focus move drops the entry; the focused column follows a typed value.
TEST_F(KeyHostTest, TypedValuesAndTheFocusAgree) {
  Key({Qt::Key_Tab});
  Key({Qt::Key_Tab});  // the second band, blue
  Type("4k7");
  EXPECT_EQ(Form().TypedEntry(), "4k7");
  Key({Qt::Key_Down});  // violet; the entry is gone
  EXPECT_EQ(Form().TypedEntry(), "");
  EXPECT_EQ(Form().KeyFocus(), (TKeyFocus{TFocusPlace::Swatch, 2, rows::Violet}));
  Type("22");
  Key({Qt::Key_Return});
  EXPECT_EQ(ResultLine(), "22 Ohm   " + kPm + " 1%");  // 2, 2, 0 x 0.1 in 5-band
  EXPECT_EQ(Form().KeyFocus(), (TKeyFocus{TFocusPlace::Swatch, 2, rows::Red}));
  Type("R1");  // 0.1: only 4-band shows it; the focus stays on the second band
  Key({Qt::Key_Return});
  EXPECT_TRUE(FourBand);
  EXPECT_EQ(Form().KeyFocus(), (TKeyFocus{TFocusPlace::Swatch, 2, rows::Black}));
}

}  // namespace
}  // namespace vantorel::test
