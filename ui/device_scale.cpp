// A change of scale: the window moved to a screen with another device pixel
// ratio. Every picture is drawn afresh from its geometry at the new scale,
// never stretched, so it stays sharp; the view is then drawn onto the fresh
// pictures from nothing, as at the start. Screen readers hear of nothing:
// only the pixels changed.

#include "ui/main_form.h"

namespace vantorel {

void TfmRes::FormScaleChange() {
  LoadPictures();
  m_drawn.reset();
  Refresh();
}

}  // namespace vantorel
