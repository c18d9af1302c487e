/*
 * Keeps a window's scale, controls and focus marks, and reports changes through callbacks.
 */
#include "platform/form.h"

#include "platform/image_control.h"
#include "platform/screen.h"

namespace vantorel {

TForm::TForm() : m_scale(PrimaryScreenScale()) {}

void TForm::SetScale(int scale) {
  if (scale < 1 || scale == m_scale) return;
  // Stored before the call, so the handler already reads the new scale.
  m_scale = scale;
  if (OnScaleChange) OnScaleChange();
}

TImage* TForm::ControlAt(TPoint point) const {
  for (auto it = m_controls.rbegin(); it != m_controls.rend(); ++it) {
    if ((*it)->Visible() && (*it)->BoundsRect().Contains(point)) return *it;
  }
  return nullptr;
}

TRect TForm::ControlsExtent() const {
  TRect extent;
  for (const TImage* control : m_controls) {
    // Hidden controls add nothing; with none visible, the default rectangle is returned.
    if (control->Visible()) extent = extent.Union(control->BoundsRect());
  }
  return extent;
}

void TForm::SetFocusMarks(std::vector<TRect> marks) {
  if (marks == m_focusMarks) return;
  // The old areas must be invalidated before the move below discards them.
  for (const TRect& area : m_focusMarks) Invalidate(area);
  m_focusMarks = std::move(marks);
  for (const TRect& area : m_focusMarks) Invalidate(area);
}

}  // namespace vantorel
