#pragma once
// Reaching into a search page as a user does: its controls by their
// accessible names, its results table's rows once the search has answered.

#include <gtest/gtest.h>

#include <QSettings>
#include <QStringList>
#include <QTableWidget>
#include <QTest>
#include <vector>

namespace vantorel {

inline QString SettingsFile() {
  return QSettings(QStringLiteral("vantorel"), QStringLiteral("workbench")).fileName();
}

template <class TWidget>
TWidget* Named(QWidget* root, const QString& name) {
  for (TWidget* widget : root->findChildren<TWidget*>())
    if (widget->accessibleName() == name) return widget;
  ADD_FAILURE() << "no control named " << name.toStdString();
  return nullptr;
}

inline std::vector<QStringList> Rows(const QTableWidget* table) {
  std::vector<QStringList> rows;
  for (int r = 0; r < table->rowCount(); ++r) {
    QStringList row;
    for (int c = 0; c < table->columnCount(); ++c) row << table->item(r, c)->text();
    rows.push_back(row);
  }
  return rows;
}

// The rows once the page has answered (the search runs on its own thread).
inline std::vector<QStringList> AnswerRows(QTableWidget* table, std::size_t count) {
  const bool answered =
      QTest::qWaitFor([&] { return static_cast<std::size_t>(table->rowCount()) == count; }, 5000);
  EXPECT_TRUE(answered) << "no answer of " << count << " rows within 5 s";
  return Rows(table);
}

}  // namespace vantorel
