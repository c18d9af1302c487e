#pragma once
// The workbench's page of SMD markings, both ways: a marking to its value
// with every reading it allows (as `vantorel-code smd 4R7`), and a value to
// every marking that shows it exactly (as `vantorel-code encode --smd`).

#include <QWidget>

#include "workbench/form_fields.h"

class QLabel;
class QLineEdit;

namespace vantorel {

class TResultsTable;

class TSmdPage final : public QWidget {
  Q_OBJECT
 public:
  explicit TSmdPage(QWidget* parent = nullptr);
  // Puts a value the command line reads ("162K", "4k7") into the page's main field, as if typed.
  void ShowValue(const QString& value);

  QLineEdit* MarkingField() const { return marking_; }
  QLineEdit* ValueField() const { return value_; }
  TResultsTable* Readings() const { return readings_; }
  TResultsTable* Markings() const { return markings_; }
  TPausedAnnouncer* MarkingAnnouncer() const { return markingSaid_; }
  TPausedAnnouncer* ValueAnnouncer() const { return valueSaid_; }

 private:
  void ReadMarking();
  void MarkValue();
  QLineEdit* marking_;
  QLineEdit* value_;
  TCheckedField markingRefusal_;
  TCheckedField valueRefusal_;
  TResultsTable* readings_;
  TResultsTable* markings_;
  TPausedAnnouncer* markingSaid_;
  TPausedAnnouncer* valueSaid_;
};

}  // namespace vantorel
