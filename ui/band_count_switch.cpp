// The band-count switch: the other count's starting resistor. The refresh
// then shows its fresh template, the third column's swatches, the fourth
// column's visibility and the button icons together. A click on the button
// of the count already shown changes nothing.

#include "assets/resistor_picture.h"
#include "core/state/resistor.h"
#include "ui/main_form.h"

namespace vantorel {

void TfmRes::ChooseBandCount(TBandCount count) {
  const bool fourBand = count == TBandCount::FourBand;
  if (FourBand == fourBand) return;
  if (fourBand)
    SetFourBandStart();
  else
    SetFiveBandStart();
  FocusFollowsBands();
}

void TfmRes::Image8Click() {
  ChooseBandCount(TBandCount::FourBand);
  AnswerWithResult(TCountSaid::Always);
  Refresh();
}

void TfmRes::Image9Click() {
  ChooseBandCount(TBandCount::FiveBand);
  AnswerWithResult(TCountSaid::Always);
  Refresh();
}

}  // namespace vantorel
