#include "platform/window_font.h"

#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <algorithm>
#include <array>
#include <span>

#include "platform/canvas.h"
#include "platform/fonts.h"

namespace vantorel {

namespace {

constexpr std::array<const char*, 3> kWindowFontFaces{"DejaVu Sans Condensed", "Liberation Sans",
                                                      "Arimo"};

constexpr std::array<const char*, 3> kArialFaces{"Liberation Sans", "Arimo", "DejaVu Sans"};

// The first installed of the faces, or "".
std::string FirstInstalled(std::span<const char* const> faces) {
  for (const char* family : faces) {
    if (QFontDatabase::hasFamily(QString::fromLatin1(family))) return std::string(family);
  }
  return std::string();
}

// "Arial" is the legend's and the banner's last resort; Liberation Sans and
// Arimo are drawn to its widths. Naming the stand-in straight away spares Qt
// a search for a face that is not there, and fontconfig a list of fallbacks.
QString ArialFace() {
  static const QString face = [] {
    if (QFontDatabase::hasFamily(QStringLiteral("Arial"))) return QStringLiteral("Arial");
    const std::string standIn = FirstInstalled(kArialFaces);
    return standIn.empty() ? QStringLiteral("Arial") : QString::fromStdString(standIn);
  }();
  return face;
}

}  // namespace

std::string WindowFontFace() {
  // Looked up once: the installed faces do not change while the program runs.
  static const std::string face = FirstInstalled(kWindowFontFaces);
  return face;
}

void LookUpStandInFaces() {
  (void)WindowFontFace();
  (void)ArialFace();
}

int WindowFontPixels(int points) { return std::max(1, (points * 5 + 2) / 4); }

QFont StandInFont(std::string_view name, int points) {
  QFont font;
  if (SameFontName(name, kWindowFontName)) {
    const std::string face = WindowFontFace();
    font = QFont(QString::fromStdString(face.empty() ? std::string("Sans Serif") : face));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(WindowFontPixels(points));
  } else if (SameFontName(name, "Arial")) {
    font = QFont(ArialFace());
    font.setPixelSize(PointsToPixels(points));
  } else {
    font = QFont(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    font.setPixelSize(PointsToPixels(points));
  }
  // Every face here has all the characters the calculator writes (ASCII, "±"
  // and "÷"), so no text needs glyphs from another face: without merging, Qt
  // skips asking fontconfig for each face's list of fallbacks at start-up.
  font.setStyleStrategy(QFont::NoFontMerging);
  return font;
}

}  // namespace vantorel
