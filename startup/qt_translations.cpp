#include "startup/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

namespace vantorel {

bool UseQtTranslations(QCoreApplication& application, std::string_view language) {
  if (language.empty()) return false;
  auto* const translator = new QTranslator(&application);
  const QString name = QStringLiteral("qtbase_") +
                       QString::fromUtf8(language.data(), static_cast<qsizetype>(language.size()));
  // "qtbase_pt_BR", else "qtbase_pt": Qt's own fallback along the underscores.
  if (!translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;  // not installed: Qt's words stay English
    return false;
  }
  QCoreApplication::installTranslator(translator);
  return true;
}

}  // namespace vantorel
