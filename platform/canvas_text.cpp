// The canvas's text operations, drawn by Qt's raster engine straight into the
// bitmap's pixels.

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QTextLayout>
#include <cmath>
#include <memory>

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

// Text needs the desktop's font machinery, which exists only once the
// application object does; without it there is no text to measure or draw.
bool HaveFonts() { return qGuiApp != nullptr; }

}  // namespace

// A text laid out once in a font: its glyphs, where they stand and how far
// they advance. Measuring and drawing a text both use it, so a text is
// shaped once however it is used.
class TShapedText {
 public:
  TShapedText(const QString& text, const QFont& font) : m_layout(text, font) {
    m_layout.beginLayout();
    m_line = m_layout.createLine();
    m_layout.endLayout();
  }
  // In device pixels, rounded as Qt's font metrics round it.
  int Advance() const { return qRound(m_line.naturalTextWidth()); }
  // In logical pixels, rounded up so the cell holds the text.
  int LogicalAdvance(int scale) const { return (Advance() + scale - 1) / scale; }
  // Draws the glyphs with their baseline at `baseline`; answers the device
  // pixels their ink covers, which may reach a little past the cell
  // (italic overhangs, accents).
  QRect Draw(QPainter& painter, QPoint baseline) const {
    const QPointF top(baseline.x(), baseline.y() - m_line.ascent());
    m_line.draw(&painter, top);
    QRectF ink;
    for (const QGlyphRun& run : m_line.glyphRuns()) ink |= run.boundingRect();
    return ink.translated(top).toAlignedRect();
  }

 private:
  QTextLayout m_layout;
  QTextLine m_line;
};

void TCanvas::TextOut(int x, int y, std::string_view text) {
  if (!HaveFonts() || m_bitmap.Empty()) return;
  const int scale = m_bitmap.Scale();
  const QFont font = DeviceFont(Font, scale);
  Write(x, y, TShapedText(ToQString(text), font));
}

void TCanvas::TextOutWithin(int x, int y, int room, std::string_view text) {
  if (!HaveFonts() || m_bitmap.Empty()) return;
  const int scale = m_bitmap.Scale();
  const QString qtext = ToQString(text);
  const int size = Font.Size;
  auto shaped = std::make_unique<TShapedText>(qtext, DeviceFont(Font, scale));
  while (Font.Size > 1 && shaped->LogicalAdvance(scale) > room) {
    --Font.Size;
    shaped = std::make_unique<TShapedText>(qtext, DeviceFont(Font, scale));
  }
  Write(x, y, *shaped);
  Font.Size = size;
}

void TCanvas::Write(int x, int y, const TShapedText& shaped) {
  const int scale = m_bitmap.Scale();
  // The cell and the baseline are the layout's, in logical pixels; the
  // glyphs are the device font's.
  const TCellMetrics cellMetrics = CellMetrics(ToQFont(Font));
  const int width = shaped.LogicalAdvance(scale);
  const QRect cell(x * scale, y * scale, width * scale, cellMetrics.height * scale);

  QImage target(reinterpret_cast<uchar*>(m_bitmap.Bits()), m_bitmap.DeviceWidth(),
                m_bitmap.DeviceHeight(), static_cast<qsizetype>(m_bitmap.DeviceWidth()) * 4,
                QImage::Format_RGB32);
  QPainter painter(&target);
  painter.fillRect(cell, ToQColor(Brush.Color));
  painter.setPen(ToQColor(Font.Color));
  const QRect ink = shaped.Draw(painter, QPoint(x * scale, (y + cellMetrics.ascent) * scale));
  painter.end();

  const QRect touched = cell.united(ink);
  m_bitmap.Changed(m_bitmap.ToLogical(
      {touched.left(), touched.top(), touched.right() + 1, touched.bottom() + 1}));
}

int TCanvas::TextWidth(std::string_view text) const {
  if (!HaveFonts()) return 0;
  const int scale = m_bitmap.Scale();
  return TShapedText(ToQString(text), DeviceFont(Font, scale)).LogicalAdvance(scale);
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
