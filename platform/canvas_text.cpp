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
#include <cstdint>
#include <memory>
#include <string>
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

// A text laid out in a font: its glyphs, where they stand and how far they
// advance.
class TShapedText {
 public:
  TShapedText(const QString& text, const QFont& font) : m_layout(text, font) {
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

// A text as the canvases last wrote it in a face, size and scale: its
// advance and cell, and once written a second time whole inside its cell,
// the cell's device pixels in the colours of that writing. A window writes
// the same few texts again and again (the strip's hints, the result line);
// kept, such a text is written again by copying its cell, without shaping
// or drawing anything, and it is exactly what Qt drew. Plain values, no Qt
// objects: the texts may outlive the application object.
struct TKeptText {
  std::string Text;
  std::string FontName;
  int Size = 0;
  int Scale = 1;
  int Advance = 0;  // device pixels
  TCellMetrics Cell{0, 0};
  TColor Colour = clNone;
  TColor Brush = clNone;
  bool Written = false;               // once: a text is kept when it is written again
  std::vector<std::uint32_t> Pixels;  // the device cell, row by row; empty until kept
};

namespace {

class TKeptTexts {
 public:
  // The text in the font at the scale, the most recent now; null when it is
  // not kept.
  TKeptText* Find(std::string_view text, const TFont& font, int scale) {
    const auto found = std::find_if(m_texts.begin(), m_texts.end(), [&](const auto& kept) {
      return kept->Size == font.Size && kept->Scale == scale && kept->Text == text &&
             kept->FontName == font.Name;
    });
    if (found == m_texts.end()) return nullptr;
    std::rotate(found, found + 1, m_texts.end());  // the most recent at the back
    return m_texts.back().get();
  }
  TKeptText& Add(TKeptText kept) {
    m_texts.push_back(std::make_unique<TKeptText>(std::move(kept)));
    Trim();
    return *m_texts.back();
  }
  // Keeps the cell's pixels of a text just written.
  void KeepPixels(TKeptText& kept, std::vector<std::uint32_t> pixels) {
    m_bytes -= kept.Pixels.size() * sizeof(std::uint32_t);
    kept.Pixels = std::move(pixels);
    m_bytes += kept.Pixels.size() * sizeof(std::uint32_t);
    Trim();
  }

 private:
  // A few dozen texts, a quarter of a megabyte of pixels at most; the least
  // recently used go first, never the most recent, which its writer holds.
  static constexpr std::size_t kMostTexts = 64;
  static constexpr std::size_t kMostBytes = std::size_t{256} * 1024;
  void Trim() {
    while (m_texts.size() > 1 && (m_texts.size() > kMostTexts || m_bytes > kMostBytes)) {
      m_bytes -= m_texts.front()->Pixels.size() * sizeof(std::uint32_t);
      m_texts.erase(m_texts.begin());
    }
  }
  std::vector<std::unique_ptr<TKeptText>> m_texts;
  std::size_t m_bytes = 0;
};

// The window draws on one thread.
TKeptTexts& KeptTexts() {
  static TKeptTexts texts;
  return texts;
}

}  // namespace

// Images Qt draws a canvas's texts on, kept so that Qt makes their paint
// engines once rather than at every text: one over the bitmap's pixels,
// and a scratch one where a text is tried first.
struct TTextWriting {
  QImage Target;
  QImage Scratch;
  // The text this canvas shaped last, for the writing that follows its
  // measuring.
  std::unique_ptr<TShapedText> Shaped;
  std::string ShapedText;
  TFont ShapedFont;
  int ShapedScale = 0;
};

namespace {

// Copies the device rectangle `from` of `source` (rows `stride` pixels
// apart) to (to.x, to.y) of the bitmap, cut to the bitmap.
void CopyCell(const std::uint32_t* source, int stride, QRect from, QPoint to, TBitmap& bitmap) {
  const QRect picture(0, 0, bitmap.DeviceWidth(), bitmap.DeviceHeight());
  const QRect shown = QRect(to, from.size()) & picture;
  for (int y = shown.top(); y <= shown.bottom(); ++y) {
    const std::uint32_t* row = source +
                               static_cast<std::ptrdiff_t>(from.top() + y - to.y()) * stride +
                               from.left() + shown.left() - to.x();
    std::copy_n(row, shown.width(),
                bitmap.Bits() + static_cast<std::ptrdiff_t>(y) * picture.width() + shown.left());
  }
}

// Draws the text on a scratch image, the cell on the brush and the room
// around it in a colour no pixel of the text can have; when no pixel of the
// room changed, the text is its cell, and the cell's pixels are kept.
void TryKeeping(TTextWriting& writing, TColor colour, TColor brush, TKeptText& kept,
                const TShapedText& shaped, QSize cellSize, QPoint baseline) {
  const QRect cell(QPoint(0, 0), cellSize);
  const QRect area = cell | shaped.Ink(baseline);
  QImage& scratch = writing.Scratch;
  if (scratch.width() < area.width() || scratch.height() < area.height())
    scratch = QImage(std::max(scratch.width(), area.width()),
                     std::max(scratch.height(), area.height()), QImage::Format_RGB32);
  const QColor room = ToQColor(~colour & 0xFFFFFFu);
  const QPoint shift = -area.topLeft();  // from the cell's corner to the scratch's
  const QRect cellInScratch = cell.translated(shift);
  QPainter painter(&scratch);
  painter.fillRect(QRect(QPoint(0, 0), area.size()), room);
  painter.fillRect(cellInScratch, ToQColor(brush));
  painter.setPen(ToQColor(colour));
  shaped.Draw(painter, baseline + shift);
  painter.end();
  const auto* const scratchBits = reinterpret_cast<const std::uint32_t*>(scratch.constBits());
  const int stride = static_cast<int>(scratch.bytesPerLine() / 4);
  const QRgb untouched = room.rgb();
  // The room is the scratch outside the cell: whole rows above and below
  // it, and the columns left and right of it on its rows.
  const auto untouchedRun = [&](int row, int from, int to) {
    const std::uint32_t* const pixels = scratchBits + static_cast<std::ptrdiff_t>(row) * stride;
    return std::all_of(pixels + from, pixels + to, [&](std::uint32_t p) { return p == untouched; });
  };
  for (int row = 0; row < area.height(); ++row) {
    const bool inside = row < cellInScratch.top() || row > cellInScratch.bottom()
                            ? untouchedRun(row, 0, area.width())
                            : untouchedRun(row, 0, cellInScratch.left()) &&
                                  untouchedRun(row, cellInScratch.right() + 1, area.width());
    if (!inside) return;
  }
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(cell.width()) *
                                    static_cast<std::size_t>(cell.height()));
  for (int row = 0; row < cell.height(); ++row)
    std::copy_n(scratchBits + static_cast<std::ptrdiff_t>(cellInScratch.top() + row) * stride +
                    cellInScratch.left(),
                cell.width(), pixels.data() + static_cast<std::ptrdiff_t>(row) * cell.width());
  kept.Colour = colour;
  kept.Brush = brush;
  KeptTexts().KeepPixels(kept, std::move(pixels));
}

}  // namespace

TCanvas::TCanvas(TBitmap& bitmap) : m_bitmap(bitmap) {}
TCanvas::~TCanvas() = default;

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

// On a canvas that keeps texts, a text is drawn the first time it is
// written: most texts are written once, and trying them first would cost
// every new value that much more. Written again, it is tried on a scratch
// image and kept when its glyphs stay inside its cell, as they nearly
// always do; from then on its cell is copied in the same colours. A text
// whose glyphs reach past its cell is always drawn.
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
  TKeptText* const kept = KeepsTexts ? &Kept(text) : nullptr;
  const int advance = kept != nullptr ? kept->Advance : Shaped(text).Advance();
  const TCellMetrics metrics = kept != nullptr ? kept->Cell : CellMetrics(ToQFont(Font));
  const int width = (advance + scale - 1) / scale;
  const QRect cell(x * scale, y * scale, width * scale, metrics.height * scale);
  const QPoint baseline(0, metrics.ascent * scale);  // from the cell's corner
  const auto keptInTheseColours = [&] {
    return kept != nullptr && !kept->Pixels.empty() && kept->Colour == Font.Color &&
           kept->Brush == Brush.Color;
  };
  if (kept != nullptr && !keptInTheseColours() && std::exchange(kept->Written, true))
    TryKeeping(*m_writing, Font.Color, Brush.Color, *kept, Shaped(text), cell.size(), baseline);
  if (keptInTheseColours()) {
    CopyCell(kept->Pixels.data(), cell.width(), QRect(QPoint(0, 0), cell.size()), cell.topLeft(),
             m_bitmap);
    changed(cell);
    return;
  }

