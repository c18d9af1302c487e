#pragma once
// Qt's own words (the keys a menu shows beside its entries, "Strg+N"; a text
// field's context menu; the file dialog) in the user's language, from Qt's
// catalogues (qtbase_<lang>.qm, Debian's qt6-translations-l10n).

#include <string_view>

class QCoreApplication;

namespace vantorel {

// Installs Qt's catalogue for `language` ("de", "pt_BR": the language our
// own catalogue speaks) on the application; true if one was found. English
// (empty) needs none and reads no file.
bool UseQtTranslations(QCoreApplication& application, std::string_view language);

}  // namespace vantorel
