// The window's commands: the right button's menu as the window describes
// it (entries, keys, checks, the workbench's entries through a fake door),
// and the command keys through the window host as the desktop sends them,
// typing a value around them included.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/state/resistor.h"
#include "tests/support/named_param.h"
#include "tests/ui/host_fixture.h"
#include "ui/workbench_door.h"

namespace vantorel::test {
namespace {

// An entry as the test compares it: words, key, check, and the words of a
// submenu's entries ("" for a separator).
struct TShown {
  std::string text;
  std::string key;
  bool checkable = false;
  bool checked = false;
  std::vector<std::string> submenu;
  bool operator==(const TShown&) const = default;
};

void PrintTo(const TShown& e, std::ostream* out) {
  *out << '{' << e.text << " / " << e.key << (e.checkable ? (e.checked ? " [x]" : " [ ]") : "")
       << " / " << e.submenu.size() << " below}";
}

std::vector<TShown> Shown(const TMenu& menu) {
  std::vector<TShown> shown;
  for (const TMenuEntry& entry : menu) {
    TShown e{entry.Text, entry.Shortcut, entry.Checkable, entry.Checked, {}};
    for (const TMenuEntry& below : entry.Submenu)
      e.submenu.push_back(below.Text + (below.Shortcut.empty() ? "" : " " + below.Shortcut) +
                          (below.Checked ? " [x]" : ""));
    shown.push_back(std::move(e));
  }
  return shown;
}

const TMenuEntry& Entry(const TMenu& menu, const std::string& text) {
  for (const TMenuEntry& entry : menu) {
    if (entry.Text == text) return entry;
    for (const TMenuEntry& below : entry.Submenu)
      if (below.Text == text) return below;
  }
  ADD_FAILURE() << "no entry " << text;
  static const TMenuEntry kNone;
  return kNone;
}

class MenuTest : public KeyHostTest {
 protected:
  void TearDown() override {
    SetWorkbenchDoor({});
    KeyHostTest::TearDown();
  }
};

TEST_F(MenuTest, WithoutADoorTheMenuHasTheWindowsOwnCommands) {
  const std::vector<TShown> expected{
      {"Copy result", "Ctrl+C", false, false, {}},
      {"Colour names", "Ctrl+N", true, false, {}},
      {"Say the bands", "Ctrl+B", false, false, {}},
      {"Bands",
       "",
       false,
       false,
       {"4 bands Ctrl+4", "5 bands Ctrl+5 [x]", "", "Go to band 1 Alt+1", "Go to band 2 Alt+2",
        "Go to band 3 Alt+3", "Go to band 4 Alt+4", "Go to band 5 Alt+5"}},
  };
  EXPECT_EQ(Shown(Form().Menu()), expected);
  // A 4-band resistor has four bands to go to.
  QtClick(Centre(Form().Image8));
  EXPECT_EQ(
      Shown(Form().Menu())[3].submenu,
      (std::vector<std::string>{"4 bands Ctrl+4 [x]", "5 bands Ctrl+5", "", "Go to band 1 Alt+1",
                                "Go to band 2 Alt+2", "Go to band 3 Alt+3", "Go to band 4 Alt+4"}));
}

struct TDoorCase {
  const char* name;
  std::string entry;
  TPress key;
  TWorkbenchPage page;
  std::string value;
};

// 162K at the start; decoding is of a part in hand, so it takes no value.
const TDoorCase kDoorCases[] = {
    {"Combination",
     "Find a combination for 162K...",
     {Qt::Key_F, Qt::ControlModifier},
     TWorkbenchPage::Combination,
     "162K"},
    {"Series",
     "Standard values near 162K...",
     {Qt::Key_E, Qt::ControlModifier},
     TWorkbenchPage::Series,
     "162K"},
    {"Smd",
     "SMD markings for 162K...",
     {Qt::Key_M, Qt::ControlModifier},
     TWorkbenchPage::Smd,
     "162K"},
    {"Bands", "Decode bands...", {Qt::Key_D, Qt::ControlModifier}, TWorkbenchPage::Bands, ""},
};

class DoorTest : public MenuTest, public ::testing::WithParamInterface<TDoorCase> {
 protected:
  std::vector<std::pair<TWorkbenchPage, std::string>> m_opened;
  void OpenDoor() {
    SetWorkbenchDoor([this](TWorkbenchPage page, const std::string& value) {
      m_opened.emplace_back(page, value);
    });
  }
};

TEST_P(DoorTest, TheEntryAndItsKeyOpenTheWorkbenchOnItsPage) {
  const TDoorCase& c = GetParam();
  const std::vector<std::pair<TWorkbenchPage, std::string>> once{{c.page, c.value}};
  Key(c.key);  // no door yet: the key does nothing
  EXPECT_TRUE(m_opened.empty());
  OpenDoor();
  const TMenu menu = Form().Menu();
  ASSERT_EQ(menu.size(), 9U);  // the window's four, a line, the workbench's four
  EXPECT_TRUE(menu[4].Text.empty());
  const TMenuEntry& entry = Entry(menu, c.entry);
  ASSERT_TRUE(entry.Action);
  entry.Action();
  EXPECT_EQ(m_opened, once);
  m_opened.clear();
  Key(c.key);
  EXPECT_EQ(m_opened, once);
  EXPECT_EQ(Form().View().Result, "162K Ohm   \u00b1 1%");  // the resistor stays as it was
}

INSTANTIATE_TEST_SUITE_P(Workbench, DoorTest, ::testing::ValuesIn(kDoorCases), ByName());

TEST_F(DoorTest, TheEntriesNameTheValueShownNow) {
  OpenDoor();
  Type("4k7\r");
  const TMenu menu = Form().Menu();
  Entry(menu, "SMD markings for 4.7K...").Action();
  EXPECT_EQ(m_opened,
            (std::vector<std::pair<TWorkbenchPage, std::string>>{{TWorkbenchPage::Smd, "4.7K"}}));
}

// --- the command keys

struct TKeyCase {
  const char* name;
  std::vector<TPress> keys;
  bool fourBand;
  TKeyFocus focus;
  std::string answer;
};

constexpr auto kCtrl = Qt::ControlModifier;
constexpr auto kAlt = Qt::AltModifier;
const std::string kStartAnswer =
    "162 kilohms, plus or minus 1 percent: brown, blue, red, orange, brown";

// clang-format off
const TKeyCase kKeyCases[] = {
    {"SayTheBands", {{Qt::Key_B, kCtrl}}, false, {}, kStartAnswer},
    // 162K: brown, blue, red, orange, brown; the focus on the band's colour.
    {"GoToBandThree", {{Qt::Key_3, kAlt}}, false, {TFocusPlace::Swatch, 3, 2}, ""},
    {"GoToBandFive", {{Qt::Key_5, kAlt}}, false, {TFocusPlace::Swatch, 5, 1}, ""},
    // 1K 5%: brown, black, red, gold; its fourth band is the fifth slot.
    {"FourBandsThenBandFour", {{Qt::Key_4, kCtrl}, {Qt::Key_4, kAlt}}, true,
     {TFocusPlace::Swatch, 5, 10}, "4 bands: 1 kilohm, plus or minus 5 percent"},
    {"NoFifthBandOfFour", {{Qt::Key_4, kCtrl}, {Qt::Key_5, kAlt}}, true, {},
     "4 bands: 1 kilohm, plus or minus 5 percent"},
    {"BackToFive", {{Qt::Key_4, kCtrl}, {Qt::Key_5, kCtrl}}, false, {},
     "5 bands: 162 kilohms, plus or minus 1 percent"},
    {"ShiftMakesItNoCommand", {{Qt::Key_B, kCtrl | Qt::ShiftModifier}}, false, {}, ""},
};
// clang-format on

class CommandKeys : public KeyHostTest, public ::testing::WithParamInterface<TKeyCase> {};

TEST_P(CommandKeys, EachKeyDoesItsCommand) {
  const TKeyCase& c = GetParam();
  Keys(c.keys);
  EXPECT_EQ(Form().View().FourBand, c.fourBand);
  EXPECT_EQ(Form().View().Focus, c.focus);
  EXPECT_EQ(Form().View().Answer, c.answer);
}

INSTANTIATE_TEST_SUITE_P(Keys, CommandKeys, ::testing::ValuesIn(kKeyCases), ByName());

// A value typed around every command key that changes no band is read
// whole: the keys take nothing from the entry and drop nothing of it.
TEST_F(CommandKeys, TypingAValueAroundTheCommandKeys) {
  Type("4");
  Keys({{Qt::Key_B, kCtrl},
        {Qt::Key_2, kAlt},
        {Qt::Key_F, kCtrl},
        {Qt::Key_F10, Qt::ShiftModifier}});
  Settle();
  // The menu opened by Shift+F10 is the desktop's: Escape closes it there.
  if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
  Type("k");
  EXPECT_EQ(Form().View().Strip.LastText(), "4k");
  Type("7\r");
  EXPECT_EQ(Form().View().Result, "4.7K Ohm   \u00b1 1%");
  Key({Qt::Key_B, kCtrl});
  EXPECT_EQ(Form().View().Answer,
            "4.7 kilohms, plus or minus 1 percent: yellow, violet, black, brown, brown");
}

}  // namespace
}  // namespace vantorel::test
