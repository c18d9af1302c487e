#include "platform/pointer_router.h"

#include "platform/form.h"
#include "platform/image_control.h"

namespace vantorel {

void TPointerRouter::Press(TPoint position, TMouseButton button) {
  if (m_form.OnPointerDown) m_form.OnPointerDown();
  if (button == TMouseButton::mbLeft) StartCapture(position, true);
}

void TPointerRouter::DoublePress(TPoint position, TMouseButton button) {
  if (m_form.OnPointerDown) m_form.OnPointerDown();
  if (button == TMouseButton::mbLeft) StartCapture(position, false);
}

// A left press while the pointer is still held can only mean that the
// desktop lost the release (the window lost focus mid-drag, say): the new
// press starts afresh rather than leaving the window deaf to clicks.
void TPointerRouter::StartCapture(TPoint position, bool clickable) {
  m_captured = true;
  m_captureControl = m_form.ControlAt(position);
  m_clickArmed = clickable && m_captureControl != nullptr;
}

void TPointerRouter::Move(TPoint position) {
  if (m_captured) {
    MoveOver(m_captureControl, position);
    return;
  }
  const TRect client{0, 0, m_form.ClientSize.Width, m_form.ClientSize.Height};
  if (!client.Contains(position)) return;
  MoveOver(m_form.ControlAt(position), position);
}

void TPointerRouter::MoveOver(TImage* control, TPoint position) const {
  if (control == nullptr) {
    if (m_form.OnMouseMove) m_form.OnMouseMove(position.X, position.Y);
  } else if (control->OnMouseMove) {
    control->OnMouseMove(position.X - control->Left(), position.Y - control->Top());
  }
}

void TPointerRouter::Release(TPoint position, TMouseButton button) {
  if (button != TMouseButton::mbLeft || !m_captured) return;
  TImage* const control = m_captureControl;
  const bool click = m_clickArmed && control->Visible() && control->BoundsRect().Contains(position);
  m_captured = false;
  m_captureControl = nullptr;
  m_clickArmed = false;
  if (click && control->OnClick) control->OnClick();
}

}  // namespace vantorel
