// Every process of workbench_tests keeps the pages' settings in a folder of
// its own, made before Qt reads where settings go: ctest runs each test in a
// process of its own and several at once, and one test's choice of series
// must not reach the pages of another.

#include <QByteArray>
#include <QTemporaryDir>
#include <QtGlobal>

namespace {

const bool kOwnSettings = [] {
  static QTemporaryDir folder;
  qputenv("XDG_CONFIG_HOME", folder.path().toUtf8());
  return true;
}();

}  // namespace
