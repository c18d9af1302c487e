// Qt's own words follow the user's language once its catalogue is installed:
// a menu's key names as that language's keyboards print them.

#include "startup/qt_translations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeySequence>
#include <QTranslator>

namespace vantorel {
namespace {

QString CopyKey() { return QKeySequence(Qt::CTRL | Qt::Key_C).toString(QKeySequence::NativeText); }

TEST(QtTranslations, AMenusKeysInTheUsersLanguage) {
  QCoreApplication& application = *QCoreApplication::instance();
  ASSERT_EQ(CopyKey(), QStringLiteral("Ctrl+C"));
  // English and a language Qt has no catalogue of install nothing.
  EXPECT_FALSE(UseQtTranslations(application, ""));
  EXPECT_FALSE(UseQtTranslations(application, "xx"));
  EXPECT_EQ(CopyKey(), QStringLiteral("Ctrl+C"));
  // German keyboards print Strg for Ctrl.
  ASSERT_TRUE(UseQtTranslations(application, "de"));
  EXPECT_EQ(CopyKey(), QStringLiteral("Strg+C"));
  for (QTranslator* const translator : application.findChildren<QTranslator*>())
    QCoreApplication::removeTranslator(translator);
  // A language with a country finds its catalogue (qtbase_pt_BR).
  EXPECT_TRUE(UseQtTranslations(application, "pt_BR"));
}

}  // namespace
}  // namespace vantorel
