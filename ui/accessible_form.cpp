#include "ui/accessible_form.h"

#include <array>
#include <string>
#include <string_view>

#include "assets/resistor_picture.h"
#include "assets/swatch_column.h"
#include "core/code/code_search.h"
#include "core/code/colour_names.h"
#include "core/code/resistance_text.h"
#include "core/code/resistor_code.h"
#include "core/code/window_code.h"
#include "core/messages/translation.h"
#include "ui/main_form.h"
#include "ui/spoken.h"

namespace vantorel {

namespace {

// The column whose band changes its meaning with the band count: a third
// digit on a 5-band resistor, the multiplier on a 4-band one.
constexpr int kCountDependentColumn = 3;

bool IsColumn(int element) { return element >= 1 && element <= kSlotCount; }

// The band a column paints, as a screen reader says it: "band 1, first
// digit", "band 3, third digit", "band 4, tolerance".
std::string ColumnName(bool fourBand, int slot) {
  constexpr std::array<TInContext, kMostWindowDigits> kPlaces{
      // TRANSLATORS: what a band stands for, in a column's name as the
      // screen reader says it ("band 1, first digit").
      MarkedC("what a band stands for", "first digit"),
      // TRANSLATORS: as "first digit", for band 2.
      MarkedC("what a band stands for", "second digit"),
      // TRANSLATORS: as "first digit", for band 3.
      MarkedC("what a band stands for", "third digit")};
  const TBandKind kind = SlotKind(fourBand, slot);
  // Digit bands are the first bands, so a digit's place is its slot.
  const std::string what = kind == TBandKind::DigitBand && slot <= kMostWindowDigits
                               ? std::string(TrC(kPlaces[static_cast<std::size_t>(slot - 1)]))
                               : BandKindWord(kind);
  // TRANSLATORS: a swatch column's name, as the screen reader says it: {1} the band's number ("3"),
  // {2} what the band is ("third digit", "multiplier").
  return Fill(Tr("band {1}, {2}"), {std::to_string(BandNumber(fourBand, slot)), what});
}

// What a screen reader's user hears when the window opens with nothing
// focused: the few keys that do everything.
constexpr const char* kHowToUse = Marked(
    // TRANSLATORS: spoken by the screen reader when the window opens; the key
    // names as the keyboard's keys are labelled in the language (Tab, Up,
    // Down, Enter), and 4k7 stays as it is.
    "Tab to the colour bands, Up and Down to choose a colour, Enter to pick it; "
    "or type a value such as 4k7 and press Enter.");

}  // namespace

std::vector<int> TfmResAccessible::Elements() const {
  const bool fourBand = m_form.View().FourBand;
  std::vector<int> elements{accessible::Resistor};
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    if (SlotKind(fourBand, slot) != TBandKind::NoBand) elements.push_back(slot);
  }
  elements.insert(elements.end(),
                  {accessible::BandCountGroup, accessible::FourBandButton,
                   accessible::FiveBandButton, accessible::ResultBox, accessible::HintStrip});
  return elements;
}

std::vector<int> TfmResAccessible::Items(int element) const {
  std::vector<int> rows;
  if (!IsColumn(element)) return rows;
  const TBandKind kind = SlotKind(m_form.View().FourBand, element);
  for (int row = 0; row < kColourRowCount; ++row) {
    if (WindowBandAccepts(kind, row)) rows.push_back(row);
  }
  return rows;
}

TAccessibleNode TfmResAccessible::Describe(TAccessibleId id) const {
  TAccessibleNode node;
  const TView& view = m_form.View();
  if (IsColumn(id.Element) && id.Item >= 0) {
    const TImage& column = m_form.SwatchColumn(id.Element);
    node.Role = TAccessibleRole::ListItem;
    node.Name = Fill(
        // TRANSLATORS: a swatch's name, as the screen reader says it: {1} its
        // colour ("brown"), {2} what it means in its band ("1", "times 1K",
        // "plus or minus 5 percent").
        TrC("a swatch's name", "{1}, {2}"),
        {SpokenColourName(id.Item), SpokenMeaning(SlotKind(view.FourBand, id.Element), id.Item)});
    const int top = column.Top() + kSwatchRowHeight * id.Item;
    node.Bounds = {column.Left(), top, column.BoundsRect().Right, top + kSwatchRowHeight};
    node.Focusable = node.Selectable = node.HasPress = true;
    // The band's current colour is checked as well as selected: a screen
    // reader says "checked" where it says nothing of a selection.
    node.Selected = node.Checked = view.Rows[static_cast<std::size_t>(id.Element - 1)] == id.Item;
    node.Focused = view.Focus == TKeyFocus{TFocusPlace::Swatch, id.Element, id.Item};
    return node;
  }
  if (IsColumn(id.Element)) {
    node.Role = TAccessibleRole::List;
    node.Name = ColumnName(view.FourBand, id.Element);
    node.Bounds = m_form.SwatchColumn(id.Element).BoundsRect();
    return node;
  }
  switch (id.Element) {
    case accessible::Window:
      node.Description = Tr(kHowToUse);
      node.Status = view.SpokenResult;  // after the how-to, in words
      break;
    case accessible::Resistor: {
      node.Role = TAccessibleRole::Graphic;
      node.Name = SpokenBands(view.Rows);
      node.Bounds = m_form.Image1.BoundsRect();
      break;
    }
    case accessible::FourBandButton:
    case accessible::FiveBandButton: {
      const bool four = id.Element == accessible::FourBandButton;
      node.Role = TAccessibleRole::RadioButton;  // one of the two is on
      node.Within = accessible::BandCountGroup;
      // TRANSLATORS: the band-count buttons' names, as the screen reader
      // says them, and the menu's items (Ctrl+4, Ctrl+5).
      const char* const fourBands = Tr("4 bands");
      // TRANSLATORS: as "4 bands", for the 5-band button and menu item.
      const char* const fiveBands = Tr("5 bands");
      node.Name = four ? fourBands : fiveBands;
      node.Bounds = (four ? m_form.Image8 : m_form.Image9).BoundsRect();
      node.Focusable = node.Checkable = node.HasPress = true;
      node.Checked = four == view.FourBand;
      node.Focused =
          view.Focus.Place == (four ? TFocusPlace::FourBandButton : TFocusPlace::FiveBandButton);
      break;
    }
    case accessible::BandCountGroup:
      // Named as the focus enters it, and by "where am I" on either button.
      node.Role = TAccessibleRole::Group;
      // TRANSLATORS: the name of the group of the two band-count buttons, as the screen reader says
      // it.
      node.Name = Tr("band count");
      node.Bounds = m_form.Image8.BoundsRect().Union(m_form.Image9.BoundsRect());
      break;
    case accessible::ResultBox:
      node.Role = TAccessibleRole::Status;
      // TRANSLATORS: the name of the result box ("162K Ohm   ± 1%"), the window's status bar, as
      // the screen reader says it before the role ("result, status bar").
      node.Name = Tr("result");
      node.Text = view.Result;
      node.Status = view.Answer;
      node.Bounds = m_form.Image12.BoundsRect();
      break;
    case accessible::HintStrip:
      node.Name = view.Strip.LastText();
      node.Bounds = m_form.Image10.BoundsRect();
      break;
    default: break;
  }
  return node;
}

