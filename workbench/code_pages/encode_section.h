#pragma once
// Value to colours: a value ("4k7", "162K") with a tolerance and a
// coefficient, each optional, and the bands that show it exactly for every
// band count, as `vantorel-code encode VALUE --bands N` gives them.

#include <QWidget>

#include "workbench/form_fields.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace vantorel {
class TResultsTable;
}  // namespace vantorel

namespace vantorel::pages {

class TEncodeSection final : public QWidget {
 public:
  explicit TEncodeSection(QWidget* parent = nullptr);
  QLineEdit* ValueField() const { return value_; }
  QComboBox* ToleranceField() const { return tolerance_; }
  QComboBox* TempcoField() const { return tempco_; }
  TResultsTable* Results() const { return results_; }
  TPausedAnnouncer* Announcer() const { return announcer_; }

 private:
  void Update();
  QLineEdit* value_;
  QComboBox* tolerance_;
  QComboBox* tempco_;
  TCheckedField valueRefusal_;
  TResultsTable* results_;
  TPausedAnnouncer* announcer_;
};

}  // namespace vantorel::pages
