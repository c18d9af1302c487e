#pragma once
// The Qt widget that puts a TForm on the desktop: it paints the visible
// controls in creation order over the window's colour, repaints only the
// rectangles that changed, hands Qt's pointer events to the form's pointer
// router and its key events to the form's key handler.
//
// On a high-resolution screen the form's pictures own device pixels (the
// form's scale, the screen's device pixel ratio rounded up). At a
// whole-number ratio they go on the screen pixel for pixel; at a fractional
// one the host composes them into an image of the client area at their
// scale and puts that on the screen once, scaled down smoothly. A move to a
// screen of another ratio sets the form's new scale, which draws the
// pictures afresh; the host follows the window's screen, so the scale is
// known before the first paint and never changes during one.

#include <QImage>
#include <QWidget>

#include "platform/pointer_router.h"

class QPainter;
class QScreen;

namespace vantorel {

class TForm;

class TWindowHost : public QWidget {
 public:
  explicit TWindowHost(TForm& form);
  ~TWindowHost() override;

  TPointerRouter& Router() { return m_router; }
  TForm& Form() const { return m_form; }

  // Places the window and shows it, calling the form's OnShow first. The
  // window keeps its designed place where it fits the screen's available
  // area, else it moves just enough to fit.
  void ShowForm();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;
  // Keys go to the form as our own key events (platform/key_input.cpp).
  void keyPressEvent(QKeyEvent* event) override;
  // Tab and Shift+Tab are the form's keys, not Qt's focus chain.
  bool focusNextPrevChild(bool next) override;
  // The right button's menu request goes to the form. The Menu key's own
  // request is left alone: the key itself reaches the form as a key.
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void FitOuterSize();
  // Follows the device pixel ratio of the window's screen.
  void FollowScale();
  void WatchScreen(QScreen* screen);
  // Draws the pictures over the window's colour, in logical coordinates.
  void Compose(QPainter& painter, const QRegion& region);
  // Draws the piece of a picture that lies at `piece` of the client area,
  // `from` being its top-left corner in the picture, in logical pixels.
  static void DrawPiece(QPainter& painter, const QImage& image, const QRect& piece, QPoint from);
  // The form's keyboard focus indicator, above the controls.
  void PaintFocusMarks(QPainter& painter, const QRegion& region) const;

  TForm& m_form;
  TPointerRouter m_router;
  bool m_sizeFitted = false;
  bool m_framePainted = false;
  QMetaObject::Connection m_screenWatch;
  // Whether the screen's device pixel ratio is fractional.
  bool m_fractional = false;
  // At a fractional ratio: the client area at the form's scale, as last
  // composed.
  QImage m_client;
};

}  // namespace vantorel
