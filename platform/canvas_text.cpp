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
#include <string_view>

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
    qfont.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias |
                                                QFont::NoSubpixelAntialias |
                                                (qfont.styleStrategy() & QFont::NoFontMerging)));
  }
  return qfont;
}

// Text needs the desktop's font machinery, which exists only once the
// application object does; without it there is no text to measure or draw.
bool HaveFonts() { return qGuiApp != nullptr; }

// A text laid out in a font: its glyphs, where they stand and how far they
// advance.
class TShapedText {
 public:
  // The font's face alone where it has every character of the text, else
  // with the installed faces merged in (FontForText).
  TShapedText(const QString& text, const QFont& font) : m_layout(text, FontForText(font, text)) {
    m_layout.beginLayout();
    m_line = m_layout.createLine();
    m_layout.endLayout();
  }
  // In device pixels, rounded as Qt's font metrics round it.
  int Advance() const { return qRound(m_line.naturalTextWidth()); }
  // The device pixels the glyphs' boxes cover with the baseline at
  // `baseline`, which may reach a little past the cell (italic overhangs,
  // accents) though their ink seldom does.
  QRect Ink(QPoint baseline) const {
    QRectF ink;
    for (const QGlyphRun& run : m_line.glyphRuns()) ink |= run.boundingRect();
    return ink.translated(Top(baseline)).toAlignedRect();
  }
  void Draw(QPainter& painter, QPoint baseline) const { m_line.draw(&painter, Top(baseline)); }

 private:
  QPointF Top(QPoint baseline) const {
    return {double(baseline.x()), baseline.y() - m_line.ascent()};
  }
  QTextLayout m_layout;
  QTextLine m_line;
};

}  // namespace

TCanvas::TCanvas(TBitmap& bitmap) : m_bitmap(bitmap) {}

void TCanvas::TextOut(int x, int y, std::string_view text) {
  if (!HaveFonts() || m_bitmap.Empty()) return;
  Write(x, y, text);
}

void TCanvas::TextOutWithin(int x, int y, int room, std::string_view text) {
  if (!HaveFonts() || m_bitmap.Empty()) return;
  const int size = Font.Size;
  while (Font.Size > 1 && TextWidth(text) > room) --Font.Size;
  Write(x, y, text);
  Font.Size = size;
}

void TCanvas::Write(int x, int y, std::string_view text) {
  const int scale = m_bitmap.Scale();
  const QRect picture(0, 0, m_bitmap.DeviceWidth(), m_bitmap.DeviceHeight());
  const auto changed = [&](QRect area) {
    area &= picture;
    if (!area.isEmpty())
      m_bitmap.Changed(
          m_bitmap.ToLogical({area.left(), area.top(), area.right() + 1, area.bottom() + 1}));
  };
  // The cell and the baseline are the layout's, in logical pixels; the
  // glyphs are the device font's.
  const TShapedText shaped(ToQString(text), DeviceFont(Font, scale));
  const TCellMetrics metrics = CellMetrics(ToQFont(Font));
  const int width = (shaped.Advance() + scale - 1) / scale;
  const QRect cell(x * scale, y * scale, width * scale, metrics.height * scale);
  const QPoint baseline(0, metrics.ascent * scale);  // from the cell's corner
  QImage target(reinterpret_cast<uchar*>(m_bitmap.Bits()), picture.width(), picture.height(),
                static_cast<qsizetype>(picture.width()) * 4, QImage::Format_RGB32);
  QPainter painter(&target);
  painter.fillRect(cell, ToQColor(Brush.Color));
  painter.setPen(ToQColor(Font.Color));
  shaped.Draw(painter, cell.topLeft() + baseline);
  painter.end();
  changed(cell | shaped.Ink(cell.topLeft() + baseline));
}

int TCanvas::TextWidth(std::string_view text) const {
  if (!HaveFonts()) return 0;
  const int scale = m_bitmap.Scale();
  const TShapedText shaped(ToQString(text), DeviceFont(Font, scale));
  return (shaped.Advance() + scale - 1) / scale;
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
