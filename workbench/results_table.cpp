/*
 * Fills a read-only grid from lists of strings and turns it back into tab-separated text for the
 * clipboard. ShowRows empties the grid and passes each list to AddRow, whose returned index is the
 * row SetIcon expects; a copy key goes through keyPressEvent to CopiedText. The table's items are
 * the only store of the texts, so a copy reads back what the cells hold.
 */
#include "workbench/results_table.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <set>

namespace vantorel {

TResultsTable::TResultsTable(const QStringList& headers, const QString& name, QWidget* parent)
    : QTableWidget(0, static_cast<int>(headers.size()), parent) {
  setHorizontalHeaderLabels(headers);
  setAccessibleName(name);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setTabKeyNavigation(false);  // Tab leaves the table, as in every other control
  verticalHeader()->hide();
  horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  horizontalHeader()->setStretchLastSection(true);
}

void TResultsTable::ShowRows(const std::vector<QStringList>& rows) {
  clearContents();
  setRowCount(0);
  for (const QStringList& row : rows) AddRow(row);
}

int TResultsTable::AddRow(const QStringList& cells) {
  const int row = rowCount();
  insertRow(row);
  // A list shorter than the columns leaves cells with no item, which SetIcon and CopiedText have
  // to check for; texts past the last column are dropped.
  for (int c = 0; c < columnCount() && c < cells.size(); ++c)
    setItem(row, c, new QTableWidgetItem(cells[c]));
  return row;
}

void TResultsTable::SetIcon(int row, int column, const QIcon& icon) {
  if (QTableWidgetItem* const cell = item(row, column)) cell->setIcon(icon);
}

QString TResultsTable::CopiedText() const {
  // The set sorts the rows, so selecting row 4 and then row 1 still copies row 1 first.
  std::set<int> chosen;
  for (const QModelIndex& index : selectionModel()->selectedRows()) chosen.insert(index.row());
  if (chosen.empty())
    for (int r = 0; r < rowCount(); ++r) chosen.insert(r);
  QStringList lines;
  QStringList header;
  for (int c = 0; c < columnCount(); ++c) header << horizontalHeaderItem(c)->text();
  lines << header.join(QLatin1Char('\t'));
  for (const int r : chosen) {
    QStringList cells;
    for (int c = 0; c < columnCount(); ++c) cells << (item(r, c) ? item(r, c)->text() : QString());
    lines << cells.join(QLatin1Char('\t'));
  }
  return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void TResultsTable::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    // An empty table leaves the clipboard as it was instead of replacing its content with a lone
    // header line.
    if (rowCount() > 0) QApplication::clipboard()->setText(CopiedText());
    event->accept();
    return;
  }
  QTableWidget::keyPressEvent(event);
}

}  // namespace vantorel
