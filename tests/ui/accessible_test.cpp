// The window's description for screen readers: what it says in both band
// counts, that its actions are the window's own paths, and that nothing of
// Qt's accessibility is built until something asks for it.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QSize>
#include <string>
#include <utility>
#include <vector>

#include "tests/ui/host_fixture.h"
#include "ui/accessible_form.h"

namespace vantorel::test {
namespace {

class Accessible : public KeyHostTest {
 protected:
  TAccessibleModel& Model() { return *Form().Accessible; }
  std::vector<std::string> ItemNames(int element) {
    std::vector<std::string> names;
    for (const int item : Model().Items(element))
      names.push_back(Model().Describe({element, item}).Name);
    return names;
  }
};

const std::string kPm = "\xC2\xB1";

TEST_F(Accessible, NothingIsBuiltUntilAScreenReaderAsks) {
  Keys({{Qt::Key_Tab}, {Qt::Key_Down}, {Qt::Key_Return}});
  QtClick(Centre(Form().Image8));
  EXPECT_FALSE(QAccessible::isActive());
  EXPECT_FALSE(static_cast<bool>(Form().OnAccessibleChange));  // nobody listens
  // A reader asks for the window: the factory answers with our interface,
  // which starts listening once the reader asks for its children.
  QAccessibleInterface* const window = QAccessible::queryAccessibleInterface(&Host());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->role(), QAccessible::Window);
  ASSERT_EQ(window->childCount(), 8);  // 4-band: no fourth column
  EXPECT_EQ(window->child(0)->text(QAccessible::Name).toStdString(), "brown, black, red, gold");
  EXPECT_TRUE(static_cast<bool>(Form().OnAccessibleChange));
  EXPECT_EQ(window->child(0)->role(), QAccessible::Graphic);
  QAccessibleInterface* const third = window->child(3);
  EXPECT_EQ(third->text(QAccessible::Name).toStdString(), "band 3, multiplier");
  EXPECT_EQ(third->role(), QAccessible::List);
  ASSERT_EQ(third->childCount(), 9);
  EXPECT_EQ(third->child(7)->text(QAccessible::Name).toStdString(), "gold, times 0.1");
  EXPECT_EQ(third->indexOfChild(third->child(7)), 7);
  EXPECT_EQ(window->indexOfChild(third), 3);
  // The item's press action picks it, as a click does.
  QAccessibleActionInterface* const action = third->child(7)->actionInterface();
  ASSERT_NE(action, nullptr);
  action->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(ResultLine(), "1 Ohm   " + kPm + " 5%");  // red, black, gold: 10 x 0.1
  EXPECT_TRUE(third->child(7)->state().selected);
  EXPECT_FALSE(third->child(2)->state().selected);
}

TEST_F(Accessible, DescribesBothBandCounts) {
  const std::vector<int> five{0, 1, 2, 3, 4, 5, accessible::BandCountGroup, 6, 7, 8, 9};
  EXPECT_EQ(Model().Elements(), five);
  EXPECT_EQ(Model().Describe({3, -1}).Name, "band 3, third digit");
  EXPECT_EQ(Model().Describe({5, -1}).Name, "band 5, tolerance");
  EXPECT_EQ(ItemNames(2),
            (std::vector<std::string>{"black, 0", "brown, 1", "red, 2", "orange, 3", "yellow, 4",
                                      "green, 5", "blue, 6", "violet (legend: Purple), 7",
                                      "grey, 8", "white, 9"}));
  EXPECT_TRUE(Model().Describe({accessible::FiveBandButton, -1}).Checked);
  EXPECT_FALSE(Model().Describe({accessible::FourBandButton, -1}).Checked);
  Model().Press({accessible::FourBandButton, -1});
  EXPECT_TRUE(FourBand);
  const std::vector<int> four{0, 1, 2, 3, 5, accessible::BandCountGroup, 6, 7, 8, 9};
  EXPECT_EQ(Model().Elements(), four);
  EXPECT_EQ(Model().Describe({3, -1}).Name, "band 3, multiplier");
  EXPECT_EQ(Model().Describe({5, -1}).Name, "band 4, tolerance");
  EXPECT_EQ(Model().Describe({accessible::ResultBox, -1}).Text, "1K Ohm   " + kPm + " 5%");
  EXPECT_EQ(Model().Describe({accessible::Resistor, -1}).Name, "brown, black, red, gold");
  EXPECT_TRUE(Model().Describe({accessible::FourBandButton, -1}).Checked);
}

TEST_F(Accessible, FocusAndTheStripAreDescribed) {
  EXPECT_EQ(Model().Describe({accessible::HintStrip, -1}).Name, "");
  Keys({{Qt::Key_Tab}, {Qt::Key_Tab}});  // band 2, blue
  EXPECT_TRUE(Model().Describe({2, 6}).Focused);
  EXPECT_FALSE(Model().Describe({1, 1}).Focused);
  EXPECT_EQ(Model().Describe({accessible::HintStrip, -1}).Name, "6");
  // A reader's focus action moves the keyboard focus, with its hint.
  Model().Focus({5, 11});
  EXPECT_EQ(Form().View().Focus, (TKeyFocus{TFocusPlace::Swatch, 5, 11}));
  EXPECT_EQ(Model().Describe({accessible::HintStrip, -1}).Name, kPm + " 10%");
  Keys({{Qt::Key_Tab}});
  EXPECT_TRUE(Model().Describe({accessible::FourBandButton, -1}).Focused);
  const TAccessibleNode item = Model().Describe({5, 11});
  EXPECT_EQ(item.Bounds, (TRect{162, 80 + 165, 177, 80 + 180}));
  EXPECT_TRUE(item.Focusable && item.Selectable && item.HasPress);
}

// A pick tells of the item the band leaves and the item it takes, each
// unchecked or checked, and of its column's selection; the answer last.
TEST_F(Accessible, APickTellsOfBothItemsAndTheAnswer) {
  std::vector<std::pair<TAccessibleId, TAccessibleChange>> told;
  Form().OnAccessibleChange = [&](TAccessibleId id, TAccessibleChange change) {
    if (change != TAccessibleChange::Name) told.emplace_back(id, change);
  };
  Model().Press({2, 4});  // band 2: blue (6) to yellow (4)
  const std::vector<std::pair<TAccessibleId, TAccessibleChange>> expected{
      {{2, 6}, TAccessibleChange::Checked},
      {{2, 4}, TAccessibleChange::Checked},
      {{2, -1}, TAccessibleChange::Selection},
      {{accessible::ResultBox, -1}, TAccessibleChange::Announcement}};
  EXPECT_EQ(told, expected);
  EXPECT_EQ(Model().Describe({accessible::ResultBox, -1}).Status,
            "142 kilohms, plus or minus 1 percent");
  told.clear();
  Model().Press({2, 4});  // the same colour: the answer alone, once
  const std::vector<std::pair<TAccessibleId, TAccessibleChange>> again{
      {{accessible::ResultBox, -1}, TAccessibleChange::Announcement}};
  EXPECT_EQ(told, again);
  EXPECT_EQ(Model().Describe({accessible::ResultBox, -1}).Status,
            "unchanged, 142 kilohms, plus or minus 1 percent");
}

// What Orca 43 presents: radio buttons with their state in one named group,
// the band's colour checked, how to use the window and its result as its
// description, the result line as the window's status bar with its news as a hidden
// notification child, and no other hidden text.
// (Offscreen, Qt has no platform accessibility: the news that shows is
// heard in e2e.orca.)
TEST_F(Accessible, WhatTheScreenReaderPresents) {
  QAccessibleInterface* const window = QAccessible::queryAccessibleInterface(&Host());
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->childCount(), 9);
  const std::string description = window->text(QAccessible::Description).toStdString();
  EXPECT_EQ(description.rfind("Tab to the colour bands", 0), 0u);
  // The description ends with the result in words; the status bar shows it.
  const std::string result = "162K Ohm   " + kPm + " 1%";
  const std::string spoken = "162 kilohms, plus or minus 1 percent";
  EXPECT_EQ(description.substr(description.size() - spoken.size() - 1), " " + spoken);
  QAccessibleInterface* const application = window->parent();
  ASSERT_NE(application, nullptr);
  EXPECT_EQ(application->role(), QAccessible::Application);
  EXPECT_EQ(application->text(QAccessible::Description).toStdString(),
            description.substr(0, description.size() - spoken.size() - 1));
  QAccessibleInterface* const group = window->child(6);
  EXPECT_EQ(group->role(), QAccessible::Grouping);
  EXPECT_EQ(group->text(QAccessible::Name).toStdString(), "band count");
  ASSERT_EQ(group->childCount(), 2);
  QAccessibleInterface* const four = group->child(0);
  EXPECT_EQ(four->role(), QAccessible::RadioButton);
  EXPECT_EQ(four->parent(), group);
  EXPECT_EQ(group->indexOfChild(group->child(1)), 1);
  EXPECT_FALSE(four->state().checked);
  EXPECT_TRUE(group->child(1)->state().checked);
  EXPECT_EQ(group->childAt(four->rect().center().x(), four->rect().center().y()), four);
  QAccessibleInterface* const band1 = window->child(1);  // rows 1 to 9; brown is current
  EXPECT_TRUE(band1->child(0)->state().checked);
  EXPECT_FALSE(band1->child(1)->state().checked);
  QAccessibleInterface* const status = window->child(7);
  EXPECT_EQ(status->role(), QAccessible::StatusBar);
  // Named for what it is; its text, and its line's name, is the result.
  EXPECT_EQ(status->text(QAccessible::Name).toStdString(), "result");
  QAccessibleTextInterface* const shown = status->textInterface();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->text(0, shown->characterCount()).toStdString(), result);
  EXPECT_EQ(window->child(8)->childCount(), 0);  // the strip keeps no text of its own
  ASSERT_EQ(status->childCount(), 2);
  EXPECT_EQ(status->child(1)->text(QAccessible::Name).toStdString(), result);
  EXPECT_EQ(status->child(1)->rect(), status->rect());
  EXPECT_EQ(status->child(0)->rect().size(), QSize(0, 0));  // flat review passes it by
  EXPECT_EQ(status->child(0)->role(), QAccessible::Notification);
  EXPECT_TRUE(status->child(0)->state().invisible);  // nothing said yet
  QAccessibleActionInterface* const focusFour = four->actionInterface();
  ASSERT_NE(focusFour, nullptr);
  focusFour->doAction(QAccessibleActionInterface::setFocusAction());
  EXPECT_EQ(Form().View().Focus.Place, TFocusPlace::FourBandButton);
}

}  // namespace
}  // namespace vantorel::test
