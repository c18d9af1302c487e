// The texts of every language the catalogues are written in are drawn with
// their own glyphs, never the missing glyph (an empty box): in the window's
// face and in the "Arial" stand-in, at 1x and at 2x. Letters of the scripts
// the carried face covers come from it, without merging other faces in;
// Chinese and Japanese come from an installed CJK face (Debian's
// fonts-noto-cjk, which scripts/install-deps installs for the tests).

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QSize>
#include <QString>
#include <QTextLayout>
#include <cmath>
#include <string>

#include "platform/bitmap.h"
#include "platform/window_font.h"
#include "tests/support/named_param.h"

namespace vantorel {
namespace {

// Texts in UTF-8 (the no-break spaces escaped, to be seen).
struct TScriptCase {
  const char* name;
  const char* Text;
  bool CarriedFaceHasIt;  // every character in the cut of DejaVu Sans Condensed
};

const TScriptCase kScripts[] = {
    {"GermanQuotes", "„X“ ist nicht R, K, M oder G.", true},
    {"FrenchSpaces", "«\u00A04K7\u00A0» n’est pas une valeur\u202F!", true},
    {"Polish", "Zażółć gęślą jaźń Łódź", true},
    {"Czech", "Příliš žluťoučký kůň úpěl ďábelské ódy", true},
    {"Turkish", "Işık ığdır İstanbul ŞĞ", true},
    {"Romanian", "Șase țări", true},
    {"Russian", "Съешь же ещё «булок» № 5", true},
    {"Ukrainian",
     "Ґанок, їжак, є, "
     "мʼята, Івасик",
     true},
    {"Japanese", "抵抗値は「4K7」です。キロオーム", false},
    {"Chinese", "电阻：红、紫、黄。", false},
};

class CanvasScripts : public ::testing::TestWithParam<TScriptCase> {};

// Qt's layout of `text` in `font` (merging allowed): where the glyph index
// of a run is 0, the missing glyph, the face of that run; and the width in
// whole pixels.
struct TLaidOut {
  std::string Missing;
  int Width = 0;
};

TLaidOut LaidOut(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  TLaidOut laidOut{"", qRound(line.naturalTextWidth())};
  for (const QGlyphRun& run : line.glyphRuns()) {
    for (const quint32 glyph : run.glyphIndexes()) {
      if (glyph == 0) laidOut.Missing += " in " + run.rawFont().familyName().toStdString();
    }
  }
  return laidOut;
}

// The font a text of the case is drawn in at 1x, as the canvas asks for it,
// with other faces merged in: the reference, which draws what Qt draws best.
QFont Merged(const char* name) {
  QFont font = StandInFont(name, 8);
  font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias));
  return font;
}

// Qt's own drawText of `text` in `font` in red on white, the baseline at
// `baseline` from the top-left corner.
QImage DrawnByQt(const QString& text, const QFont& font, QSize size, int baseline) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(QColor(255, 0, 0));
  painter.drawText(QPoint(0, baseline), text);
  return image;
}

// The canvas's baseline in a cell of the font at 1x: its ascent rounded up.
int Ascent(const QFont& font) { return static_cast<int>(std::ceil(QFontMetricsF(font).ascent())); }

int Differing(const TBitmap& bitmap, const QImage& expected) {
  int differ = 0;
  for (int y = 0; y < bitmap.DeviceHeight(); ++y)
    for (int x = 0; x < bitmap.DeviceWidth(); ++x)
      differ += TBitmap::FromNative(expected.pixel(x, y)) != bitmap.DevicePixel(x, y) ? 1 : 0;
  return differ;
}

