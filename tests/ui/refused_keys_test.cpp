// Keys that cannot extend a typed entry, through the window host as the
// desktop delivers them: a character no value holds, or one more than the
// entry takes, is told in the strip and to the screen reader: a character
// leaves the entry as it was; an entry too long is kept whole and refused
// whole. The entry is read whole, as typed and kept.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/messages/translation.h"
#include "tests/support/every_language.h"
#include "tests/support/named_param.h"
#include "tests/ui/host_fixture.h"

namespace vantorel::test {
namespace {

const std::string kPm = "\xC2\xB1";
const std::string kStart = "162K Ohm   " + kPm + " 1%";

// What the reader says of a character it does not know.
std::string NotALetter(const std::string& c) { return "\"" + c + "\" is not R, K, M or G."; }
const std::string kTooLong = "At most 16 characters.";

TStripText Entry(std::string text) { return {0, std::move(text), TStripKind::Entry}; }
TStripText Said(std::string text) { return {0, std::move(text), TStripKind::Message}; }

struct TRefusalCase {
  const char* name;
  // Typed key by key: '\b' is Backspace, '\n' Enter, '\x1b' Escape.
  std::string keys;
  std::vector<std::string> answers;  // every answer said, in order
  std::vector<TStripText> strip;     // what the strip shows at the end
  std::string result;                // the result line at the end
};

// clang-format off
const TRefusalCase kRefusals[] = {
    // Keys no value holds: refused, the entry kept as it was.
    {"ExponentE", "1e", {NotALetter("e")}, {Said(NotALetter("e"))}, kStart},
    {"MinusInTheMiddle", "4-", {NotALetter("-")}, {Said(NotALetter("-"))}, kStart},
    {"Slash", "4/", {NotALetter("/")}, {Said(NotALetter("/"))}, kStart},
    {"Times", "1x", {NotALetter("x")}, {Said(NotALetter("x"))}, kStart},
    {"MinusFirst", "-", {"A resistance is never negative."},
     {Said("A resistance is never negative.")}, kStart},
    {"PlusFirst", "+", {NotALetter("+")}, {Said(NotALetter("+"))}, kStart},
    {"AccentedLetter", "4\xC3\xA9", {NotALetter("\xC3\xA9")}, {Said(NotALetter("\xC3\xA9"))},
     kStart},
    // A Greek capital omega on a Greek layout: the entry holds no ohm sign.
    {"OhmSign", "470\xCE\xA9", {NotALetter("\xCE\xA9")}, {Said(NotALetter("\xCE\xA9"))}, kStart},
    // The next key goes on from the entry as it was, shown again.
    {"GoesOnAfterARefusal", "1x5k", {NotALetter("x")}, {Entry("15k")}, kStart},
    {"RefusedInTheMiddleThenEnter", "4-7\n", {NotALetter("-"), "47 ohms, plus or minus 1 percent: yellow, violet, black, gold, brown"}, {},
     "47 Ohm   " + kPm + " 1%"},
    // The longest entry, and one key more: too long, kept whole, refused whole.
    {"LongestEntry", "1234567890123456", {}, {Entry("1234567890123456")}, kStart},
    {"OneKeyMore", "12345678901234567", {kTooLong}, {Said(kTooLong)}, kStart},
    {"UnitOneKeyTooMany", "4.70000000000000k\n", {kTooLong, kTooLong}, {Said(kTooLong)}, kStart},
    {"TwoKeysTooMany", "33.00000000000001M\n", {kTooLong, kTooLong, kTooLong}, {Said(kTooLong)},
     kStart},
    // A full entry names a stray character for what it is.
    {"StrayKeyOnAFullEntry", "1234567890123456e", {NotALetter("e")}, {Said(NotALetter("e"))},
     kStart},
    // Backspace takes the entry's last character: the refused key never joined it.
    {"BackspaceAfterARefusal", "4ke\b", {NotALetter("e"), "4"}, {Entry("4")}, kStart},
    {"BackspaceEmptiesAfterARefusal", "1e\b", {NotALetter("e"), "entry empty"}, {}, kStart},
    // An entry too long by two is too long until the second Backspace.
    {"BackspaceShortensATooLongEntry", "123456789012345678\b\b",
     {kTooLong, kTooLong, kTooLong, "1234567890123456"}, {Entry("1234567890123456")}, kStart},
    {"BackspaceAfterTooLongThenTheUnit", "4.70000000000000k\b\bk\n",
     {kTooLong, "4.70000000000000", "4.7000000000000",
      "4.7 kilohms, plus or minus 1 percent: yellow, violet, black, brown, brown"}, {},
     "4.7K Ohm   " + kPm + " 1%"},
    {"EscapeAfterARefusal", "4e\x1b", {NotALetter("e"), "entry cleared"}, {}, kStart},
};
// clang-format on

class RefusedKeys : public KeyHostTest, public ::testing::WithParamInterface<TRefusalCase> {};

TEST_P(RefusedKeys, LeaveTheEntryAndSayWhy) {
  const TRefusalCase& c = GetParam();
  QTest::mouseMove(&Host(), QPoint(360, 20));  // the bare window: a blank strip
  std::vector<std::string> said;
  int answers = Form().View().Answers;
  for (std::size_t at = 0; at < c.keys.size(); ++at) {
    const char key = c.keys[at];
    if (key == '\b') {
      Key({Qt::Key_Backspace});
    } else if (key == '\n') {
      Key({Qt::Key_Return});
    } else if (key == '\x1b') {
      Key({Qt::Key_Escape});
    } else if (static_cast<unsigned char>(key) < 0x80) {
      Type(std::string(1, key).c_str());
    } else {
      // A letter beyond ASCII, as the desktop sends it: Qt's key code is the
      // letter's capital, the text the letter.
      std::size_t end = at + 1;
      while (end < c.keys.size() && (static_cast<unsigned char>(c.keys[end]) & 0xC0) == 0x80) ++end;
      const QString text = QString::fromStdString(c.keys.substr(at, end - at));
      at = end - 1;
      QKeyEvent press(QEvent::KeyPress, text.toUpper().front().unicode(), Qt::NoModifier, text);
      QApplication::sendEvent(&Host(), &press);
    }
    if (Form().View().Answers != answers) said.push_back(Form().View().Answer);
    answers = Form().View().Answers;
  }
  EXPECT_EQ(said, c.answers);
  EXPECT_EQ(Form().View().Strip.Texts(), c.strip);
  EXPECT_EQ(ResultLine(), c.result);
}

INSTANTIATE_TEST_SUITE_P(Typing, RefusedKeys, ::testing::ValuesIn(kRefusals), ByName());

// What a refused key says lies whole inside the strip, in the window's face,
// in English and in every language of the catalogues (found beside the test
// program, as beside the programs).
TEST_F(KeyHostTest, EveryRefusedKeyFitsTheStrip) {
  TBitmap probe(1, 1);
  const auto messages = [&] {
    std::vector<std::string> shown;
    for (const char* keys : {"4e", "-", "4/", "12345678901234567"}) {
      SCOPED_TRACE(keys);
      Key({Qt::Key_Escape});
      Type(keys);
      const TStripText& said = Form().View().Strip.Texts().back();
      EXPECT_EQ(said.Kind, TStripKind::Message);
      EXPECT_LE(probe.Canvas().TextWidth(said.Text), 180 - 4) << said.Text;
      for (int y = 0; y < 25; ++y) EXPECT_NE(Form().Image10.Picture().Pixel(179, y), clRed);
      shown.push_back(said.Text);
    }
    return shown;
  };
  ExpectInEveryLanguage(messages);
}

}  // namespace
}  // namespace vantorel::test
