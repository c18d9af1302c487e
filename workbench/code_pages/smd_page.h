#pragma once
// The workbench's page of SMD markings, both ways: a marking to its value
// with every reading it allows (as `vantorel-code smd 4R7`), and a value to
// every marking that shows it exactly (as `vantorel-code encode --smd`).

#include <QWidget>

class QLabel;
class QLineEdit;

namespace vantorel {

namespace pages {
class TAnnouncer;
class TResultsTable;
}  // namespace pages

class TSmdPage final : public QWidget {
  Q_OBJECT
 public:
  explicit TSmdPage(QWidget* parent = nullptr);
  // Puts a value the command line reads ("162K", "4k7") into the page's main field, as if typed.
  void ShowValue(const QString& value);

  QLineEdit* MarkingField() const { return marking_; }
  QLineEdit* ValueField() const { return value_; }
  pages::TResultsTable* Readings() const { return readings_; }
  pages::TResultsTable* Markings() const { return markings_; }
  pages::TAnnouncer* MarkingAnnouncer() const { return markingSaid_; }
  pages::TAnnouncer* ValueAnnouncer() const { return valueSaid_; }

 private:
  void ReadMarking();
  void MarkValue();
  QLineEdit* marking_;
  QLineEdit* value_;
  QLabel* markingRefusal_;
  QLabel* valueRefusal_;
  pages::TResultsTable* readings_;
  pages::TResultsTable* markings_;
  pages::TAnnouncer* markingSaid_;
  pages::TAnnouncer* valueSaid_;
};

}  // namespace vantorel
