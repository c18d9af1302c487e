#include "ui/accessible_form.h"

#include <array>

#include "assets/swatch_column.h"
#include "core/colour_code.h"
#include "ui/main_form.h"

namespace vantorel {

namespace {

// The band a column paints, as a screen reader says it. A 4-band resistor's
// tolerance is its fourth band.
std::string ColumnName(int slot) {
  switch (SlotRole(slot)) {
    case TBandKind::FirstDigitBand: return "band 1, first digit";
    case TBandKind::DigitBand:
      return "band " + std::to_string(slot) + (slot == 2 ? ", second digit" : ", third digit");
    case TBandKind::MultiplierBand: return "band " + std::to_string(slot) + ", multiplier";
    case TBandKind::ToleranceBand: return FourBand ? "band 4, tolerance" : "band 5, tolerance";
    case TBandKind::NoBand:
    case TBandKind::TempcoBand: break;
  }
  return {};
}

// What a swatch means in its band: "6", "× 100", "× 0.1", "± 1%".
std::string Meaning(int slot, int row) {
  switch (SlotRole(slot)) {
    case TBandKind::FirstDigitBand:
    case TBandKind::DigitBand: return DigitHint(row);
    case TBandKind::MultiplierBand: return MultiplierMeaning(row);
    case TBandKind::ToleranceBand: return ToleranceHint(row);
    case TBandKind::NoBand:
    case TBandKind::TempcoBand: break;
  }
  return {};
}

bool IsColumn(int element) { return element >= 1 && element <= 5; }

// What a screen reader's user hears when the window opens with nothing
// focused: the few keys that do everything.
constexpr const char* kHowToUse =
    "Tab to the colour bands, Up and Down to choose a colour, Enter to pick it; "
    "or type a value such as 4k7 and press Enter.";

}  // namespace

std::vector<int> TfmResAccessible::Elements() const {
  std::vector<int> elements{accessible::Resistor};
  for (int slot = 1; slot <= 5; ++slot) {
    if (SlotRole(slot) != TBandKind::NoBand) elements.push_back(slot);
  }
  elements.insert(elements.end(), {accessible::FourBandButton, accessible::FiveBandButton,
                                   accessible::ResultBox, accessible::HintStrip});
  return elements;
}

std::vector<int> TfmResAccessible::Items(int element) const {
  std::vector<int> rows;
  if (!IsColumn(element)) return rows;
  for (int row = 0; row < kColourRowCount; ++row) {
    if (AcceptsRow(element, row)) rows.push_back(row);
  }
  return rows;
}

TAccessibleNode TfmResAccessible::Describe(TAccessibleId id) const {
  TAccessibleNode node;
  const TKeyFocus& focus = m_form.KeyFocus();
  if (IsColumn(id.Element) && id.Item >= 0) {
    const TImage& column = m_form.SwatchColumn(id.Element);
    node.Role = TAccessibleRole::ListItem;
    node.Name = std::string(ColourName(id.Item)) + ", " + Meaning(id.Element, id.Item);
    const int top = column.Top() + kSwatchRowHeight * id.Item;
    node.Bounds = {column.Left(), top, column.BoundsRect().Right, top + kSwatchRowHeight};
    node.Focusable = node.Selectable = node.HasPress = true;
    // The band's current colour is checked as well as selected: a screen
    // reader says "checked" where it says nothing of a selection.
    node.Selected = node.Checked = SlotRow(id.Element) == id.Item;
    node.Focused = focus == TKeyFocus{TFocusPlace::Swatch, id.Element, id.Item};
    return node;
  }
  if (IsColumn(id.Element)) {
    node.Role = TAccessibleRole::List;
    node.Name = ColumnName(id.Element);
    node.Bounds = m_form.SwatchColumn(id.Element).BoundsRect();
    return node;
  }
  switch (id.Element) {
    case -1: node.Description = kHowToUse; break;
    case accessible::Resistor: {
      node.Role = TAccessibleRole::Graphic;
      for (int slot = 1; slot <= 5; ++slot) {
        if (SlotRole(slot) == TBandKind::NoBand) continue;
        node.Name += (node.Name.empty() ? "" : ", ") + std::string(ColourName(SlotRow(slot)));
      }
      node.Bounds = m_form.Image1.BoundsRect();
      break;
    }
    case accessible::FourBandButton:
    case accessible::FiveBandButton: {
      const bool four = id.Element == accessible::FourBandButton;
      node.Role = TAccessibleRole::RadioButton;  // one of the two is on
      node.Name = four ? "4 bands" : "5 bands";
      node.Bounds = (four ? m_form.Image8 : m_form.Image9).BoundsRect();
      node.Focusable = node.Checkable = node.HasPress = true;
      node.Checked = four == FourBand;
      node.Focused =
          focus.Place == (four ? TFocusPlace::FourBandButton : TFocusPlace::FiveBandButton);
      break;
    }
    case accessible::ResultBox:
      node.Name = ResultLine();
      node.Bounds = m_form.Image12.BoundsRect();
      break;
    case accessible::HintStrip:
      node.Name = m_form.StripText();
      node.Bounds = m_form.Image10.BoundsRect();
      break;
    default: break;
  }
  return node;
}

void TfmResAccessible::Press(TAccessibleId id) {
  if (IsColumn(id.Element) && id.Item >= 0)
    m_form.PickSwatch(id.Element, id.Item);
  else if (id.Element == accessible::FourBandButton)
    m_form.Image8Click();
  else if (id.Element == accessible::FiveBandButton)
    m_form.Image9Click();
}

void TfmResAccessible::Focus(TAccessibleId id) {
  if (IsColumn(id.Element) && id.Item >= 0 && AcceptsRow(id.Element, id.Item)) {
    m_form.FocusPlace({TFocusPlace::Swatch, id.Element, id.Item});
  } else if (id.Element == accessible::FourBandButton) {
    m_form.FocusPlace({TFocusPlace::FourBandButton, 0, 0});
  } else if (id.Element == accessible::FiveBandButton) {
    m_form.FocusPlace({TFocusPlace::FiveBandButton, 0, 0});
  }
}

// One notification per thing that changed, in the order it was drawn.
void TfmRes::Announce(const TChanges& changes) const {
  if (changes.BandCount) {
    NotifyAccessible({}, TAccessibleChange::Children);  // the fourth column came or went
    NotifyAccessible({3, -1}, TAccessibleChange::Children);
    NotifyAccessible({3, -1}, TAccessibleChange::Name);
    NotifyAccessible({accessible::FourBandButton, -1}, TAccessibleChange::Checked);
    NotifyAccessible({accessible::FiveBandButton, -1}, TAccessibleChange::Checked);
  }
  bool bands = false;
  for (int slot = 1; slot <= 5; ++slot) {
    if (!changes.Slots[static_cast<std::size_t>(slot - 1)]) continue;
    bands = true;
    NotifyAccessible({slot, -1}, TAccessibleChange::Selection);
  }
  if (bands || changes.BandCount)
    NotifyAccessible({accessible::Resistor, -1}, TAccessibleChange::Name);
  if (changes.Result) {
    NotifyAccessible({accessible::ResultBox, -1}, TAccessibleChange::Name);
    // The new line is news a screen reader speaks at once, wherever the
    // focus is.
    NotifyAccessible({accessible::ResultBox, -1}, TAccessibleChange::Announcement);
  }
  if (changes.Strip) {
    NotifyAccessible({accessible::HintStrip, -1}, TAccessibleChange::Name);
    // A message (why a value was refused, the milli warning) is news too;
    // a hint or the entry being typed is not.
    const auto& texts = m_state.Strip.Texts();
    if (!texts.empty() && texts.back().Slot == 0 && texts.back().Text != m_state.Entry)
      NotifyAccessible({accessible::HintStrip, -1}, TAccessibleChange::Announcement);
  }
  if (!changes.Focus) return;
  const TKeyFocus& focus = m_state.Focus;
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