void TfmResAccessible::Press(TAccessibleId id) {
  if (IsColumn(id.Element) && id.Item >= 0) {
    if (m_form.Pick(id.Element, id.Item)) m_form.AnswerWithResult(TfmRes::TCountSaid::WhenChanged);
  } else if (id.Element == accessible::FourBandButton || id.Element == accessible::FiveBandButton) {
    m_form.ChooseBandCount(id.Element == accessible::FourBandButton ? TBandCount::FourBand
                                                                    : TBandCount::FiveBand);
    m_form.AnswerWithResult(TfmRes::TCountSaid::Always);
  }
  m_form.Refresh();
}

void TfmResAccessible::Focus(TAccessibleId id) {
  const bool fourBand = m_form.View().FourBand;
  if (IsColumn(id.Element) && id.Item >= 0 &&
      WindowBandAccepts(SlotKind(fourBand, id.Element), id.Item)) {
    m_form.MoveFocus({TFocusPlace::Swatch, id.Element, id.Item});
  } else if (id.Element == accessible::FourBandButton) {
    m_form.MoveFocus({TFocusPlace::FourBandButton, 0, 0});
  } else if (id.Element == accessible::FiveBandButton) {
    m_form.MoveFocus({TFocusPlace::FiveBandButton, 0, 0});
  }
  m_form.Refresh();
}

// One notification per difference between the two views, in the order the
// render step draws them.
void TfmRes::Announce(const TView& from, const TView& to) const {
  if (from.FourBand != to.FourBand) {
    NotifyAccessible({accessible::Window, -1},
                     TAccessibleChange::Children);  // the fourth column came or went
    NotifyAccessible({kCountDependentColumn, -1}, TAccessibleChange::Children);
    NotifyAccessible({kCountDependentColumn, -1}, TAccessibleChange::Name);
    NotifyAccessible({accessible::FourBandButton, -1}, TAccessibleChange::Checked);
    NotifyAccessible({accessible::FiveBandButton, -1}, TAccessibleChange::Checked);
  }
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const auto i = static_cast<std::size_t>(slot - 1);
    // A band now in another colour: the item it had is no longer checked
    // and selected, the item it has is, and its column's selection changed.
    if (!IsColourRow(to.Rows[i]) || from.Rows[i] == to.Rows[i]) continue;
    if (from.FourBand == to.FourBand && IsColourRow(from.Rows[i]))
      NotifyAccessible({slot, from.Rows[i]}, TAccessibleChange::Checked);
    NotifyAccessible({slot, to.Rows[i]}, TAccessibleChange::Checked);
    NotifyAccessible({slot, -1}, TAccessibleChange::Selection);
  }
  if (from.Rows != to.Rows) NotifyAccessible({accessible::Resistor, -1}, TAccessibleChange::Name);
  if (from.Result != to.Result) {
    NotifyAccessible({accessible::ResultBox, -1}, TAccessibleChange::Name);
  }
  if (from.Strip != to.Strip)
    NotifyAccessible({accessible::HintStrip, -1}, TAccessibleChange::Name);
  // The answer to the user's action is news a screen reader speaks at
  // once, wherever the focus is, even when it is the answer before.
  if (from.Answers != to.Answers && !to.Answer.empty())
    NotifyAccessible({accessible::ResultBox, -1}, TAccessibleChange::Announcement);
  if (from.FocusMoves == to.FocusMoves) return;
  const TKeyFocus& focus = to.Focus;
  switch (focus.Place) {
    case TFocusPlace::Swatch:
      NotifyAccessible({focus.Slot, focus.Row}, TAccessibleChange::Focus);
      break;
    case TFocusPlace::FourBandButton:
      NotifyAccessible({accessible::FourBandButton, -1}, TAccessibleChange::Focus);
      break;
    case TFocusPlace::FiveBandButton:
      NotifyAccessible({accessible::FiveBandButton, -1}, TAccessibleChange::Focus);
      break;
    case TFocusPlace::Nowhere: break;
  }
}

}  // namespace vantorel
