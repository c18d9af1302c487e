// Typed values, through the window host as the desktop delivers keys: each
// case types a text (and maybe edits it), presses Enter, and checks the band
// count, every slot's colour, the result line and the hint strip.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "core/messages/translation.h"
#include "tests/support/every_language.h"
#include "tests/support/named_param.h"
#include "tests/ui/host_fixture.h"
#include "tests/ui/refused_entries.h"

namespace vantorel::test {
namespace {

const std::string kPm = "\xC2\xB1";

// A step of typing: text typed character by character, or one key with
// the modifiers held (QTest presses and releases each modifier key around
// it, as a person does).
struct TTyping {
  const char* text = nullptr;
  int key = 0;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
TTyping Text(const char* text) { return {text, 0}; }
TTyping KeyPress(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  return {nullptr, key, modifiers};
}
TTyping Shifted(int key) { return KeyPress(key, Qt::ShiftModifier); }
TTyping Keypad(int key) { return KeyPress(key, Qt::KeypadModifier); }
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
const std::map<int, int> k1M5In5{
    {1, rows::Brown}, {2, rows::Green}, {3, rows::Black}, {4, rows::Yellow}, {5, rows::Brown}};

// clang-format off
const TEntryCase kEntryCases[] = {
    // 4.7K in 5-band: 4, 7, 0 x 10, the tolerance kept.
    {"LowerKAsPoint", false, {Text("4k7"), kEnter}, false, k4k7In5, "4.7K Ohm   " + kPm + " 1%", ""},
    {"UpperKAsPoint", false, {Text("4K7"), kEnter}, false, k4k7In5, "4.7K Ohm   " + kPm + " 1%", ""},
    {"DecimalWithUnit", false, {Text("4.7k"), kEnter}, false, k4k7In5, "4.7K Ohm   " + kPm + " 1%", ""},
    {"PlainOhms", false, {Text("4700"), kEnter}, false, k4k7In5, "4.7K Ohm   " + kPm + " 1%", ""},
    {"Megohms", false, {Text("1M5"), kEnter}, false, k1M5In5, "1.5M Ohm   " + kPm + " 1%", ""},
    // Keys as people press them: Shift goes down on its own before the
    // letter, and a modifier alone never touches the entry.
    {"ShiftedK", false, {Text("4"), Shifted(Qt::Key_K), Text("7"), kEnter}, false, k4k7In5,
     "4.7K Ohm   " + kPm + " 1%", ""},
    {"ShiftedM", false, {Text("1"), Shifted(Qt::Key_M), Text("5"), kEnter}, false, k1M5In5,
     "1.5M Ohm   " + kPm + " 1%", ""},
    {"ShiftedRAfterDigits", false, {Text("470"), Shifted(Qt::Key_R), kEnter}, false,
     {{1, rows::Yellow}, {2, rows::Violet}, {3, rows::Black}, {4, rows::Black}, {5, rows::Brown}},
     "470 Ohm   " + kPm + " 1%", ""},
    {"ShiftedKAfterAPoint", false, {Text("4.7"), Shifted(Qt::Key_K), kEnter}, false, k4k7In5,
     "4.7K Ohm   " + kPm + " 1%", ""},
    {"ModifiersAlone", false,
     {Text("4"), KeyPress(Qt::Key_Shift), KeyPress(Qt::Key_Control), KeyPress(Qt::Key_Alt),
      KeyPress(Qt::Key_AltGr), KeyPress(Qt::Key_CapsLock), KeyPress(Qt::Key_Super_L),
      KeyPress(Qt::Key_Meta), KeyPress(Qt::Key_NumLock), Text("k7"), kEnter},
     false, k4k7In5, "4.7K Ohm   " + kPm + " 1%", ""},
    // Ctrl+C copies the result line and keeps the entry: 47 is 4, 7, 0 x 0.1.
    {"CopyKeepsTheEntry", false, {Text("47"), KeyPress(Qt::Key_C, Qt::ControlModifier), kEnter},
     false, {{1, rows::Yellow}, {2, rows::Violet}, {3, rows::Black}, {4, rows::Gold}},
     "47 Ohm   " + kPm + " 1%", ""},
    {"KeypadDigitsPointAndEnter", false,
     {Keypad(Qt::Key_4), Keypad(Qt::Key_Period), Keypad(Qt::Key_7), Text("k"),
      Keypad(Qt::Key_Enter)},
     false, k4k7In5, "4.7K Ohm   " + kPm + " 1%", ""},
    // 4.7 ohms: 4, 7, 0 x 0.01.
    {"LowerRAsPoint", false, {Text("4r7"), kEnter}, false,
     {{1, rows::Yellow}, {2, rows::Violet}, {3, rows::Black}, {4, rows::Silver}},
     "4.7 Ohm   " + kPm + " 1%", ""},
    {"DecimalComma", false, {Text("4,7k"), kEnter}, false, k4k7In5, "4.7K Ohm   " + kPm + " 1%",
     ""},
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
     "162K Ohm   " + kPm + " 1%", "A zero-ohm link is one black band"},
    {"TooFine", false, {Text("0.005"), kEnter}, false, kStart5,
     "162K Ohm   " + kPm + " 1%", "0.005 needs a multiplier below \xC3\xB7 100"},
    // Lower-case m is refused with a message and not added to the entry.
    {"MilliRefused", false, {Text("4m")}, false, kStart5,
     "162K Ohm   " + kPm + " 1%", "m is milli: write M for mega."},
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
  void Send(QEvent::Type type, int key, Qt::KeyboardModifiers held, const QString& text = {}) {
    QKeyEvent event(type, key, held, text);
    QApplication::sendEvent(&Host(), &event);
  }
  // A modifier key pressed and released on its own (QTest cannot type
  // AltGr, Super and the like).
  void ModifierAlone(int key) {
    Send(QEvent::KeyPress, key, Qt::NoModifier);
    Send(QEvent::KeyRelease, key, Qt::NoModifier);
  }
  // Shift pressed on its own, then the letter, which types its capital (as
  // the desktop reports it; QTest would type the small letter), then both
  // released.
  void ShiftedKey(int key) {
    const QString capital(QChar(key).toUpper());
    Send(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    Send(QEvent::KeyPress, key, Qt::ShiftModifier, capital);
    Send(QEvent::KeyRelease, key, Qt::ShiftModifier, capital);
    Send(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
  }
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
    else if (step.modifiers == Qt::ShiftModifier)
      ShiftedKey(step.key);
    else if ((step.key >= Qt::Key_Shift && step.key <= Qt::Key_Hyper_R) ||
             step.key == Qt::Key_AltGr)
      ModifierAlone(step.key);
    else
      Key({step.key, step.modifiers});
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

// Every message lies whole inside the strip, in the window's face: its cell
// ends within the strip and no ink touches the strip's right edge. In
// English, and in every language of the catalogues, where each message is
// the translated one (the catalogues are found beside the test program, as
// beside the programs: tests/share is the build's share).
TEST_F(KeyHostTest, EveryStripMessageFitsTheStrip) {
  const TBitmap& strip = Form().Image10.Picture();
  TBitmap probe(1, 1);
  const auto messages = [&] {
    std::vector<std::string> shown;
    for (const std::string entry : kRefusedEntries) {
      SCOPED_TRACE(entry);
      Key({Qt::Key_Escape});
      Type(entry.c_str());
      if (entry.back() != 'm') Key({Qt::Key_Return});  // m is refused as it is typed
      const std::string message = Form().View().Strip.LastText();
      EXPECT_FALSE(message.empty());
      EXPECT_NE(message, entry);  // a message, not the entry
      EXPECT_LE(probe.Canvas().TextWidth(message), 180 - 4) << message;
      for (int y = 0; y < 25; ++y) EXPECT_NE(strip.Pixel(179, y), clRed) << message;
      shown.push_back(message);
    }
    return shown;
  };
  ExpectInEveryLanguage(messages);
}

// A focus move drops the entry; the focused column follows a typed value.
TEST_F(KeyHostTest, TypedValuesAndTheFocusAgree) {
  Key({Qt::Key_Tab});
  Key({Qt::Key_Tab});  // the second band, blue
  Type("4k7");
  EXPECT_EQ(Form().View().Strip.Texts(), (std::vector<TStripText>{{0, "4k7", TStripKind::Entry}}));
  Key({Qt::Key_Down});  // violet; the entry is gone
  EXPECT_EQ(Form().View().Strip.Texts(), (std::vector<TStripText>{{2, "7", TStripKind::Hint}}));
  EXPECT_EQ(Form().View().Focus, (TKeyFocus{TFocusPlace::Swatch, 2, rows::Violet}));
  Type("22");
  Key({Qt::Key_Return});
  EXPECT_EQ(ResultLine(), "22 Ohm   " + kPm + " 1%");  // 2, 2, 0 x 0.1 in 5-band
  EXPECT_EQ(Form().View().Focus, (TKeyFocus{TFocusPlace::Swatch, 2, rows::Red}));
  Type("R1");  // 0.1: only 4-band shows it; the focus stays on the second band
  Key({Qt::Key_Return});
  EXPECT_TRUE(FourBand);
  EXPECT_EQ(Form().View().Focus, (TKeyFocus{TFocusPlace::Swatch, 2, rows::Black}));
}

}  // namespace
}  // namespace vantorel::test
