// The band-count switch: the other count's starting resistor. The refresh
// then shows its fresh template, the third column's swatches, the fourth
// column's visibility and the button icons together. A click on the button
// of the count already shown changes nothing.

#include "core/colour_code.h"
#include "ui/main_form.h"

namespace vantorel {

void TfmRes::SwitchBandCount(bool fourBand) {
  if (FourBand == fourBand) return;
  if (fourBand)
    SetFourBandStart();
  else
    SetFiveBandStart();
  FocusFollowsBands();
}

void TfmRes::Image8Click() {
  SwitchBandCount(true);
  Refresh();
}

void TfmRes::Image9Click() {
  SwitchBandCount(false);
  Refresh();
}

}  // namespace vantorel
