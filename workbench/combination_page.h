#pragma once
// The Combination page: the best networks of one to N parts for a target
// value, from an E-series or a stock list (core/networks/network_search.h),
// live as the user types; with a percent Within, no more parts than the
// fewest whose best comes that near.

#include <QWidget>

#include "workbench/form_fields.h"

class QSpinBox;

namespace vantorel {

class TAnswerArea;
class TPartsForm;

class TCombinationPage final : public QWidget {
  Q_OBJECT
 public:
  explicit TCombinationPage(QWidget* parent = nullptr);
  // Puts a value the command line reads ("162K", "4k7") into the page's main field, as if typed.
  void ShowValue(const QString& value);

 private:
  void Search();

  TCheckedField m_target, m_within;
  QSpinBox* m_most;
  TPartsForm* m_parts;
  TAnswerArea* m_answers;
};

}  // namespace vantorel
