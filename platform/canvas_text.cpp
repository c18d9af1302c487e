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
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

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
  TShapedText(const QString& text, const QFont& font)
      : m_text(text), m_font(font), m_layout(text, font) {
    m_layout.beginLayout();
    m_line = m_layout.createLine();
    m_layout.endLayout();
  }
  bool Is(const QString& text, const QFont& font) const { return m_text == text && m_font == font; }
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
  QString m_text;
  QFont m_font;
  QTextLayout m_layout;
  QTextLine m_line;
};

// What a canvas keeps between texts: the texts it shaped last, the most
// recent at the back (a window writes the same few again and again: the
// strip's hints, the result line), and an image over the bitmap's pixels
// whose paint engine Qt makes once rather than at every text.
struct TTextWriting {
  static constexpr std::size_t kKept = 48;
  std::vector<std::unique_ptr<TShapedText>> Shaped;
  QImage Target;
};

TCanvas::TCanvas(TBitmap& bitmap) : m_bitmap(bitmap) {}
TCanvas::~TCanvas() = default;

const TShapedText& TCanvas::Shaped(std::string_view text, const TFont& font) const {
  if (!m_writing) m_writing = std::make_unique<TTextWriting>();
  auto& kept = m_writing->Shaped;
  const QString qtext = ToQString(text);
  const QFont qfont = DeviceFont(font, m_bitmap.Scale());
  const auto found = std::find_if(kept.begin(), kept.end(),
                                  [&](const auto& shaped) { return shaped->Is(qtext, qfont); });
  if (found != kept.end()) {
    std::rotate(found, found + 1, kept.end());
  } else {
    if (kept.size() == TTextWriting::kKept) kept.erase(kept.begin());
    kept.push_back(std::make_unique<TShapedText>(qtext, qfont));
  }
  return *kept.back();
}

void TCanvas::TextOut(int x, int y, std::string_view text) {
  if (!HaveFonts() || m_bitmap.Empty()) return;
  Write(x, y, Shaped(text, Font));
}

void TCanvas::TextOutWithin(int x, int y, int room, std::string_view text) {
  if (!HaveFonts() || m_bitmap.Empty()) return;
  const int scale = m_bitmap.Scale();
  TFont font = Font;
  while (font.Size > 1 && Shaped(text, font).LogicalAdvance(scale) > room) --font.Size;
  const int size = std::exchange(Font.Size, font.Size);
  Write(x, y, Shaped(text, Font));
  Font.Size = size;
}

void TCanvas::Write(int x, int y, const TShapedText& shaped) {
  const int scale = m_bitmap.Scale();
  // The cell and the baseline are the layout's, in logical pixels; the
  // glyphs are the device font's.
  const TCellMetrics cellMetrics = CellMetrics(ToQFont(Font));
  const int width = shaped.LogicalAdvance(scale);
  const QRect cell(x * scale, y * scale, width * scale, cellMetrics.height * scale);

  // The image over the pixels, made again when they moved or changed size.
  QImage& target = m_writing->Target;
  const auto* const bits = reinterpret_cast<const uchar*>(m_bitmap.Bits());
  if (target.constBits() != bits || target.width() != m_bitmap.DeviceWidth() ||
      target.height() != m_bitmap.DeviceHeight()) {
    target = QImage(reinterpret_cast<uchar*>(m_bitmap.Bits()), m_bitmap.DeviceWidth(),
                    m_bitmap.DeviceHeight(), static_cast<qsizetype>(m_bitmap.DeviceWidth()) * 4,
                    QImage::Format_RGB32);
  }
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
  return Shaped(text, Font).LogicalAdvance(m_bitmap.Scale());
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
