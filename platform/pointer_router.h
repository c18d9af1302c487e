#pragma once
// Turns the pointer events of one window into calls of its controls'
// handlers, by the desktop rules the calculator was designed for:
//
// - A left press captures the pointer for the control under it, or for the
//   bare window: until the release, every move goes there, with coordinates
//   that may be negative or beyond its size, and no other handler is called.
// - A click is a left press and release over the same control. The second
//   press of a double click captures like a press but clicks nothing.
// - The right and middle buttons neither capture nor click.
// - Without capture, a move goes to the topmost visible control under the
//   pointer, or to the window's own handler over bare window; hidden
//   controls let it through. Moves outside the client area are not ours.
//
// It knows nothing of Qt: the window host feeds it, and tests feed it
// synthetic events directly.

#include "platform/graphics.h"

namespace vantorel {

class TForm;
class TImage;

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

class TPointerRouter {
 public:
  explicit TPointerRouter(TForm& form) : m_form(form) {}

  // Positions are in the window's client coordinates.
  void Press(TPoint position, TMouseButton button);
  void DoublePress(TPoint position, TMouseButton button);
  void Move(TPoint position);
  void Release(TPoint position, TMouseButton button);

 private:
  void StartCapture(TPoint position, bool clickable);
  void MoveOver(TImage* control, TPoint position) const;

  TForm& m_form;
  bool m_captured = false;
  TImage* m_captureControl = nullptr;  // nullptr: the bare window holds it
  bool m_clickArmed = false;
};

}  // namespace vantorel