  const TShapedText& shaped = Shaped(text);
  QImage& target = m_writing->Target;
  std::uint32_t* const bits = m_bitmap.Bits();
  if (target.constBits() != reinterpret_cast<const uchar*>(bits) ||
      target.width() != picture.width() || target.height() != picture.height()) {
    target = QImage(reinterpret_cast<uchar*>(bits), picture.width(), picture.height(),
                    static_cast<qsizetype>(picture.width()) * 4, QImage::Format_RGB32);
  }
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
  return ((KeepsTexts ? Kept(text).Advance : Shaped(text).Advance()) + scale - 1) / scale;
}

TKeptText& TCanvas::Kept(std::string_view text) const {
  const int scale = m_bitmap.Scale();
  if (TKeptText* const kept = KeptTexts().Find(text, Font, scale)) return *kept;
  TKeptText kept;
  kept.Text = text;
  kept.FontName = Font.Name;
  kept.Size = Font.Size;
  kept.Scale = scale;
  kept.Advance = Shaped(text).Advance();  // the shaping the writing that follows uses
  kept.Cell = CellMetrics(ToQFont(Font));
  return KeptTexts().Add(std::move(kept));
}

const TShapedText& TCanvas::Shaped(std::string_view text) const {
  if (!m_writing) m_writing = std::make_unique<TTextWriting>();
  TTextWriting& writing = *m_writing;
  if (!writing.Shaped || writing.ShapedText != text || writing.ShapedFont.Name != Font.Name ||
      writing.ShapedFont.Size != Font.Size || writing.ShapedScale != m_bitmap.Scale()) {
    writing.Shaped =
        std::make_unique<TShapedText>(ToQString(text), DeviceFont(Font, m_bitmap.Scale()));
    writing.ShapedText = text;
    writing.ShapedFont = Font;
    writing.ShapedScale = m_bitmap.Scale();
  }
  return *writing.Shaped;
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
