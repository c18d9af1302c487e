// The canvas's text operations, drawn by Qt's raster engine straight into the
// bitmap's pixels.

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <cmath>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/qt_colour.h"
#include "platform/window_font.h"

namespace vantorel {

namespace {

QFont ToQFont(const TFont& font) {
  QFont qfont = StandInFont(font.Name, font.Size);
  // One colour per pixel: text is font colour or background, never a blend.
  qfont.setStyleStrategy(QFont::StyleStrategy(qfont.styleStrategy() | QFont::NoAntialias));
  return qfont;
}

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A text cell is as high as the font's ascent and descent, each rounded up
// to whole pixels as the desktop does: an 8-point sans-serif face gets the
// 13-pixel cell the layout was made for.
struct TCellMetrics {
  int ascent;
  int height;
};

TCellMetrics CellMetrics(const QFont& font) {
  const QFontMetricsF metrics(font);
  const auto ascent = static_cast<int>(std::ceil(metrics.ascent()));
  const auto descent = static_cast<int>(std::ceil(metrics.descent()));
  return {ascent, ascent + descent};
}

// The face as drawn on a bitmap of the scale: at scale 1 the font itself,
// one colour per pixel; at scale N the same face at N times the pixel size
// with smoothed, greyscale edges (colour fringes would show once the window
// is scaled).
QFont DeviceFont(const TFont& font, int scale) {
  QFont qfont = ToQFont(font);
  if (scale > 1) {
    qfont.setPixelSize(qfont.pixelSize() * scale);
    qfont.setStyleStrategy(
        QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
  }
  return qfont;
}

// A text's advance in logical pixels, rounded up so the cell holds it.
int LogicalAdvance(const QFontMetrics& deviceMetrics, const QString& text, int scale) {
  const int advance = deviceMetrics.horizontalAdvance(text);
  return (advance + scale - 1) / scale;
}

// Text needs the desktop's font machinery, which exists only once the
// application object does; without it there is no text to measure or draw.
bool HaveFonts() { return qGuiApp != nullptr; }

}  // namespace

void TCanvas::TextOut(int x, int y, std::string_view text) {
  if (!HaveFonts() || m_bitmap.Empty()) return;
  const int scale = m_bitmap.Scale();
  const QString qtext = ToQString(text);
  // The cell and the baseline are the layout's, in logical pixels; the
  // glyphs are the device font's.
  const QFont layoutFont = ToQFont(Font);
  const TCellMetrics cellMetrics = CellMetrics(layoutFont);
  const QFont font = scale == 1 ? layoutFont : DeviceFont(Font, scale);
  const QFontMetrics metrics(font);
  const int width = LogicalAdvance(metrics, qtext, scale);
  const QRect cell(x * scale, y * scale, width * scale, cellMetrics.height * scale);

  QImage target(reinterpret_cast<uchar*>(m_bitmap.Bits()), m_bitmap.DeviceWidth(),
                m_bitmap.DeviceHeight(), static_cast<qsizetype>(m_bitmap.DeviceWidth()) * 4,
                QImage::Format_RGB32);
  QPainter painter(&target);
  painter.fillRect(cell, ToQColor(Brush.Color));
  painter.setFont(font);
  painter.setPen(ToQColor(Font.Color));
  const QPoint baseline(x * scale, (y + cellMetrics.ascent) * scale);
  painter.drawText(baseline, qtext);
  painter.end();

  // Glyphs may reach a little past their cell (italic overhangs, accents).
  const QRect touched = cell.united(metrics.boundingRect(qtext).translated(baseline));
  m_bitmap.Changed(m_bitmap.ToLogical(
      {touched.left(), touched.top(), touched.right() + 1, touched.bottom() + 1}));
}

int TCanvas::TextWidth(std::string_view text) const {
  if (!HaveFonts()) return 0;
  const int scale = m_bitmap.Scale();
  return LogicalAdvance(QFontMetrics(DeviceFont(Font, scale)), ToQString(text), scale);
}

int TCanvas::FontAscent() const {
  if (!HaveFonts()) return 0;
  return CellMetrics(ToQFont(Font)).ascent;
}

int TCanvas::TextHeight(std::string_view text) const {
  (void)text;  // every text of a font has the font's full height
  if (!HaveFonts()) return 0;
  return CellMetrics(ToQFont(Font)).height;
}

}  // namespace vantorel
