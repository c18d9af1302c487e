// A change of scale: the window moved to a screen with another device pixel
// ratio. Every picture is drawn afresh from its geometry at the new scale,
// never stretched, so it stays sharp; the banner is written again, and the
// refresh then draws the band count, the bands, the result line, the strip
// and the focus marks from the state, as on any other change.

#include "platform/command_line.h"
#include "ui/main_form.h"

namespace vantorel {

void TfmRes::FormScaleChange() {
  LoadPictures();
  Blank(Image10);
  Blank(Image11);
  if (ParamCount() == 0) DrawBanner();
  Blank(Image12);
  FrameResultBox();
  // The fresh pictures show the 5-band template, a blank strip and an empty
  // box; what the state adds to them is drawn as on any change. Screen
  // readers hear of nothing: only the pixels changed.
  const TKeyFocus focus = m_shown.Focus;
  ForgetShown();
  m_shown.Focus = focus;
  Draw();
}

void TfmRes::Blank(TImage& control) {
  if (control.HasPicture())
    control.AssignPicture(TBitmap(control.Width(), control.Height(), Scale()));
}

}  // namespace vantorel
