// The window's commands: each on a key and in the right button's menu
// (also opened by the Menu key and Shift+F10), from the one table below.
//
// Every command key holds Ctrl or Alt, so none of them types: digits,
// letters, the point and comma, Backspace, Enter and Escape stay the typed
// entry's, and Tab, the arrows, Home, End and Space the focus's. A command
// key leaves an entry being typed as it is.
//
//   Ctrl+C             copy the result line (Ctrl+Insert and Copy too)
//   Ctrl+N             the colour-names view on or off
//   Ctrl+B             say the bands of the resistor shown
//   Ctrl+4, Ctrl+5     choose the band count
//   Alt+1 ... Alt+5    go to the column of band 1 ... 5
//   Ctrl+F, Ctrl+E,    the workbench's combination, standard values, SMD
//   Ctrl+M, Ctrl+D     and band-decoding pages, once a door to it is set

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "assets/resistor_picture.h"
#include "assets/swatch_column.h"
#include "core/code/resistance_text.h"
#include "core/messages/translation.h"
#include "core/state/resistor.h"
#include "platform/clipboard.h"
#include "ui/main_form.h"
#include "ui/spoken.h"
#include "ui/workbench_door.h"

namespace vantorel {

namespace {

// Where a command is listed in the menu.
enum class TMenuPart { Main, Bands, Workbench };

struct TCommand {
  std::string Text;
  // The key: a character (its upper-case code) with the modifiers held.
  TShift Modifiers = TShift::Ctrl;
  char32_t Code = 0;
  TMenuPart Part = TMenuPart::Main;
  bool Checkable = false;
  bool Checked = false;
  std::function<void()> Run;
};

bool Matches(const TCommand& command, const TKeyEvent& key) {
  return key.Key == TKey::Character && key.Code == command.Code &&
         key.Modifiers == command.Modifiers;
}

// In the desktop's portable form, which the platform shows in the user's
// words.
std::string KeyName(const TCommand& command) {
  return (command.Modifiers == TShift::Alt ? "Alt+" : "Ctrl+") +
         std::string(1, static_cast<char>(command.Code));
}

// The value the result box shows, as the command line reads it: "162K".
std::string ShownValue() { return FormatOhms(ResistanceOhms()); }

// The band slots, in the order of the bands the resistor has: a 4-band
// resistor's fourth band is its tolerance, in the fifth slot.
std::vector<int> BandSlots() {
  std::vector<int> slots;
  for (int slot = 1; slot <= kSlotCount; ++slot)
    if (SlotRole(slot) != TBandKind::NoBand) slots.push_back(slot);
  return slots;
}

std::vector<TCommand> CommandsOf(TfmRes& form) {
  std::vector<TCommand> commands{
      // TRANSLATORS: the window's menu items, each beside its key (Ctrl+C): short, and no & (the
      // menu has no mnemonics).
      {Tr("Copy result"), TShift::Ctrl, U'C', TMenuPart::Main, false, false,
       [&form] { form.CopyResult(); }},
      // TRANSLATORS: a menu item with a check mark: the colour-names view on or off (Ctrl+N).
      {Tr("Colour names"), TShift::Ctrl, U'N', TMenuPart::Main, true, form.View().NamesView,
       [&form] { form.ToggleNamesView(); }},
      // TRANSLATORS: a menu item (Ctrl+B): the screen reader says the result and every band's
      // colour.
      {Tr("Say the bands"), TShift::Ctrl, U'B', TMenuPart::Main, false, false,
       [&form] { form.SayBands(); }},
  };
  for (const bool four : {true, false}) {
    const TBandCount count = four ? TBandCount::FourBand : TBandCount::FiveBand;
    commands.push_back({four ? Tr("4 bands") : Tr("5 bands"), TShift::Ctrl, four ? U'4' : U'5',
                        TMenuPart::Bands, true, FourBand == four, [&form, count] {
                          form.ChooseBandCount(count);
                          form.AnswerWithResult(TfmRes::TCountSaid::Always);
                        }});
  }
  const std::vector<int> slots = BandSlots();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const std::string number = std::to_string(i + 1);
    // TRANSLATORS: a menu item: {1} the band's number ("3").
    commands.push_back({Fill(Tr("Go to band {1}"), {number}), TShift::Alt,
                        static_cast<char32_t>(U'1' + i), TMenuPart::Bands, false, false,
                        [&form, slot = slots[i]] {
                          form.MoveFocus({TFocusPlace::Swatch, slot, SlotRow(slot)});
                        }});
  }
  if (!WorkbenchDoor()) return commands;
  const std::string value = ShownValue();
  const auto door = [](TWorkbenchPage page, std::string shown) {
    return [page, shown = std::move(shown)] { WorkbenchDoor()(page, shown); };
  };
  // TRANSLATORS: a menu item that opens the workbench: {1} the result's value ("162K").
  commands.push_back({Fill(Tr("Find a combination for {1}..."), {value}), TShift::Ctrl, U'F',
                      TMenuPart::Workbench, false, false,
                      door(TWorkbenchPage::Combination, value)});
  // TRANSLATORS: a menu item that opens the workbench: {1} the result's value ("162K").
  commands.push_back({Fill(Tr("Standard values near {1}..."), {value}), TShift::Ctrl, U'E',
                      TMenuPart::Workbench, false, false, door(TWorkbenchPage::Series, value)});
  // TRANSLATORS: a menu item that opens the workbench: {1} the result's value ("162K").
  commands.push_back({Fill(Tr("SMD markings for {1}..."), {value}), TShift::Ctrl, U'M',
                      TMenuPart::Workbench, false, false, door(TWorkbenchPage::Smd, value)});
  // The bands of a part in hand, which the window knows nothing of.
  // TRANSLATORS: a menu item that opens the workbench's Bands page (Ctrl+D).
  commands.push_back({Tr("Decode bands..."), TShift::Ctrl, U'D', TMenuPart::Workbench, false, false,
                      door(TWorkbenchPage::Bands, {})});
  return commands;
}

}  // namespace

