#pragma once
// The workbench's page of the colour code, both ways and for 3 to 6 bands:
// colours to value (the bands as they are read, some perhaps unsure, from
// either end, with a meter reading), as `vantorel-code decode` reads them,
// and value to colours, as `vantorel-code encode` writes them.

#include <QWidget>
#include <string>
#include <vector>

#include "workbench/form_fields.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace vantorel {

class TResultsTable;

struct TUncertainAnswer;
struct TUncertainRequest;

namespace pages {
class TBandLists;
class TEncodeSection;
}  // namespace pages

class TBandsPage final : public QWidget {
  Q_OBJECT
 public:
  explicit TBandsPage(QWidget* parent = nullptr);
  // Puts a value the command line reads ("162K", "4k7") into the page's main field, as if typed.
  void ShowValue(const QString& value);

  // The parts, for the tests.
  QComboBox* BandCountField() const { return count_; }
  QCheckBox* EitherEndField() const { return eitherEnd_; }
  QLineEdit* MeasuredField() const { return measured_; }
  pages::TBandLists* Bands() const { return bands_; }
  TResultsTable* Readings() const { return readings_; }
  QLabel* Notes() const { return notes_; }
  pages::TEncodeSection* Encode() const { return encode_; }

 private:
  void Rebuild();
  void OrderTabs();
  void Update();
  QString ReadMeasured(TUncertainRequest& request) const;
  void ShowReadings(const TUncertainAnswer& answer, const TUncertainRequest& request);
  bool ShowCertainRefusal(const std::vector<std::string>& words);
  QComboBox* count_;
  QCheckBox* eitherEnd_;
  QLineEdit* measured_;
  TCheckedField measuredRefusal_;
  pages::TBandLists* bands_;
  TResultsTable* readings_;
  QLabel* notes_;
  TPausedAnnouncer* announcer_;
  pages::TEncodeSection* encode_;
};

}  // namespace vantorel
