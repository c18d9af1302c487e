#pragma once
// A top-level window of the program: caption, designed place and size,
// background colour, its picture controls in creation order and its own
// handlers. Its interface holds no Qt type: a window host shows it on the
// desktop, paints its controls and feeds its pointer router, and the scale
// it starts at comes from the platform's screen module (platform/screen.h).

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/accessible.h"
#include "platform/graphics.h"
#include "platform/key_event.h"
#include "platform/popup_menu.h"

namespace vantorel {

class TImage;

class TForm {
 public:
  TForm();
  virtual ~TForm() = default;
  TForm(const TForm&) = delete;
  TForm& operator=(const TForm&) = delete;

  std::string Caption;
  TPoint Position;   // outer top-left corner on the desktop
  TSize OuterSize;   // with frame and caption bar
  TSize ClientSize;  // the drawing area; the host keeps it current
  TColor Color = clWhite;

  // Device pixels per logical pixel of the window's pictures: set from the
  // primary screen when the window is made, and by the host when the window
  // moves to a screen of another scale. A change calls OnScaleChange, which
  // draws every picture afresh at the new scale.
  int Scale() const { return m_scale; }
  void SetScale(int scale);
  std::function<void()> OnScaleChange;

  std::function<void()> OnShow;  // just before the window is first shown
  // Once, when the first frame is on the screen and the program is idle:
  // the time to prepare what the first input of each kind will need.
  std::function<void()> OnFirstFrame;
  std::function<void(int x, int y)> OnMouseMove;    // pointer over the bare window
  std::function<void(const TKeyEvent&)> OnKeyDown;  // a key pressed in the window
  // Any pointer button pressed anywhere in the window, before the press is
  // routed to a control.
  std::function<void()> OnPointerDown;
  // The right button pressed at a point of the client area: the desktop's
  // request for the window's menu there.
  std::function<void(TPoint at)> OnContextMenu;

  // Shows a popup menu with its top-left corner at a point of the client
  // area; an entry's action runs after the menu closed. Opened by a key, it
  // starts on its first entry. The host listens; without one, nothing shows.
  void PopupMenu(TMenu menu, TPoint at, bool byKey) const {
    if (OnPopupMenu) OnPopupMenu(std::move(menu), at, byKey);
  }
  std::function<void(TMenu, TPoint, bool byKey)> OnPopupMenu;

  // The keyboard focus indicator: rectangles of the client area painted in
  // clBlack above every control. Empty while it is hidden.
  const std::vector<TRect>& FocusMarks() const { return m_focusMarks; }
  // Replaces the marks and repaints where the old and the new ones lie.
  void SetFocusMarks(std::vector<TRect> marks);

  // The controls, bottom first: later controls lie above earlier ones.
  const std::vector<TImage*>& Controls() const { return m_controls; }
  void InsertControl(TImage& control) { m_controls.push_back(&control); }
  // The topmost visible control under the point, or nullptr for bare window.
  TImage* ControlAt(TPoint point) const;
  // The smallest client rectangle that holds every control.
  TRect ControlsExtent() const;

  // The window's description for screen readers; none by default.
  TAccessibleModel* Accessible = nullptr;
  // Set by the platform's accessibility layer only while a screen reader
  // listens; the window reports its changes through NotifyAccessible().
  std::function<void(TAccessibleId, TAccessibleChange)> OnAccessibleChange;
  void NotifyAccessible(TAccessibleId id, TAccessibleChange change) const {
    if (OnAccessibleChange) OnAccessibleChange(id, change);
  }

  // Marks part of the client area for repainting; the host listens.
  void Invalidate(const TRect& area) const {
    if (OnInvalidate) OnInvalidate(area);
  }
  std::function<void(const TRect&)> OnInvalidate;

 private:
  std::vector<TImage*> m_controls;
  int m_scale;
  std::vector<TRect> m_focusMarks;
};

}  // namespace vantorel
