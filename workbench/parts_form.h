#pragma once
// The parts a search may use, as both search pages ask for them: an E-series
// over a range, or a stock list opened from a file or typed and pasted into
// the page, less the values left out; their tolerance, and how many answers
// of each count to show. Rows of the page's form; the series
// and the last stock list are remembered in the user's configuration,
// written only when the user changes them.

#include <gmpxx.h>

#include <QObject>
#include <optional>
#include <vector>

#include "core/code/decimal.h"
#include "workbench/form_fields.h"

class QComboBox;
class QFormLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QSettings;

namespace vantorel {

class TPartsForm final : public QObject {
  Q_OBJECT
 public:
  // Adds its rows to `form`; `settingsGroup` keeps one page's choices
  // apart from the other's.
  TPartsForm(QFormLayout* form, const QString& settingsGroup, QWidget* page);

  // The parts, ascending and never empty; none when an input is refused
  // (each refusal shown under its field). `quantities` gets how often each
  // may be used, in their order, where a stock list gives quantities ("4k7
  // x2"), and is emptied otherwise.
  std::optional<std::vector<TDecimal>> Read(std::vector<int>& quantities);
  // The tolerance of every part, as a fraction: the one typed, or what the
  // series is made for (a stock list's 5%) while the field is empty, its
  // placeholder; none when refused.
  std::optional<mpq_class> ReadTolerance();
  // How many answers of each count to show, nearest first (1 to kMostTop).
  int Top() const;

  QComboBox* Source() const { return m_source; }
  QComboBox* Series() const { return m_series; }
  QPlainTextEdit* Stock() const { return m_stock; }

 signals:
  void Changed();

 private:
  void AddSeriesRows(const QSettings& settings);
  void AddStockRows(const QSettings& settings);
  void ConnectInputs();
  void ShowSource();
  mpq_class DefaultTolerance() const;
  void OpenStockFile();
  void Remember(const QString& key, const QString& value);
  std::optional<std::vector<TDecimal>> ReadSeriesParts();
  std::optional<std::vector<TDecimal>> ReadStockParts(std::vector<int>& quantities);

  QFormLayout* m_form;
  QString m_group;
  QWidget* m_page;
  QComboBox* m_source;
  QComboBox* m_series;
  TCheckedField m_lowest, m_highest, m_stockField, m_excluded, m_tolerance;
  QPlainTextEdit* m_stock;
  QPushButton* m_open;
  QSpinBox* m_top;
};

// A resistance typed into a field: its value, or why not in words.
struct TOhmsReading {
  std::optional<TDecimal> Value;
  QString Refusal;
};
TOhmsReading ReadOhmsField(const QString& text);

// A percent typed into a field ("1", "0.5 %") as a fraction, as the
// command reads --tolerance and combine's --within: above 0 and below 100.
// False when refused (the refusal shown under the field); `fraction` is
// none for an empty field.
bool ReadPercentField(const TCheckedField& field, std::optional<mpq_class>& fraction);

}  // namespace vantorel
