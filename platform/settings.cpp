#include "platform/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QString>

#include "core/messages/shown_text.h"
#include "core/messages/translation.h"
#include "platform/identity.h"

namespace vantorel {

namespace {

// A path from the environment is echoed escaped, and whole up to this.
constexpr std::size_t kMostPath = 200;

// Found afresh on each use, so that a changed XDG_CONFIG_HOME counts.
QString SettingsFile() {
  const QString name = QString::fromStdString(ProgramIdentity().Name);
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/' + name +
         '/' + name + ".conf";
}

}  // namespace

std::optional<bool> ReadChoice(std::string_view key) {
  const QString file = SettingsFile();
  if (!QFileInfo::exists(file)) return std::nullopt;
  const QSettings settings(file, QSettings::IniFormat);
  const QVariant value = settings.value(QString::fromUtf8(key.data(), std::ssize(key)));
  const QString text = value.toString().toLower();
  if (text == "true") return true;
  if (text == "false") return false;
  return std::nullopt;
}

std::string WriteChoice(std::string_view key, bool value) {
  const QString file = SettingsFile();
  if (!QDir().mkpath(QFileInfo(file).absolutePath()))
    // TRANSLATORS: said after the colour-names view was turned on or off: {1} the folder, quoted
    // ("/home/ann/.config/vantorel").
    return Fill(Tr("cannot make the folder {1}"),
                {QuotedWord(QFileInfo(file).absolutePath().toStdString(), kMostPath)});
  QSettings settings(file, QSettings::IniFormat);
  settings.setValue(QString::fromUtf8(key.data(), std::ssize(key)), value);
  settings.sync();
  if (settings.status() != QSettings::NoError)
    // TRANSLATORS: said after the colour-names view was turned on or off: {1} the settings file,
    // quoted ("/home/ann/.config/vantorel/vantorel.conf").
    return Fill(Tr("cannot write {1}"), {QuotedWord(file.toStdString(), kMostPath)});
  return {};
}

}  // namespace vantorel
