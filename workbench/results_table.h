#pragma once
// A page's answers: a read-only table, one row per answer, whose columns
// come from one table of columns per page (a header for people and the text
// of an answer), so a new column is one line there. Ctrl+C (the standard
// copy keys) copies the selected rows, or every row when none is selected,
// as tab-separated text with the headers.

#include <QTableWidget>
#include <vector>

#include "core/messages/translation.h"

namespace vantorel {

// One column: its header (marked for translation) and what it shows of an answer.
template <class TAnswer>
struct TColumn {
  TInContext Header;  // in the context "a column heading"
  QString (*Text)(const TAnswer& answer);
};

class TResultsTable final : public QTableWidget {
  Q_OBJECT
 public:
  TResultsTable(const QStringList& headers, const QString& name, QWidget* parent = nullptr);

  // Shows these rows in place of the table's rows.
  void ShowRows(const std::vector<QStringList>& rows);
  // Appends a row of texts; returns its index, for SetIcon.
  int AddRow(const QStringList& cells);
  // A picture before a cell's text: a colour's swatch.
  void SetIcon(int row, int column, const QIcon& icon);
  // The rows Ctrl+C copies, as it copies them.
  QString CopiedText() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// The translated headers of a table of columns.
template <class TColumns>
QStringList Headers(const TColumns& columns) {
  QStringList headers;
  for (const auto& column : columns) headers << QString::fromStdString(TrC(column.Header));
  return headers;
}

}  // namespace vantorel
