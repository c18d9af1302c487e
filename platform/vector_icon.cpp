#include "platform/vector_icon.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>

#include "platform/qt_colour.h"

namespace vantorel {

namespace {

constexpr int kSmoothFrom = 48;

QRectF ToQRect(const TIconRect& r) { return {r.X, r.Y, r.Width, r.Height}; }

QImage Render(const TVectorIcon& icon, int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  // Small sizes are pixel art, each pixel one colour, as a hand-drawn icon
  // of that size is: smoothed edges there only blur the bands together.
  painter.setRenderHint(QPainter::Antialiasing, size >= kSmoothFrom);
  painter.setPen(Qt::NoPen);
  const double scale = size / icon.DesignSize;
  painter.scale(scale, scale);
  const double middle = icon.DesignSize / 2;
  painter.translate(middle, middle);
  painter.rotate(icon.TurnDegrees);
  painter.translate(-middle, -middle);
  for (const TIconRect& r : icon.Under) painter.fillRect(ToQRect(r), ToQColor(r.Colour));

  QPainterPath body;
  body.addRoundedRect(ToQRect(icon.Body), icon.BodyRadius, icon.BodyRadius);
  painter.save();
  painter.setClipPath(body);
  painter.fillRect(ToQRect(icon.Body), ToQColor(icon.Body.Colour));
  for (const TIconRect& r : icon.OnBody) painter.fillRect(ToQRect(r), ToQColor(r.Colour));
  painter.restore();
  // The outline covers the clipped edge, which would otherwise show a
  // fringe where the body's smoothed clip meets the leads.
  // Never thinner than a pixel, or it breaks up.
  painter.setPen(QPen(ToQColor(icon.OutlineColour), std::max(icon.OutlineWidth, 1.0 / scale)));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(body);
  painter.end();
  return image;
}

}  // namespace

bool SaveIconPng(const TVectorIcon& icon, int size, const std::string& path) {
  return Render(icon, size).save(QString::fromStdString(path), "PNG");
}

std::vector<std::uint32_t> IconPixels(const TVectorIcon& icon, int size) {
  const QImage image = Render(icon, size);
  std::vector<std::uint32_t> pixels;
  pixels.reserve(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
  for (int y = 0; y < size; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
    pixels.insert(pixels.end(), row, row + size);
  }
  return pixels;
}

void SetApplicationIcon(std::span<const TIconImage> images) {
  QIcon qicon;
  for (const TIconImage& image : images) {
    // The pixels stay where the build put them; the pixmap takes a copy.
    const QImage shown(reinterpret_cast<const uchar*>(image.Pixels), image.Size, image.Size,
                       static_cast<qsizetype>(image.Size) * 4, QImage::Format_ARGB32_Premultiplied);
    qicon.addPixmap(QPixmap::fromImage(shown));
  }
  QGuiApplication::setWindowIcon(qicon);
}

}  // namespace vantorel
