#pragma once
// The workbench's page of the E-series (IEC 60063): which series hold a
// value and their nearest members when they do not (as `vantorel-code series
// 4k7`), and the values of one series in one decade. The series and decade
// chosen last are kept in the user's configuration.

#include <QWidget>

#include "workbench/form_fields.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace vantorel {

class TResultsTable;

class TSeriesPage final : public QWidget {
  Q_OBJECT
 public:
  explicit TSeriesPage(QWidget* parent = nullptr);
  // Puts a value the command line reads ("162K", "4k7") into the page's main field, as if typed.
  void ShowValue(const QString& value);

  QLineEdit* ValueField() const { return value_; }
  QComboBox* SeriesField() const { return series_; }
  QComboBox* DecadeField() const { return decade_; }
  TResultsTable* Membership() const { return membership_; }
  TResultsTable* Values() const { return values_; }
  TPausedAnnouncer* Announcer() const { return said_; }

 private:
  void ShowMembership();
  void ShowDecade();
  void Remember();
  QLineEdit* value_;
  QComboBox* series_;
  QComboBox* decade_;
  TCheckedField valueRefusal_;
  TResultsTable* membership_;
  TResultsTable* values_;
  TPausedAnnouncer* said_;
};

}  // namespace vantorel
