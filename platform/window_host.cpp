#include "platform/window_host.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/accessibility.h"
#include "platform/bitmap.h"
#include "platform/form.h"
#include "platform/image_control.h"
#include "platform/key_input.h"
#include "platform/menu_host.h"
#include "platform/qt_colour.h"
#include "platform/screen.h"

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
    // Scaled smoothly, a device pixel at a changed rectangle's edge blends
    // the logical pixels either side of that edge.
    const int margin = m_fractional ? 1 : 0;
    update(QRect(area.Left, area.Top, area.Width(), area.Height())
               .adjusted(-margin, -margin, margin, margin));
  };
  m_form.OnPopupMenu = [this](const TMenu& menu, TPoint at, bool byKey) {
    ShowPopupMenu(*this, menu, mapToGlobal(QPoint(at.X, at.Y)), byKey);
  };
}

TWindowHost::~TWindowHost() {
  m_form.OnInvalidate = nullptr;
  m_form.OnAccessibleChange = nullptr;
  m_form.OnPopupMenu = nullptr;
}

void TWindowHost::ShowForm() {
  setWindowTitle(QString::fromStdString(m_form.Caption));
  resize(m_form.ClientSize.Width, m_form.ClientSize.Height);
  const QPoint designed(m_form.Position.X, m_form.Position.Y);
  const QScreen* screen = QGuiApplication::screenAt(designed);
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen != nullptr) {
    const QRect area = screen->availableGeometry();
    const TPoint place =
        FitOnScreen(m_form.Position, m_form.OuterSize,
                    {area.left(), area.top(), area.right() + 1, area.bottom() + 1});
    move(place.X, place.Y);
  } else {
    move(designed);
  }
  // The native window exists from here on, so its screen can be followed:
  // the scale is set before anything is drawn, and again whenever the
  // window moves to another screen, never from inside a paint.
  create();
  connect(windowHandle(), &QWindow::screenChanged, this, [this](QScreen* now) {
    WatchScreen(now);
    FollowScale();
  });
  WatchScreen(windowHandle()->screen());
  FollowScale();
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

// A screen whose dots per inch change (the desktop's scale set anew) may
// change its device pixel ratio too.
void TWindowHost::WatchScreen(QScreen* screen) {
  disconnect(m_screenWatch);
  if (screen != nullptr)
    m_screenWatch =
        connect(screen, &QScreen::logicalDotsPerInchChanged, this, [this] { FollowScale(); });
}

void TWindowHost::FollowScale() {
  const qreal ratio = devicePixelRatioF();
  m_fractional = ratio != std::floor(ratio);
  m_form.SetScale(DeviceScaleFor(ratio));  // draws the pictures afresh if it changed
}

void TWindowHost::paintEvent(QPaintEvent* event) {
  if (!m_framePainted) {
    // Run once the first frame is out and the events waiting are handled.
    m_framePainted = true;
    QTimer::singleShot(0, this, [this] {
      if (m_form.OnFirstFrame) m_form.OnFirstFrame();
    });
  }
  if (!m_fractional) {
    // One device pixel of a picture for one of the screen: straight on.
    m_client = QImage();
    QPainter painter(this);
    Compose(painter, event->region());
    return;
  }
  // The pictures go into an image of the client area at their own scale,
  // which is then shown whole, cut to the region by the system clip: each
  // device pixel of the screen a weighted blend of the pixels it covers.
  const int scale = m_form.Scale();
  QRegion region = event->region();
  if (m_client.size() != size() * scale) {
    m_client = QImage(size() * scale, QImage::Format_RGB32);
    m_client.setDevicePixelRatio(scale);
    region = rect();
  }
  QPainter client(&m_client);
  client.setClipRegion(region);
  Compose(client, region);
  client.end();
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRectF(rect()), m_client);
}

void TWindowHost::Compose(QPainter& painter, const QRegion& region) {
  for (const QRect& area : region) painter.fillRect(area, ToQColor(m_form.Color));
  for (const TImage* control : m_form.Controls()) {
    if (!control->Visible() || !control->HasPicture()) continue;
    const TBitmap& picture = control->Picture();
    // A picture shows at its natural size, cut to the control.
    const QRect shown(control->Left(), control->Top(), std::min(picture.Width(), control->Width()),
                      std::min(picture.Height(), control->Height()));
    if (!region.intersects(shown)) continue;
    QImage image(reinterpret_cast<const uchar*>(picture.Bits()), picture.DeviceWidth(),
                 picture.DeviceHeight(), static_cast<qsizetype>(picture.DeviceWidth()) * 4,
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(picture.Scale());
    for (const QRect& area : region) {
      const QRect piece = area.intersected(shown);
      if (!piece.isEmpty()) DrawPiece(painter, image, piece, piece.topLeft() - shown.topLeft());
    }
  }
  PaintFocusMarks(painter, region);
}

// Qt's painter hands a blit of more than about a hundred lines to a pool of
// threads, which it starts on first use and lets go after half a minute
// idle; starting them costs milliseconds, far more than any blit of this
// window. So a piece goes on the screen in stripes short enough to stay on
// this thread.
void TWindowHost::DrawPiece(QPainter& painter, const QImage& image, const QRect& piece,
                            QPoint from) {
  constexpr int kStripeDeviceLines = 64;
  const auto scale = static_cast<int>(image.devicePixelRatio());
  const int stripe = std::max(1, kStripeDeviceLines / scale);
  for (int top = 0; top < piece.height(); top += stripe) {
    const int lines = std::min(stripe, piece.height() - top);
    painter.drawImage(
        QRect(piece.left(), piece.top() + top, piece.width(), lines), image,
        QRect(from.x() * scale, (from.y() + top) * scale, piece.width() * scale, lines * scale));
  }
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

// The keyboard: Qt's key events go to the form's key handler, and the
// form's focus indicator is painted above its controls.
void TWindowHost::keyPressEvent(QKeyEvent* event) {
  if (!m_form.OnKeyDown) {
    QWidget::keyPressEvent(event);
    return;
  }
  m_form.OnKeyDown(ToKeyEvent(*event));
  event->accept();
}

bool TWindowHost::focusNextPrevChild(bool) { return false; }

void TWindowHost::contextMenuEvent(QContextMenuEvent* event) {
  event->accept();
  if (event->reason() != QContextMenuEvent::Mouse || !m_form.OnContextMenu) return;
  m_form.OnContextMenu({event->pos().x(), event->pos().y()});
}

void TWindowHost::PaintFocusMarks(QPainter& painter, const QRegion& region) const {
  for (const TRect& mark : m_form.FocusMarks()) {
    const QRect area(mark.Left, mark.Top, mark.Width(), mark.Height());
    if (region.intersects(area)) painter.fillRect(area, ToQColor(clBlack));
  }
}

}  // namespace vantorel
