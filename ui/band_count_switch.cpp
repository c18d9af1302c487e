// The band-count switch: a fresh resistor template, the third column's
// swatches, the fourth column's visibility, the button icons and the core's
// starting state change together. Every picture is an independent copy, so
// painting the resistor never alters a template.

#include "core/colour_code.h"
#include "ui/main_form.h"

namespace vantorel {

void TfmRes::Image8Click() {
  if (FourBand) return;
  Image8.AssignPicture(Image13);  // grey 4-band: now shown
  Image9.AssignPicture(Image16);  // coloured 5-band: now selectable
  Image4.AssignPicture(Image5);   // the third band is the multiplier
  Image1.AssignPicture(Image17);
  Image5.SetVisible(false);
  SetFourBandStart();
  ShowResult();
  FocusAfterSwitch();
  AnnounceSwitch();
}

void TfmRes::Image9Click() {
  if (!FourBand) return;
  Image8.AssignPicture(Image14);  // coloured 4-band
  Image9.AssignPicture(Image15);  // grey 5-band
  Image1.AssignPicture(Image18);
  Image5.SetVisible(true);
  Image4.AssignPicture(Image3);  // the third band is a digit again
  SetFiveBandStart();
  ShowResult();
  FocusAfterSwitch();
  AnnounceSwitch();
}

}  // namespace vantorel
