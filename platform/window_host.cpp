#include "platform/window_host.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/accessibility.h"
#include "platform/bitmap.h"
#include "platform/form.h"
#include "platform/image_control.h"
#include "platform/qt_colour.h"

namespace vantorel {

namespace {

// The pixel under the pointer: at fractional scaling a position may fall
// between pixels, and the pixel is the one it lies in, not the nearest.
TPoint ToPoint(const QMouseEvent* event) {
  const QPointF p = event->position();
  return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

std::optional<TMouseButton> ToButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return TMouseButton::mbLeft;
    case Qt::RightButton: return TMouseButton::mbRight;
    case Qt::MiddleButton: return TMouseButton::mbMiddle;
    default: return std::nullopt;  // extra buttons mean nothing here
  }
}

}  // namespace

TWindowHost::TWindowHost(TForm& form) : m_form(form), m_router(form) {
  setMouseTracking(true);  // moves without a button pressed
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);  // keys reach the form
  InstallAccessibility();           // builds nothing until a screen reader asks
  m_form.OnInvalidate = [this](const TRect& area) {
    update(QRect(area.Left, area.Top, area.Width(), area.Height()));
  };
}

TWindowHost::~TWindowHost() {
  m_form.OnInvalidate = nullptr;
  m_form.OnAccessibleChange = nullptr;
}

void TWindowHost::ShowForm() {
  setWindowTitle(QString::fromStdString(m_form.Caption));
  resize(m_form.ClientSize.Width, m_form.ClientSize.Height);
  move(m_form.Position.X, m_form.Position.Y);
  if (m_form.OnShow) m_form.OnShow();
  show();
}

// The window was designed by its outer size. Once the window manager has
// framed the window, the client area is fitted so the outer size matches,
// but never so small that a control is cut off. Without a window manager
// there is no frame and the designed client size stays.
void TWindowHost::FitOuterSize() {
  if (m_sizeFitted || !isVisible()) return;
  const QSize frame = frameGeometry().size() - geometry().size();
  if (frame.isNull()) return;  // not framed (yet); a caption bar alone is a frame
  m_sizeFitted = true;
  const TRect extent = m_form.ControlsExtent();
  resize(std::max(m_form.OuterSize.Width - frame.width(), extent.Right),
         std::max(m_form.OuterSize.Height - frame.height(), extent.Bottom));
}

bool TWindowHost::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::Move:
    case QEvent::Show:
    case QEvent::WindowActivate: FitOuterSize(); break;
    default: break;
  }
  return QWidget::event(event);
}

void TWindowHost::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  for (const QRect& area : event->region()) {
    m_paintedPixels +=
        static_cast<std::uint64_t>(area.width()) * static_cast<std::uint64_t>(area.height());
    painter.fillRect(area, ToQColor(m_form.Color));
  }
  for (const TImage* control : m_form.Controls()) {
    if (!control->Visible() || !control->HasPicture()) continue;
    const TBitmap& picture = control->Picture();
    // A picture shows at its natural size, cut to the control.
    const QRect shown(control->Left(), control->Top(), std::min(picture.Width(), control->Width()),
                      std::min(picture.Height(), control->Height()));
    if (!event->region().intersects(shown)) continue;
    const QImage image(reinterpret_cast<const uchar*>(picture.Bits()), picture.Width(),
                       picture.Height(), picture.Width() * 4, QImage::Format_RGB32);
    painter.drawImage(shown.topLeft(), image, QRect(QPoint(0, 0), shown.size()));
  }
  PaintFocusMarks(painter, event->region());
}

void TWindowHost::resizeEvent(QResizeEvent* event) {
  m_form.ClientSize = {width(), height()};
  QWidget::resizeEvent(event);
}

void TWindowHost::mousePressEvent(QMouseEvent* event) {
  if (const auto button = ToButton(event->button())) m_router.Press(ToPoint(event), *button);
}

void TWindowHost::mouseDoubleClickEvent(QMouseEvent* event) {
  if (const auto button = ToButton(event->button())) m_router.DoublePress(ToPoint(event), *button);
}

void TWindowHost::mouseMoveEvent(QMouseEvent* event) { m_router.Move(ToPoint(event)); }

void TWindowHost::mouseReleaseEvent(QMouseEvent* event) {
  if (const auto button = ToButton(event->button())) m_router.Release(ToPoint(event), *button);
}

}  // namespace vantorel
