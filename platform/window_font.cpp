#include "platform/window_font.h"

#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>

#include "platform/canvas.h"
#include "platform/fonts.h"

namespace vantorel {

namespace {

constexpr std::array<const char*, 3> kWindowFontFaces{"DejaVu Sans Condensed", "Liberation Sans",
                                                      "Arimo"};

// "Arial" is the legend's and the banner's last resort; Liberation Sans and
// Arimo are drawn to its widths.
void InsertSubstitutes() {
  static const bool inserted = [] {
    QFont::insertSubstitutions("Arial", {"Liberation Sans", "Arimo", "DejaVu Sans"});
    return true;
  }();
  (void)inserted;
}

}  // namespace

std::string WindowFontFace() {
  // Looked up once: the installed faces do not change while the program runs.
  static const std::string face = [] {
    for (const char* family : kWindowFontFaces) {
      if (QFontDatabase::hasFamily(QString::fromLatin1(family))) return std::string(family);
    }
    return std::string();
  }();
  return face;
}

int WindowFontPixels(int points) { return std::max(1, (points * 5 + 2) / 4); }

QFont StandInFont(std::string_view name, int points) {
  if (SameFontName(name, kWindowFontName)) {
    const std::string face = WindowFontFace();
    QFont font(QString::fromStdString(face.empty() ? std::string("Sans Serif") : face));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(WindowFontPixels(points));
    return font;
  }
  InsertSubstitutes();
  QFont font(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
  font.setPixelSize(PointsToPixels(points));
  return font;
}

}  // namespace vantorel
