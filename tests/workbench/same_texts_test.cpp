// The Combination and Divider pages show every number as vantorel-code
// writes it: for a few searches, the page's rows against the command's
// table, cell for cell (the command's first column, the parts, is the
// Divider page's formulas' count and not shown there).

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>

#include "tests/workbench/page_probe.h"
#include "workbench/combination_page.h"
#include "workbench/divider_page.h"

namespace vantorel {
namespace {

// The rows of the command's table (its header and a default's note left
// out), its cells split at the three spaces or more between columns.
std::vector<QStringList> CommandRows(const QStringList& words) {
  QProcess command;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
  environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
  command.setProcessEnvironment(environment);
  command.start(QStringLiteral(VANTOREL_CODE_PROGRAM), words);
  EXPECT_TRUE(command.waitForFinished(30000));
  EXPECT_EQ(command.exitCode(), 0) << command.readAllStandardError().toStdString();
  static const QRegularExpression columns(QStringLiteral(" {3,}"));
  std::vector<QStringList> rows;
  bool header = true;
  for (const QString& line : QString::fromUtf8(command.readAllStandardOutput()).split('\n')) {
    if (line.isEmpty() || (header && !line.startsWith(QStringLiteral("parts")))) continue;
    if (!header) rows.push_back(line.split(columns));
    header = false;
  }
  return rows;
}

struct TSameCase {
  const char* Name;
  QStringList Command;  // its words after the verb's
  bool Divider;
  // The page's fields by name and what is typed into them.
  std::vector<std::pair<QString, QString>> Typed;
};

// Chooses an item of the combo box named `name` by its text.
void Choose(QWidget* page, const QString& name, const QString& item) {
  auto* const box = Named<QComboBox>(page, name);
  box->setCurrentIndex(box->findText(item));
  emit box->activated(box->currentIndex());
}

TEST(SameTexts, ThePagesShowTheCommandsNumbers) {
  QFile::remove(SettingsFile());
  const std::pair<QString, QString> e192{QStringLiteral("Series"), QStringLiteral("E192")};
  const TSameCase cases[] = {
      // Values of seven digits and deviations below a hundredth of a percent.
      {"E192", {"combine", "1.23456K", "--series", "E192"}, false, {e192, {"Target", "1.23456K"}}},
      {"E12, the best 2 of three",
       {"combine", "3.14K", "--max", "3", "--top", "2", "--series", "E12"},
       false,
       {{"Series", "E12"},
        {"Target", "3.14K"},
        {"At most, parts", "3"},
        {"Best of each count", "2"}}},
      {"a ratio", {"divider", "--ratio", "0.66"}, true, {{"Ratio R2 / (R1 + R2)", "0.66"}}},
      {"5 V to 3.3 V, 1K, E192",
       {"divider", "--vin", "5", "--vout", "3.3", "--impedance", "1K", "--series", "E192"},
       true,
       {e192,
        {"Give", "Input and output voltage"},
        {"Input voltage", "5"},
        {"Output voltage", "3.3"},
        {"Near", "An output impedance R1 | R2"},
        {"Value", "1K"}}},
  };
  for (const TSameCase& each : cases) {
    std::vector<QStringList> expected = CommandRows(each.Command);
    ASSERT_FALSE(expected.empty()) << each.Name;
    if (each.Divider)
      for (QStringList& row : expected) row.removeFirst();
    TCombinationPage combination;
    TDividerPage divider;
    QWidget* const page = each.Divider ? static_cast<QWidget*>(&divider) : &combination;
    for (const auto& [name, text] : each.Typed) {
      if (qobject_cast<QComboBox*>(Named<QWidget>(page, name)) != nullptr) {
        Choose(page, name, text);
      } else if (auto* const spin = qobject_cast<QSpinBox*>(Named<QWidget>(page, name))) {
        spin->setValue(text.toInt());
      } else {
        Named<QLineEdit>(page, name)->setText(text);
      }
    }
    auto* const table =
        Named<QTableWidget>(page, QString::fromLatin1(each.Divider ? "Dividers" : "Combinations"));
    EXPECT_EQ(AnswerRows(table, expected.size()), expected) << each.Name;
  }
}

}  // namespace
}  // namespace vantorel
