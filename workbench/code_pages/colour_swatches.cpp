#include "workbench/code_pages/colour_swatches.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "core/code/colour_names.h"
#include "core/code/colour_table.h"
#include "core/messages/translation.h"
#include "workbench/form_fields.h"

namespace vantorel::pages {

QString ColourText(int row) { return Qs(Tr(std::string(ColourName(row)).c_str())); }

namespace {

QColor SwatchColour(int row) {
  // The calculator has no pink swatch (its window reads no printed code).
  if (row == rows::Pink) return {255, 182, 193};
  const TColor color = kPaintColors.at(static_cast<std::size_t>(row));
  return {static_cast<int>(color & 0xFFU), static_cast<int>((color >> 8) & 0xFFU),
          static_cast<int>((color >> 16) & 0xFFU)};
}

}  // namespace

namespace {

// A swatch drawn where it is shown, not a picture scaled there: its edges
// fall on the screen's pixels at any scale (at 1.5 a 16-pixel picture
// drawn at half a pixel blurs its outline into the colour).
class TSwatchEngine final : public QIconEngine {
 public:
  TSwatchEngine(QColor fill, QColor outline, QString mark = {})
      : fill_(fill), outline_(outline), mark_(std::move(mark)) {}
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode /*mode*/,
             QIcon::State /*state*/) override {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    // The rectangle in the screen's pixels, then a whole pixel of outline
    // (two from a scale of 2), so both edges are sharp.
    const qreal ratio = painter->device()->devicePixelRatioF();
    const QTransform toDevice = painter->worldTransform() * QTransform::fromScale(ratio, ratio);
    const QRect device = toDevice.mapRect(QRectF(rect)).toAlignedRect();
    const int border = std::max(1, static_cast<int>(ratio));
    painter->resetTransform();
    painter->scale(1 / ratio, 1 / ratio);
    painter->fillRect(device, outline_);
    painter->fillRect(device.adjusted(border, border, -border, -border), fill_);
    painter->restore();
    if (!mark_.isEmpty()) {
      painter->save();
      painter->setPen(outline_);
      painter->drawText(rect, Qt::AlignCenter, mark_);
      painter->restore();
    }
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    paint(&painter, QRect(QPoint(), size), mode, state);
    return picture;
  }
  QIconEngine* clone() const override { return new TSwatchEngine(fill_, outline_, mark_); }

 private:
  QColor fill_, outline_;
  QString mark_;  // drawn in the middle: ? for a band that cannot be read
};

}  // namespace

QIcon SwatchIcon(int row) {
  return QIcon(
      new TSwatchEngine(SwatchColour(row), QApplication::palette().color(QPalette::WindowText)));
}

QIcon UnreadSwatchIcon() {
  const QPalette palette = QApplication::palette();
  return QIcon(new TSwatchEngine(palette.color(QPalette::Base), palette.color(QPalette::WindowText),
                                 QStringLiteral("?")));
}

}  // namespace vantorel::pages
