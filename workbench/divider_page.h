#pragma once
// The Divider page: the best voltage divider for a ratio or two voltages,
// optionally near a total or an output impedance, with a load on its
// output and, given the input voltage, its current and powers, from an E-series or a
// stock list (core/networks/divider_search.h), live as the user types.

#include <QWidget>
#include <optional>

#include "core/networks/divider_search.h"
#include "workbench/form_fields.h"

class QComboBox;

namespace vantorel {

class TAnswerArea;
class TPartsForm;

class TDividerPage final : public QWidget {
  Q_OBJECT
 public:
  explicit TDividerPage(QWidget* parent = nullptr);
  // Puts a value the command line reads ("162K", "4k7") into the page's
  // main field, as if typed: a resistance is the total R1 + R2 to aim at.
  void ShowValue(const QString& value);

 private:
  void ShowChoices();
  void Search();
  // The request, or none with each refusal under its field; `vin` is set
  // when voltages were given.
  std::optional<TDividerRequest> ReadRequest(std::optional<mpq_class>& vin);

  QComboBox* m_give;
  TCheckedField m_ratio, m_vin, m_vout;
  QComboBox* m_near;
  TCheckedField m_load, m_within;
  TCheckedField m_output;  // the output load, across R2
  TPartsForm* m_parts;
  TAnswerArea* m_answers;
};

}  // namespace vantorel