// In each face, at 1x, the canvas draws what Qt draws with every installed
// face merged in, whose layout has no missing glyph; and the text's width is
// that layout's, so a text fitted to its room is fitted whole.
TEST_P(CanvasScripts, DrawnWithTheirOwnGlyphs) {
  const TScriptCase& sample = GetParam();
  const QString text = QString::fromUtf8(sample.Text);
  for (const char* name : {"MS Sans Serif", "Arial"}) {
    SCOPED_TRACE(name);
    const QFont reference = Merged(name);
    const TLaidOut laidOut = LaidOut(text, reference);
    ASSERT_EQ(laidOut.Missing, "")
        << "no installed face draws every character; scripts/install-deps test installs "
           "fonts-noto-cjk";
    TBitmap bitmap(360, 20);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Font.Name = name;
    canvas.Font.Color = clRed;
    canvas.TextOut(0, 0, sample.Text);
    EXPECT_EQ(Differing(bitmap, DrawnByQt(text, reference, {360, 20}, Ascent(reference))), 0);
    EXPECT_EQ(canvas.TextWidth(sample.Text), laidOut.Width);
  }
}

// At 2x the canvas draws the face at twice the size, smoothed: what Qt
// draws so with every installed face merged in, on the 1x baseline doubled.
TEST_P(CanvasScripts, DrawnWithTheirOwnGlyphsAtTwo) {
  const TScriptCase& sample = GetParam();
  const QString text = QString::fromUtf8(sample.Text);
  QFont reference = StandInFont("MS Sans Serif", 8);
  const int baseline = 2 * Ascent(reference);
  reference.setPixelSize(2 * reference.pixelSize());
  reference.setStyleStrategy(
      QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
  ASSERT_EQ(LaidOut(text, reference).Missing, "");
  TBitmap bitmap(360, 20, 2);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Font.Color = clRed;
  canvas.TextOut(0, 0, sample.Text);
  EXPECT_EQ(Differing(bitmap, DrawnByQt(text, reference, {720, 40}, baseline)), 0);
}

// Merging costs fontconfig's list of fallbacks, so it is asked only for a
// text the face lacks a character of: the result line and the languages of
// the carried face's scripts are drawn from the face alone.
TEST_P(CanvasScripts, MergesOnlyWhereTheFaceLacksACharacter) {
  const TScriptCase& sample = GetParam();
  const QFont font = FontForText(StandInFont("MS Sans Serif", 8), QString::fromUtf8(sample.Text));
  EXPECT_EQ((font.styleStrategy() & QFont::NoFontMerging) != 0, sample.CarriedFaceHasIt);
}

INSTANTIATE_TEST_SUITE_P(Languages, CanvasScripts, ::testing::ValuesIn(kScripts), test::ByName());

TEST(CanvasScripts, TheResultLineIsDrawnFromTheFaceAlone) {
  const QFont font =
      FontForText(StandInFont("MS Sans Serif", 8), QString::fromUtf8("162K Ohm   \u00B1 1%"));
  EXPECT_NE(font.styleStrategy() & QFont::NoFontMerging, 0);
}

// A character no installed face has (U+0378 is unassigned) is drawn as the
// face's missing glyph, and the letters around it are drawn whole: the
// picture is what the face alone draws, and as wide.
TEST(CanvasScripts, ACharacterNoFaceHasIsTheMissingGlyph) {
  const char* text = "ab\u0378cd";
  QFont alone = StandInFont("MS Sans Serif", 8);
  alone.setStyleStrategy(QFont::StyleStrategy(alone.styleStrategy() | QFont::NoAntialias));
  const QString qtext = QString::fromUtf8(text);
  const TLaidOut laidOut = LaidOut(qtext, alone);
  ASSERT_NE(laidOut.Missing, "");
  TBitmap bitmap(80, 20);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Font.Color = clRed;
  canvas.TextOut(0, 0, text);
  EXPECT_EQ(Differing(bitmap, DrawnByQt(qtext, alone, {80, 20}, Ascent(alone))), 0);
  EXPECT_EQ(canvas.TextWidth(text), laidOut.Width);
}

}  // namespace
}  // namespace vantorel