TMenu TfmRes::Menu() {
  TMenu menu;
  TMenu bands;
  TMenu workbench;
  for (TCommand& command : CommandsOf(*this)) {
    TMenuEntry entry{command.Text,
                     KeyName(command),
                     command.Checkable,
                     command.Checked,
                     [this, run = std::move(command.Run)] {
                       run();
                       Refresh();
                     },
                     {}};
    if (command.Part == TMenuPart::Bands && command.Modifiers == TShift::Alt && bands.size() == 2)
      bands.push_back({});  // a line between the counts and the columns
    (command.Part == TMenuPart::Main    ? menu
     : command.Part == TMenuPart::Bands ? bands
                                        : workbench)
        .push_back(std::move(entry));
  }
  // TRANSLATORS: the title of the window's submenu of band counts and columns to go to.
  menu.push_back({Tr("Bands"), {}, false, false, {}, std::move(bands)});
  if (!workbench.empty()) {
    menu.push_back({});
    for (TMenuEntry& entry : workbench) menu.push_back(std::move(entry));
  }
  return menu;
}

bool TfmRes::RunCommandKey(const TKeyEvent& key) {
  for (const TCommand& command : CommandsOf(*this)) {
    if (!Matches(command, key)) continue;
    command.Run();
    return true;
  }
  return false;
}

void TfmRes::OpenMenu(TPoint at, bool byKey) { PopupMenu(Menu(), at, byKey); }

// A menu opened by a key opens beside what has the focus, else below the
// result box.
TPoint TfmRes::MenuPlace() const {
  const TKeyFocus& focus = m_state.Focus;
  if (focus.Place == TFocusPlace::Swatch) {
    const TImage& column = this->*kSwatchColumnOfSlot[static_cast<std::size_t>(focus.Slot - 1)];
    return {column.BoundsRect().Right, column.Top() + focus.Row * kSwatchRowHeight};
  }
  const TImage& below = focus.Place == TFocusPlace::FourBandButton   ? Image8
                        : focus.Place == TFocusPlace::FiveBandButton ? Image9
                                                                     : Image12;
  return {below.Left(), below.BoundsRect().Bottom};
}

void TfmRes::CopyResult() {
  SetClipboardText(ResultLine());
  // TRANSLATORS: spoken by the screen reader after Copy: {1} the result ("162 kilohms, plus or
  // minus 1 percent").
  Answer(Fill(Tr("copied {1}"), {SpokenResult(ResistanceOhms(), ToleranceText)}));
}

void TfmRes::SayBands() {
  Answer(Fill(Tr("{1}: {2}"),
              {SpokenResult(ResistanceOhms(), ToleranceText), SpokenBands(View().Rows)}));
}

}  // namespace vantorel
