#include "platform/window_font.h"

#include <fontconfig/fontconfig.h>

#include <QByteArray>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstdio>

#include "core/messages/translation.h"
#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/identity.h"

namespace vantorel {

namespace {

std::span<const unsigned char>& GivenWindowFace() {
  static std::span<const unsigned char> face;
  return face;
}

// The family of the window face the program carries, given to Qt's font
// database the first time it is asked for; "" when none was given or Qt
// cannot read it.
std::string EmbeddedFamily() {
  static const std::string family = [] {
    const std::span<const unsigned char> face = GivenWindowFace();
    if (face.empty()) return std::string();
    // Qt reads the bytes in place: they live as long as the program.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(face.data()),
                                                     static_cast<qsizetype>(face.size()));
    const int id = QFontDatabase::addApplicationFontFromData(bytes);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? std::string() : families.front().toStdString();
  }();
  return family;
}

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

// The em of the window font's stand-in in pixels: 10 for 8 points, in
// proportion for other sizes (at least 1).
int WindowFontPixels(int points) { return std::max(1, (points * 5 + 2) / 4); }

// Whether no face at all is installed. Qt's list is no help: it always
// holds its generic names ("Sans Serif", ...) and the carried face.
bool NoFaceInstalled() {
  const FcFontSet* installed = FcConfigGetFonts(FcConfigGetCurrent(), FcSetSystem);
  return installed == nullptr || installed->nfont == 0;
}

}  // namespace

void UseWindowFace(std::span<const unsigned char> face) { GivenWindowFace() = face; }

std::string WindowFontFace() {
  // Looked up once: the installed faces do not change while the program runs.
  static const std::string face = [] {
    std::string embedded = EmbeddedFamily();
    return embedded.empty() ? FirstInstalled(kWindowFontFaces) : embedded;
  }();
  return face;
}

bool ArialIsDrawnIn(std::string_view family) {
  const FcFontSet* installed = FcConfigGetFonts(FcConfigGetCurrent(), FcSetSystem);
  if (installed == nullptr) return false;
  // Which of the stand-ins are installed, in their order; a face named Arial ends the search.
  std::array<bool, kArialFaces.size()> present{};
  for (int i = 0; i < installed->nfont; ++i) {
    FcChar8* name = nullptr;
    for (int n = 0; FcPatternGetString(installed->fonts[i], FC_FAMILY, n, &name) == FcResultMatch;
         ++n) {
      const std::string_view named(reinterpret_cast<const char*>(name));
      if (SameFontName(named, "Arial")) return false;
      for (std::size_t k = 0; k < kArialFaces.size(); ++k) {
        present[k] = present[k] || SameFontName(named, kArialFaces[k]);
      }
    }
  }
  const auto first = std::ranges::find(present, true);
  return first != present.end() &&
         SameFontName(family, kArialFaces[static_cast<std::size_t>(first - present.begin())]);
}

void LookUpStandInFaces() {
  (void)WindowFontFace();
  if (NoFaceInstalled()) {
    const std::string line = PrefixedMessage(
        Tr("no fonts are installed (not even Arial, Liberation Sans, Arimo or DejaVu Sans); "
           "the banner and the legend are drawn in the window's own face"));
    std::fprintf(stderr, "%s\n", line.c_str());
  }
}

QFont StandInFont(std::string_view name, int points) {
  QFont font;
  if (SameFontName(name, kWindowFontName)) {
    const std::string face = WindowFontFace();
    font = QFont(QString::fromStdString(face.empty() ? std::string("Sans Serif") : face));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(WindowFontPixels(points));
    // Hinted as Debian's default configuration hints (slight: vertical
    // only), whatever this machine's fontconfig says, so the carried face's
    // pixels are the same everywhere, even without a configuration.
    font.setHintingPreference(QFont::PreferVerticalHinting);
  } else if (SameFontName(name, "Arial")) {
    font = QFont(ArialFace());
    font.setPixelSize(PointsToPixels(points));
  } else {
    font = QFont(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    font.setPixelSize(PointsToPixels(points));
  }
  // Without merging, Qt skips asking fontconfig for each face's list of
  // fallbacks at start-up; FontForText merges for the texts that need it.
  font.setStyleStrategy(QFont::NoFontMerging);
  return font;
}

QFont FontForText(QFont font, const QString& text) {
  const QFont::StyleStrategy strategy = font.styleStrategy();
  if ((strategy & QFont::NoFontMerging) == 0) return font;
  // Asks, for each character, the face Qt's layout picks for its script.
  const QFontMetrics metrics(font);
  for (qsizetype i = 0; i < text.size(); ++i) {
    char32_t c = text[i].unicode();
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      c = QChar::surrogateToUcs4(text[i], text[i + 1]);
      ++i;
    }
    if (!metrics.inFontUcs4(c)) {
      font.setStyleStrategy(QFont::StyleStrategy(strategy & ~QFont::NoFontMerging));
      return font;
    }
  }
  return font;
}

}  // namespace vantorel
